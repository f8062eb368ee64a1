/*
 * Hooks a single click listener to the button on its own object, even if Awake runs again, and the
 * listener does nothing once the component is gone.
 */
#include "screens/settings/PlaySoundOnClick.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "services/audio/MusicsManager.h"

void PlaySoundOnClick::Awake() {
    button = GetComponent<Button>();
    if (bound || !button)
        return;
    bound = true;
    Ref<PlaySoundOnClick> self(this);
    button->onClick.AddListener([self] {
        if (PlaySoundOnClick* s = self.Get())
            MusicsManager::Get()->PlayOneShot(s->sound, SourceAudio::Sound, 0.8f);
    });
}

#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <vector>

class GameObject;

// The chosen swallow effect played where the player's hole swallows something. A few copies of the
// effect's template ("SwallowEffects/{id}") are made once and taken in turn, so a burst of swallows
// never builds objects mid-match.
class SwallowEffects : public Component {
public:
    static constexpr const char* PATH = "SwallowEffects/{}";
    int copies = 6;

    // Loads the effect chosen in the saved state.
    void Start() override;
    void OnDestroy() override;
    // Plays the next copy at `at`.
    void Play(const Vector3& at);
    // The effect id the copies were made from (-1 before Start or when its template is missing).
    int Effect() const { return effect; }
    int Plays() const { return plays; }

private:
    std::vector<Ref<GameObject>> pool;
    int next = 0;
    int effect = -1;
    int plays = 0;
};

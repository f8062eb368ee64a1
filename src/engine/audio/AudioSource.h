#pragma once

#include "engine/core/Component.h"

#include <memory>

class AudioClip;

// A voice on a scene object: plays its `clip` (looping or once) or one-shot clips, at its volume,
// muted or not. While muted it keeps playing silently, so unmuting resumes where the sound is.
// Playback is timed by the source itself on real time, so a silent run behaves like a heard one.
class AudioSource : public Component {
public:
    std::shared_ptr<AudioClip> clip;
    float volume = 1.0f;
    bool mute = false;
    bool loop = false;
    bool playOnAwake = false;

    // `clip` from its start; a source already playing starts over.
    void Play();
    void Stop();
    // `shot` once at volume × volumeScale, leaving `clip` as it is.
    void PlayOneShot(std::shared_ptr<AudioClip> shot, float volumeScale = 1.0f);
    bool IsPlaying() const { return playing != nullptr; }
    // Seconds into what plays (0 when silent).
    float GetTime() const { return position; }
    const AudioClip* GetPlayingClip() const { return playing.get(); }
    // What the mixer is told: volume × one-shot scale, 0 when muted.
    float GetOutputVolume() const;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    // Driven by the audio system once per frame with the frame's real time.
    void Advance(float realDeltaTime);
    int GetChannel() const { return channel; }

private:
    friend class AudioSystem;
    void Begin(std::shared_ptr<AudioClip> what, bool looping, float scale);

    std::shared_ptr<AudioClip> playing;
    bool playingLoop = false;
    float position = 0.0f;
    float shotScale = 1.0f;
    float sentVolume = -1.0f;
    int channel = -1;
};

/*
 * Keeps a source's playing clip and position on its own clock, and passes starts and stops on to
 * the mixer when there is one. Play and PlayOneShot both go through Begin, and Advance then ends
 * or wraps the sound. A source must be enabled before it can play, because enabling is what
 * registers it and gives it a channel.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"

#include <algorithm>

namespace {
// Creates the audio system on first use. Only OnEnable calls this; the other methods look up an
// existing system, so stopping a sound does not create one.
AudioSystem* Mixer() {
    Engine* engine = Engine::Current();
    return engine ? AudioSystem::Install(*engine) : nullptr;
}
} // namespace

void AudioSource::Start() {
    if (playOnAwake && clip && !playing)
        Play();
}

void AudioSource::OnEnable() {
    if (AudioSystem* mixer = Mixer())
        mixer->Add(this);
}

void AudioSource::OnDisable() {
    // Must come before Remove, which takes the channel number away.
    Stop();
    if (Engine* engine = Engine::Current())
        if (AudioSystem* mixer = engine->GetSystem<AudioSystem>())
            mixer->Remove(this);
}

float AudioSource::GetOutputVolume() const {
    return mute ? 0.0f : std::clamp(volume * shotScale, 0.0f, 1.0f);
}

void AudioSource::Play() {
    Begin(clip, loop, 1.0f);
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> shot, float volumeScale) {
    Begin(std::move(shot), false, volumeScale);
}

void AudioSource::Begin(std::shared_ptr<AudioClip> what, bool looping, float scale) {
    if (!what || what->GetFrames() == 0 || !IsActiveAndEnabled())
        return;
    Engine* engine = Engine::Current();
    AudioSystem* mixer = engine ? engine->GetSystem<AudioSystem>() : nullptr;
    if (mixer && playing)
        mixer->Halt(channel);
    playing = std::move(what);
    playingLoop = looping;
    position = 0.0f;
    shotScale = scale;
    // Recorded as already sent, so the system's Update contacts the mixer again only when the
    // volume changes.
    sentVolume = GetOutputVolume();
    if (mixer)
        mixer->Begin(channel, *playing, playingLoop, sentVolume);
}

void AudioSource::Stop() {
    if (!playing)
        return;
    playing.reset();
    position = 0.0f;
    if (Engine* engine = Engine::Current())
        if (AudioSystem* mixer = engine->GetSystem<AudioSystem>())
            mixer->Halt(channel);
}

void AudioSource::Advance(float realDeltaTime) {
    if (!playing)
        return;
    position += realDeltaTime;
    float length = playing->GetLength();
    if (position >= length) {
        if (!playingLoop) {
            playing.reset();
            position = 0.0f;
            return;
        }
        // Keeps the overshoot so loops do not drift: 4.5 s into a 2 s clip becomes 0.5 s.
        position = length > 0.0f ? std::fmod(position, length) : 0.0f;
    }
}

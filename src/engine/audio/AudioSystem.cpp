/*
 * Gives each registered source a mixer channel number and carries its sounds to SDL_mixer while
 * this system holds the device. Construction either opens the device or goes silent; numbers are
 * handed out in both cases, and the channel calls return early without a device. Update lets the
 * sources advance their own time, then passes on changed volumes. The variables at the top are
 * shared by the whole process, so only one system at a time owns the device.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/DriverMessages.h"
#include "engine/audio/WavFile.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace {
bool deviceWanted = true;
bool silenceReported = false;
// SDL_mixer is one per process: the first system to open it owns it.
AudioSystem* deviceOwner = nullptr;
// Goes up with each successful opening, so a chunk converted for an earlier one is recognised as
// stale and made again.
uint64_t deviceGeneration = 0;

// 0.5 becomes 64 of SDL_mixer's 128. The clamp also matters below 0, because Mix_Volume takes a
// negative value as a query and sets nothing.
int MixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

// Returns the clip's cached chunk if it was made for the current opening, otherwise encodes the
// clip as WAV and has SDL_mixer convert it. The clip owns the result; on failure its cache is left
// as it was and null is returned.
Mix_Chunk* ChunkOf(const AudioClip& clip) {
    if (clip.deviceData && clip.deviceGeneration == deviceGeneration)
        return static_cast<Mix_Chunk*>(clip.deviceData.get());
    std::vector<uint8_t> wav = WavFile::Encode(clip);
    SDL_RWops* rw = SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size()));
    // The 1 makes the loader close `rw`, even on failure. The stream only borrows `wav`, which may
    // go at return because loading copies the samples.
    Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    if (!chunk) {
        Debug::LogError("Sound " + clip.name + " cannot be mixed: " + SDL_GetError());
        return nullptr;
    }
    // The deleter travels with the untyped pointer, so a clip can free its chunk without knowing
    // SDL_mixer. Assigning here also drops the clip's hold on a stale chunk.
    clip.deviceData = std::shared_ptr<void>(chunk, [](void* c) { Mix_FreeChunk(static_cast<Mix_Chunk*>(c)); });
    clip.deviceGeneration = deviceGeneration;
    return chunk;
}
} // namespace

AudioSystem* AudioSystem::Install(Engine& engine) {
    if (auto* existing = engine.GetSystem<AudioSystem>())
        return existing;
    return engine.AddSystem<AudioSystem>();
}

void AudioSystem::SetDeviceWanted(bool wanted) {
    deviceWanted = wanted;
}

AudioSystem::AudioSystem() {
    if (!deviceWanted)
        GoSilent("this run asked for no sound");
    else if (deviceOwner)
        GoSilent("the sound device is in use");
    else
        OpenDevice();
}

// The numbers mean something only in this system; at -1, a source that is later added to another
// system gets a new one.
AudioSystem::~AudioSystem() {
    for (AudioSource* s : sources)
        s->channel = -1;
    CloseDevice();
}

bool AudioSystem::OpenDevice() {
    // TryOpen has several early returns; wrapping it here restores the driver's messages after
    // each of them.
    QuietDriverMessages(true);
    bool opened = TryOpen();
    QuietDriverMessages(false);
    return opened;
}

bool AudioSystem::TryOpen() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        GoSilent(SDL_GetError());
        return false;
    }
    const char* name = SDL_GetCurrentAudioDriver();
    std::string current = name ? name : "";
    // The dummy driver would open but play nothing, so it is treated as having no device before
    // the mixer is opened.
    if (current.empty() || current == "dummy") {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        GoSilent(current.empty() ? "no audio driver" : "the dummy driver");
        return false;
    }
    if (Mix_OpenAudio(AudioClip::SAMPLE_RATE, AUDIO_S16SYS, AudioClip::CHANNELS, 1024) != 0) {
        // Copied before the quit below, which may change SDL's error text.
        std::string why = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        GoSilent(why);
        return false;
    }
    device = true;
    driver = current;
    deviceOwner = this;
    deviceGeneration++;
    // Keeps the count the mixer reports, since the later range checks rely on it. Sources added
    // before the opening are covered by `channelCount`.
    mixerChannels = Mix_AllocateChannels(std::max(channelCount, 48));
    Debug::Log("Audio: " + driver + " device open");
    return true;
}

void AudioSystem::GoSilent(const std::string& why) {
    device = false;
    driver.clear();
    if (!silenceReported)
        Debug::Log("Audio: no sound device (" + why + "); the game plays on silently");
    silenceReported = true;
}

// Playback stops before the mixer closes, and the quit balances the SDL_InitSubSystem in TryOpen.
// Clearing `device` makes a second call, such as the destructor's after an explicit close, return
// at once.
void AudioSystem::CloseDevice() {
    if (!device)
        return;
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    device = false;
    driver.clear();
    if (deviceOwner == this)
        deviceOwner = nullptr;
}

void AudioSystem::Add(AudioSource* source) {
    if (std::find(sources.begin(), sources.end(), source) != sources.end())
        return;
    sources.push_back(source);
    if (source->channel < 0) {
        // Released numbers are reused, last one first, so the channel count follows the peak
        // number of sources and not the total ever added.
        if (!freeChannels.empty()) {
            source->channel = freeChannels.back();
            freeChannels.pop_back();
        } else {
            source->channel = channelCount++;
        }
    }
    // Doubling keeps reallocation rare: with 48 channels, the 49th source asks for 98.
    if (device && channelCount > mixerChannels)
        mixerChannels = Mix_AllocateChannels(channelCount * 2);
}

void AudioSystem::Remove(AudioSource* source) {
    auto it = std::find(sources.begin(), sources.end(), source);
    if (it == sources.end())
        return;
    sources.erase(it);
    if (source->channel >= 0) {
        // Halted before the number is given back, or its next holder would inherit this sound.
        Halt(source->channel);
        freeChannels.push_back(source->channel);
        source->channel = -1;
    }
}

void AudioSystem::Begin(int channel, const AudioClip& clip, bool loop, float volume) {
    if (!device || channel < 0 || channel >= mixerChannels)
        return;
    Mix_Chunk* chunk = ChunkOf(clip);
    if (!chunk)
        return;
    // Set before playing, so the sound does not start at the volume the channel's last sound left
    // behind.
    Mix_Volume(channel, MixerVolume(volume));
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0)
        Debug::LogError("Sound " + clip.name + " cannot play: " + Mix_GetError());
}

void AudioSystem::Halt(int channel) {
    if (device && channel >= 0 && channel < mixerChannels)
        Mix_HaltChannel(channel);
}

void AudioSystem::SetVolume(int channel, float volume) {
    if (device && channel >= 0 && channel < mixerChannels)
        Mix_Volume(channel, MixerVolume(volume));
}

void AudioSystem::Update(float deltaTime, float unscaledDeltaTime) {
    (void)deltaTime;
    for (AudioSource* s : sources) {
        // Real time keeps sounds running when game time is scaled. Advance must not add or remove
        // sources, as that would invalidate this loop, and it comes before the IsPlaying test
        // because a clip may end in it.
        s->Advance(unscaledDeltaTime);
        if (!s->IsPlaying())
            continue;
        float v = s->GetOutputVolume();
        if (v != s->sentVolume) {
            s->sentVolume = v;
            SetVolume(s->channel, v);
        }
    }
}

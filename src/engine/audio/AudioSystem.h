#pragma once

#include "engine/core/EngineSystem.h"

#include <string>
#include <vector>

class AudioClip;
class AudioSource;
class Engine;

// The mixer: one SDL_mixer channel per enabled source. Without a sound device (a server, CI, the
// dummy driver, or a run that asked for none) it stays silent and the sources still keep their time,
// so the game plays on the same; one info line says so. A failing device never stops the game.
class AudioSystem : public EngineSystem {
public:
    static AudioSystem* Install(Engine& engine);
    // Whether systems made from now on try to open the sound device (headless runs say no).
    static void SetDeviceWanted(bool wanted);

    AudioSystem();
    ~AudioSystem() override;

    bool HasDevice() const { return device; }
    // The device's driver ("pulseaudio", "disk", ...), empty when silent.
    const std::string& GetDriver() const { return driver; }
    // Stops every sound and closes the device; the system plays on silently.
    void CloseDevice();

    int Order() const override { return 30; }
    void Update(float deltaTime, float unscaledDeltaTime) override;

    void Add(AudioSource* source);
    void Remove(AudioSource* source);
    const std::vector<AudioSource*>& GetSources() const { return sources; }

    // Channel work for the sources; all harmless without a device.
    void Begin(int channel, const AudioClip& clip, bool loop, float volume);
    void Halt(int channel);
    void SetVolume(int channel, float volume);

private:
    bool OpenDevice();
    bool TryOpen();
    void GoSilent(const std::string& why);

    std::vector<AudioSource*> sources;
    std::vector<int> freeChannels;
    int channelCount = 0;
    int mixerChannels = 0;
    bool device = false;
    std::string driver;
};

/*
 * Builds a complete 16-bit WAV image in memory, a 44-byte header followed by the samples, and can
 * save it to disk. Encode appends the fields in file order through small helpers that put the low
 * byte first whatever the machine's own order, and Write stores what Encode returns.
 */
#include "engine/audio/WavFile.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Debug.h"

#include <algorithm>
#include <cmath>
#include <fstream>

namespace WavFile {

namespace {
void Put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; i++)
        out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void Put16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}
void PutTag(std::vector<uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; i++)
        out.push_back(static_cast<uint8_t>(tag[i]));
}
} // namespace

std::vector<uint8_t> Encode(const AudioClip& clip) {
    // Two bytes per sample, with left and right counted separately: one second is 88200 samples,
    // or 176400 bytes. Asking for the samples makes them if they are not there yet.
    const uint32_t dataBytes = static_cast<uint32_t>(clip.Samples().size() * 2);
    std::vector<uint8_t> out;
    out.reserve(44 + dataBytes);
    PutTag(out, "RIFF");
    // The RIFF size leaves out the tag and the size field themselves, hence 36 and not 44.
    Put32(out, 36 + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    Put32(out, 16);
    Put16(out, 1); // PCM
    Put16(out, AudioClip::CHANNELS);
    Put32(out, AudioClip::SAMPLE_RATE);
    Put32(out, AudioClip::SAMPLE_RATE * AudioClip::CHANNELS * 2);
    Put16(out, AudioClip::CHANNELS * 2);
    Put16(out, 16);
    PutTag(out, "data");
    Put32(out, dataBytes);
    for (float s : clip.Samples()) {
        float clamped = std::clamp(s, -1.0f, 1.0f);
        // Scaling by 32767 keeps 1.0 within 16 bits; -1.0 becomes -32767, stored as 0x8001.
        Put16(out, static_cast<uint16_t>(static_cast<int16_t>(std::lround(clamped * 32767.0f))));
    }
    return out;
}

bool Write(const AudioClip& clip, const std::string& path) {
    std::vector<uint8_t> bytes = Encode(clip);
    std::ofstream file(path, std::ios::binary);
    if (file)
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!file) {
        Debug::LogError("Cannot write sound " + path + "!!!");
        return false;
    }
    return true;
}

} // namespace WavFile

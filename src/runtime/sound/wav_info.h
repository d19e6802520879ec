#pragma once
// What the header of a PCM WAV file says, enough to know how long the sound is without decoding it.

#include <cstdint>
#include <filesystem>
#include <optional>

namespace rt {

struct WavInfo {
    int sampleRate = 0;
    int channels = 0;
    int bitsPerSample = 0;
    std::uint32_t dataBytes = 0;

    double lengthMs() const {
        const double bytesPerSecond = double(sampleRate) * channels * (bitsPerSample / 8);
        return bytesPerSecond > 0 ? dataBytes * 1000.0 / bytesPerSecond : 0;
    }
};

// Nothing when the file cannot be read or is not an uncompressed PCM WAV.
std::optional<WavInfo> readWavInfo(const std::filesystem::path& file);

}  // namespace rt

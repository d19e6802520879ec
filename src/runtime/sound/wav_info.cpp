/*
 * Walks the chunks of a RIFF file until it meets the sample data, gathering just enough to compute
 * a length. The format chunk fills in the rate, channels and sample width; the data chunk then
 * supplies the byte count and ends the walk. Samples are never decoded, and a failed check gives
 * nothing rather than a partial result.
 */
#include "runtime/sound/wav_info.h"

#include <array>
#include <cstring>
#include <fstream>

namespace rt {
namespace {

// Assembles the bytes one by one, so host byte order and alignment don't matter: 44 AC 00 00 in
// hex gives 44100.
std::uint32_t le32(const unsigned char* p) {
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}

std::uint16_t le16(const unsigned char* p) { return std::uint16_t(p[0] | p[1] << 8); }

constexpr std::uint16_t kPcm = 1;
constexpr std::uint16_t kExtensible = 0xFFFE;

}  // namespace

std::optional<WavInfo> readWavInfo(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::array<unsigned char, 12> riff{};
    if (!in.read(reinterpret_cast<char*>(riff.data()), riff.size())) return std::nullopt;
    if (std::memcmp(riff.data(), "RIFF", 4) != 0 || std::memcmp(riff.data() + 8, "WAVE", 4) != 0) return std::nullopt;

    WavInfo info;
    bool haveFormat = false;
    std::array<unsigned char, 8> header{};
    // Chunks follow one another, each padded to an even length; "fmt " must come before "data".
    while (in.read(reinterpret_cast<char*>(header.data()), header.size())) {
        const std::uint32_t size = le32(header.data() + 4);
        if (std::memcmp(header.data(), "fmt ", 4) == 0) {
            std::array<unsigned char, 16> fmt{};
            if (size < fmt.size() || !in.read(reinterpret_cast<char*>(fmt.data()), fmt.size())) return std::nullopt;
            const std::uint16_t format = le16(fmt.data());
            if (format != kPcm && format != kExtensible) return std::nullopt;
            info.channels = le16(fmt.data() + 2);
            info.sampleRate = static_cast<int>(le32(fmt.data() + 4));
            info.bitsPerSample = le16(fmt.data() + 14);
            // At least one channel and 8 bits a sample keep the frame size above zero, so the
            // remainder taken with it later is defined.
            haveFormat = info.channels > 0 && info.sampleRate > 0 && info.bitsPerSample >= 8;
            // Skips any extension and the pad byte: a format chunk of 18 bytes leaves 2 to pass
            // over.
            in.seekg(std::streamoff(size - fmt.size() + (size & 1)), std::ios::cur);
        } else if (std::memcmp(header.data(), "data", 4) == 0) {
            if (!haveFormat) return std::nullopt;
            // A file cut short holds less than its header claims; only whole frames count.
            const std::streamoff start = in.tellg();
            in.seekg(0, std::ios::end);
            const std::streamoff held = in.tellg() - start;
            const std::uint32_t frame = std::uint32_t(info.channels) * (info.bitsPerSample / 8);
            const std::uint32_t bytes = held < std::streamoff(size) ? std::uint32_t(held) : size;
            // With 4-byte frames, 1003 bytes held out of 4000 claimed give 1000.
            info.dataBytes = bytes - bytes % frame;
            return info;
        } else {
            in.seekg(std::streamoff(size) + (size & 1), std::ios::cur);
        }
    }
    return std::nullopt;
}

}  // namespace rt

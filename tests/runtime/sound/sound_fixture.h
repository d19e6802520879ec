#pragma once
// Small WAV files and a temporary library for the sound tests.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "runtime/scene/trace.h"
#include "runtime/sound/sound_library.h"
#include "test_folder.h"

namespace rt::test {

// A mono 16-bit WAV of `ms` milliseconds at 8000 Hz; `extraChunk` puts a LIST chunk before the
// data, as some editors do; `cutBytes` leaves the data shorter than the header says.
inline void writeWav(const std::filesystem::path& file, int ms, bool extraChunk = false, int cutBytes = 0) {
    const int rate = 8000;
    const std::uint32_t data = std::uint32_t(ms * rate / 1000 * 2);
    std::ofstream out(file, std::ios::binary);
    const auto le = [&out](std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) out.put(char((v >> (8 * i)) & 0xFF));
    };
    out.write("RIFF", 4);
    le(36 + data + (extraChunk ? 14 : 0), 4);
    out.write("WAVEfmt ", 8);
    le(16, 4);
    le(1, 2);
    le(1, 2);
    le(rate, 4);
    le(rate * 2, 4);
    le(2, 2);
    le(16, 2);
    if (extraChunk) {
        out.write("LIST", 4);
        le(5, 4);
        out.write("odd!!\0", 6);  // an odd size, padded to even
    }
    out.write("data", 4);
    le(data, 4);
    const std::vector<char> samples(data - std::uint32_t(cutBytes), 0);
    out.write(samples.data(), std::streamsize(samples.size()));
}

// A temporary folder of WAVs named after their lengths: "snd_1000" lasts 1000 ms.
class SoundTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const int ms : {100, 250, 1000}) {
            const std::string name = "snd_" + std::to_string(ms);
            writeWav(folder_ / (name + ".wav"), ms);
            library_.add(name, folder_ / (name + ".wav"));
        }
        library_.add("snd_missingfile", folder_ / "nowhere.wav");
        oldSink_ = setTraceSink([this](std::string_view m) { traces_.emplace_back(m); });
    }
    void TearDown() override { setTraceSink(oldSink_); }

    TestFolder dir_;
    const std::filesystem::path folder_ = dir_.path();
    SoundLibrary library_;
    std::vector<std::string> traces_;
    TraceSink oldSink_;
};

}  // namespace rt::test

// Makes the stand-in sounds: one short WAV per class name of assets/sounds/manifest.json that has
// a recipe rather than a file. The same manifest always gives the same bytes, every name sounds
// different (its details come from a hash of the name), and loops join without a click.
//
//   wavgen <manifest.json> <output folder>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr double kTwoPi = 2 * std::numbers::pi;

// splitmix64: small, fast and the same on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    double unit() { return double(next() >> 11) / double(1ull << 53); }  // 0 to 1
    double signedUnit() { return unit() * 2 - 1; }
    int below(int n) { return int(next() % std::uint64_t(n)); }

private:
    std::uint64_t state_;
};

std::uint64_t nameHash(const std::string& name) {
    std::uint64_t h = 1469598103934665603ull;  // FNV-1a
    for (const unsigned char c : name) h = (h ^ c) * 1099511628211ull;
    return h;
}

struct Recipe {
    std::string kind;
    double hz = 440;
    double toHz = 880;
    double ms = 300;
    double gain = 0.5;
};

// Degrees of a pentatonic scale in semitones, so that defaults and tunes sound consonant.
constexpr int kPentatonic[] = {0, 2, 4, 7, 9};

double scaleNote(double rootHz, int step) {
    const int octave = step / 5;
    return rootHz * std::pow(2.0, octave + kPentatonic[step % 5] / 12.0);
}

double defaultMs(const std::string& kind) {
    if (kind == "click") return 80;
    if (kind == "chime") return 700;
    if (kind == "tone") return 250;
    if (kind == "noise") return 300;
    if (kind == "sweep") return 350;
    if (kind == "music") return 2000;
    return 1500;  // loop
}

Recipe recipeFor(const std::string& name, const json& entry, Random& random) {
    Recipe r;
    const bool isLoop = name.find("loop") != std::string::npos || name.find("atmos") != std::string::npos;
    const bool isMusic = name.find("music") != std::string::npos;
    static const char* const oneShots[] = {"click", "chime", "tone", "noise", "sweep"};
    r.kind = isMusic ? "music" : isLoop ? "loop" : oneShots[random.below(5)];
    r.hz = scaleNote(220, random.below(12));
    r.kind = entry.value("kind", r.kind);
    r.hz = entry.value("hz", r.hz);
    r.toHz = entry.value("to", r.hz * (random.unit() < 0.5 ? 2.0 : 0.5));
    r.ms = entry.value("ms", defaultMs(r.kind));
    r.gain = std::clamp(entry.value("gain", 0.5), 0.0, 1.0);
    return r;
}

// Sounds with a start and an end; `t` in seconds, `length` in seconds.
std::vector<double> oneShot(const Recipe& r, int rate, Random& random) {
    const std::size_t n = std::size_t(r.ms * rate / 1000);
    std::vector<double> s(n);
    const double length = double(n) / rate;
    double lowpass = 0;
    double phase = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const double t = double(i) / rate;
        const double attack = std::min(1.0, t / 0.004);
        double v = 0;
        if (r.kind == "click") {
            v = std::sin(kTwoPi * r.hz * t) * std::exp(-t / 0.015) + (t < 0.005 ? 0.5 * random.signedUnit() : 0);
        } else if (r.kind == "chime") {
            static const double partials[][2] = {{1, 1}, {2, 0.5}, {2.76, 0.35}, {4.07, 0.2}};
            for (const auto& [ratio, amp] : partials) {
                v += amp * std::sin(kTwoPi * r.hz * ratio * t) * std::exp(-t * ratio / (length / 4));
            }
        } else if (r.kind == "tone") {
            const double release = std::min(1.0, (length - t) / 0.04);
            v = (std::sin(kTwoPi * r.hz * t) + 0.3 * std::sin(2 * kTwoPi * r.hz * t)) * release;
        } else if (r.kind == "noise") {
            const double a = std::min(0.99, kTwoPi * r.hz / rate);
            lowpass += a * (random.signedUnit() - lowpass);
            v = lowpass * std::exp(-t / (length / 3));
        } else {  // sweep: an exponential glide under a raised-cosine swell
            const double hz = r.hz * std::pow(r.toHz / r.hz, t / length);
            phase += kTwoPi * hz / rate;
            v = std::sin(phase) * 0.5 * (1 - std::cos(kTwoPi * t / length));
        }
        s[i] = v * attack;
    }
    // A short fade at the very end, so that a cut-off tail never clicks.
    const std::size_t fade = std::min<std::size_t>(n, std::size_t(rate / 200));
    for (std::size_t i = 0; i < fade; ++i) s[n - 1 - i] *= double(i) / fade;
    return s;
}

// Loops are drawn on a circle: every part either has a whole number of cycles in the loop or wraps
// its tail round to the start, so the last sample runs on into the first.
std::vector<double> loop(const Recipe& r, int rate, Random& random) {
    const std::size_t n = std::size_t(r.ms * rate / 1000);
    std::vector<double> s(n, 0.0);
    const auto wholeCycles = [&](double hz) { return std::max(1.0, std::round(hz * double(n) / rate)); };
    if (r.kind == "music") {
        // A tune of eight notes, each a soft bell, whose tails ring over the loop point.
        const std::size_t step = n / 8;
        for (int note = 0; note < 8; ++note) {
            const double hz = scaleNote(r.hz, random.below(10));
            const double volume = note % 4 == 0 ? 1.0 : 0.6;
            for (std::size_t i = 0; i < n; ++i) {
                const double t = double(i) / rate;
                const double v = volume * std::exp(-t / 0.25) * std::min(1.0, t / 0.005)
                                 * (std::sin(kTwoPi * hz * t) + 0.25 * std::sin(2 * kTwoPi * hz * t));
                s[(std::size_t(note) * step + i) % n] += v;
            }
        }
        return s;
    }
    // A hum of two close partials beating slowly, with a bed of soft noise filtered round the circle.
    const double c1 = wholeCycles(r.hz);
    const double c2 = wholeCycles(r.hz * 1.5) + 1;
    const double wobble = 1 + random.below(3);
    std::vector<double> noise(n);
    for (double& x : noise) x = random.signedUnit();
    double lowpass = 0;
    const double a = 0.05;
    for (int pass = 0; pass < 2; ++pass) {  // the first pass only settles the filter for the wrap
        for (std::size_t i = 0; i < n; ++i) {
            lowpass += a * (noise[i] - lowpass);
            if (pass == 1) s[i] = lowpass;
        }
    }
    for (std::size_t i = 0; i < n; ++i) {
        const double x = double(i) / double(n);  // 0 to 1 round the loop
        const double swell = 0.75 + 0.25 * std::sin(kTwoPi * wobble * x);
        s[i] = swell * (std::sin(kTwoPi * c1 * x) + 0.4 * std::sin(kTwoPi * c2 * x)) + 1.5 * s[i];
    }
    return s;
}

bool writeWav(const fs::path& file, const std::vector<double>& samples, double gain, int rate) {
    double peak = 1e-9;
    for (const double v : samples) peak = std::max(peak, std::fabs(v));
    std::vector<std::int16_t> pcm(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i) {
        pcm[i] = std::int16_t(std::lround(samples[i] / peak * gain * 32767));
    }
    const auto le = [](std::ofstream& out, std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) out.put(char((v >> (8 * i)) & 0xFF));
    };
    const std::uint32_t dataBytes = std::uint32_t(pcm.size() * 2);
    std::ofstream out(file, std::ios::binary);
    out.write("RIFF", 4);
    le(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    le(out, 16, 4);
    le(out, 1, 2);  // PCM
    le(out, 1, 2);  // mono
    le(out, std::uint32_t(rate), 4);
    le(out, std::uint32_t(rate * 2), 4);
    le(out, 2, 2);
    le(out, 16, 2);
    out.write("data", 4);
    le(out, dataBytes, 4);
    for (const std::int16_t v : pcm) le(out, std::uint16_t(v), 2);
    return bool(out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: wavgen <manifest.json> <output folder>\n");
        return 2;
    }
    std::ifstream in(argv[1]);
    const json manifest = json::parse(in, nullptr, false);
    if (manifest.is_discarded() || !manifest.contains("sounds") || !manifest["sounds"].is_object()) {
        std::fprintf(stderr, "wavgen: %s is not a sound manifest\n", argv[1]);
        return 1;
    }
    const int rate = manifest.value("rate", 22050);
    const fs::path folder = argv[2];
    std::error_code ec;
    fs::create_directories(folder, ec);
    int failures = 0;
    for (const auto& [name, entry] : manifest["sounds"].items()) {
        if (!entry.is_object() || entry.contains("file")) continue;
        Random random(nameHash(name) ^ std::uint64_t(entry.value("seed", 0)));
        const Recipe r = recipeFor(name, entry, random);
        const bool looped = r.kind == "loop" || r.kind == "music";
        const std::vector<double> samples = looped ? loop(r, rate, random) : oneShot(r, rate, random);
        if (samples.empty() || !writeWav(folder / (name + ".wav"), samples, r.gain, rate)) {
            std::fprintf(stderr, "wavgen: cannot make %s\n", name.c_str());
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}

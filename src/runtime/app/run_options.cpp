/*
 * Turns the argument list into RunOptions in two passes: one looks for a help request, the next
 * reads "--name value" pairs in order and stops at the first error. Small parsers return nullopt
 * for bad text, and readOption turns that into a message. Names that readOption does not handle
 * are kept as game options, which giveGameOptions passes on once a Game exists. Checks that need
 * several options together run after the second pass.
 */
#include "runtime/app/run_options.h"

#include <charconv>

#include "runtime/app/game.h"
#include <limits>

namespace rt {

namespace {

// from_chars skips no spaces and takes no plus sign, and the end check refuses trailing text, so
// "", " 5", "+5" and "5a" all fail. A number too large for T fails through ec, and an unsigned T
// refuses a minus.
template <class T>
std::optional<T> wholeNumber(std::string_view text, T min = std::numeric_limits<T>::min()) {
    T value{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < min) return std::nullopt;
    return value;
}

// "1280x720": both sides at least 1 and at most kMaxPictureSide pixels.
std::optional<Size> parseSize(std::string_view text) {
    // Splits at the first 'x'. In "1280x720x2" the height text is "720x2", which wholeNumber
    // refuses.
    const std::size_t x = text.find('x');
    if (x == std::string_view::npos) return std::nullopt;
    const auto w = wholeNumber<int>(text.substr(0, x), 1);
    const auto h = wholeNumber<int>(text.substr(x + 1), 1);
    if (!w || !h || *w > kMaxPictureSide || *h > kMaxPictureSide) return std::nullopt;
    return Size{*w, *h};
}

std::optional<Snapshot> parseSnapshot(std::string_view text) {
    // Splits at the first colon, so the file name may hold more of them: "30:C:/a.png" gives frame
    // 30 and "C:/a.png". "30:" is refused for its empty name.
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos || colon + 1 == text.size()) return std::nullopt;
    const auto frame = wholeNumber<int>(text.substr(0, colon), 1);
    if (!frame) return std::nullopt;
    return Snapshot{*frame, std::filesystem::path(text.substr(colon + 1))};
}

// The error for `option`, or "" when it was read.
std::string readOption(std::string_view option, std::string_view value, Program program,
                       RunOptions& out) {
    const bool headless = program == Program::Headless;
    if (option == "--size") {
        out.size = parseSize(value);
        return out.size ? ""
                        : "--size wants WIDTHxHEIGHT, each 1 to " + std::to_string(kMaxPictureSide) + ", e.g. 1280x720";
    }
    if (option == "--data-dir") {
        out.dataDir = value;
        return value.empty() ? "--data-dir wants a folder" : "";
    }
    if (option == "--seed") {
        out.seed = wholeNumber<std::uint64_t>(value);
        return out.seed ? "" : "--seed wants a whole number 0 or more";
    }
    if (option == "--player") {
        out.player = value;
        return value.empty() ? "--player wants a player id" : "";
    }
    if (headless && option == "--frames") {
        const auto frames = wholeNumber<int>(value, 1);
        // A refused value leaves 0, the same as when the option was not given; 0 can stand for
        // "missing" because accepted values start at 1.
        out.frames = frames.value_or(0);
        return frames ? "" : "--frames wants a whole number 1 or more";
    }
    if (headless && option == "--snapshot") {
        const auto shot = parseSnapshot(value);
        // Snapshots add up, while a repeat of another option handled above replaces the earlier
        // value.
        if (shot) out.snapshots.push_back(*shot);
        return shot ? "" : "--snapshot wants FRAME:FILE.png with FRAME 1 or more";
    }
    if (headless && option == "--input") {
        out.inputFile = value;
        return value.empty() ? "--input wants a file" : "";
    }
    // The window program also ends up here with --frames, --snapshot and --input, so there the
    // game is asked about them.
    out.gameOptions.push_back({std::string(option), std::string(value)});
    return "";
}

}  // namespace

ParsedOptions parseRunOptions(std::span<const std::string_view> args, Program program) {
    ParsedOptions parsed;
    RunOptions& out = parsed.options;
    // Runs before any reading so that an earlier mistake cannot hide the help request. It looks at
    // values too: "--player -h" asks for help.
    for (const std::string_view arg : args) {
        if (arg == "--help" || arg == "-h") {
            parsed.help = true;
            return parsed;
        }
    }
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view option = args[i];
        if (option.substr(0, 2) != "--") {
            parsed.error = "unexpected argument " + std::string(option);
            return parsed;
        }
        if (i + 1 == args.size()) {
            parsed.error = std::string(option) + " needs a value";
            return parsed;
        }
        // The next argument is taken as the value even if it starts with dashes: "--seed --size"
        // fails as a bad seed.
        parsed.error = readOption(option, args[++i], program, out);
        if (!parsed.error.empty()) return parsed;
    }
    // Waits until all pairs are read, since --snapshot may come before --frames. With 100 frames,
    // a snapshot of frame 100 passes and one of 101 is an error.
    if (program == Program::Headless) {
        if (out.frames == 0) {
            parsed.error = "--frames is required";
            return parsed;
        }
        for (const Snapshot& shot : out.snapshots) {
            if (shot.frame > out.frames) {
                parsed.error = "--snapshot frame " + std::to_string(shot.frame) + " lies after the last frame " +
                               std::to_string(out.frames);
                return parsed;
            }
        }
    }
    return parsed;
}

std::string usage(Program program) {
    if (program == Program::Window)
        return "usage: ninefloors [--size WxH] [--data-dir DIR] [--seed N] [--player ID] [game options] [--help]\n"
               "(README.md tells what each argument does)\n";
    return "usage: ninefloors-headless --frames N [--snapshot FRAME:FILE.png]... [--size WxH]\n"
           "                           [--data-dir DIR] [--input FILE] [--seed N] [--player ID]\n"
           "                           [game options] [--help]\n"
           "(README.md, \"Headless runner\", tells what each argument does and the input file's lines)\n";
}

std::string giveGameOptions(Game& game, const RunOptions& options, Program program) {
    for (const GameOption& o : options.gameOptions) {
        std::string error = game.option(o.name, o.value, program == Program::Headless);
        if (!error.empty()) return error;
    }
    return "";
}

}  // namespace rt

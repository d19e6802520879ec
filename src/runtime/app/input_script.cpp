/*
 * Turns an input file into events ordered by frame, or into one error that names the file and, for
 * a bad line, its number. readInputScript loads the bytes up to a size limit and passes them to
 * parseInputScript, which splits each line into words, reads the frame from the first and leaves
 * the rest to LineReader. Typed text is taken from the raw line instead, since its spacing counts.
 * Words are views into the loaded text, so it must stay in place while parsing runs. The first bad
 * line ends the parse and no events are kept.
 */
#include "runtime/app/input_script.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <fstream>
#include <initializer_list>
#include <limits>
#include <optional>
#include <type_traits>

namespace rt {

namespace {

// A name's index is stored as the event's code, so the order must match PadButton: "x" at index 2
// gives code 2. The same holds for the axis names and PadAxis.
constexpr std::array<std::string_view, static_cast<int>(PadButton::Count)> kButtonNames{
    "a", "b", "x", "y", "back", "guide", "start", "leftstick", "rightstick", "leftshoulder",
    "rightshoulder", "dpup", "dpdown", "dpleft", "dpright"};
constexpr std::array<std::string_view, static_cast<int>(PadAxis::Count)> kAxisNames{
    "leftx", "lefty", "rightx", "righty", "lefttrigger", "righttrigger"};

// Joins message parts (a plain chain of + on strings trips a false overlap warning of GCC 12).
std::string join(std::initializer_list<std::string_view> parts) {
    std::string out;
    for (const std::string_view part : parts) out.append(part);
    return out;
}

// Splits at blanks and tabs, and at the carriage return of a Windows line end. The results point
// into `line` and are never empty.
std::vector<std::string_view> words(std::string_view line) {
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (true) {
        i = line.find_first_not_of(" \t\r", i);
        // A '#' starts a comment only at the beginning of a word: "5 key down 65 # go" gives four
        // words, while "a#b" stays one word.
        if (i == std::string_view::npos || line[i] == '#') return out;
        // The last word has no blank after it; the search then gives npos, which min turns into
        // the line's length.
        const std::size_t end = std::min(line.find_first_of(" \t\r", i), line.size());
        out.push_back(line.substr(i, end - i));
        i = end;
    }
}

// A number written out in full; "nan" and "inf" are not positions, steps or axis values.
template <class T>
std::optional<T> number(std::string_view text) {
    T value{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole word must be used up, so "12x" is refused, and so is a value too large for T.
    // from_chars takes no leading plus sign, which rules out "+5".
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    if constexpr (std::is_floating_point_v<T>) {
        if (!std::isfinite(value)) return std::nullopt;
    }
    return value;
}

// Compares exactly, capitals included; the index found doubles as the event code.
template <std::size_t N>
std::optional<int> nameIndex(const std::array<std::string_view, N>& names, std::string_view name) {
    const auto it = std::find(names.begin(), names.end(), name);
    if (it == names.end()) return std::nullopt;
    return static_cast<int>(it - names.begin());
}

// Reads one event's words after the frame; returns the error, "" when read.
class LineReader {
public:
    LineReader(std::vector<std::string_view> w, ScriptEvent& out) : w_(std::move(w)), out_(out) {}

    std::string read() {
        // Word 0 is the frame and word 1 the kind, which the caller has made sure exist. The word
        // counts given to arity and twoWay include both.
        const std::string_view kind = w_[1];
        if (kind == "pointer") return pointer();
        if (kind == "right") return twoWay("down", InputKind::RightDown, "up", InputKind::RightUp, 3);
        if (kind == "wheel") return wheel();
        if (kind == "touch") return touch();
        if (kind == "key") return key();
        if (kind == "pad") return pad();
        if (kind == "sdk") return sdk();
        if (kind == "app") return app();
        return join({"unknown event '", kind, "'"});
    }

private:
    // n counts the frame and the kind too, so a pointer line with n = 5 is told it wants 3 words
    // after 'pointer'.
    std::string arity(std::size_t n) const {
        return w_.size() == n ? "" : join({"'", w_[1], "' wants ", std::to_string(n - 2), " words after it"});
    }
    // Reads words `at` and `at` + 1 unchecked, so the word count must be verified first. The
    // position is set only when both numbers are good.
    bool position(std::size_t at) {
        const auto x = number<double>(w_[at]);
        const auto y = number<double>(w_[at + 1]);
        if (x && y) out_.input.position = {*x, *y};
        return x && y;
    }
    std::string pointer() {
        if (auto e = twoWay("down", InputKind::PointerDown, "up", InputKind::PointerUp, 5, "move", InputKind::PointerMove); !e.empty())
            return e;
        // The words are frame, pointer, verb, X, Y, which puts X at index 3.
        return position(3) ? "" : "pointer wants X Y numbers";
    }
    std::string touch() {
        if (auto e = twoWay("down", InputKind::TouchDown, "up", InputKind::TouchUp, 6, "move", InputKind::TouchMove); !e.empty())
            return e;
        // A touch carries its ID at index 3, which moves X and Y to 4 and 5.
        const auto id = number<std::int64_t>(w_[3]);
        if (!id) return "touch wants a whole-number ID";
        out_.input.id = *id;
        return position(4) ? "" : "touch wants X Y numbers";
    }
    std::string wheel() {
        if (auto e = arity(3); !e.empty()) return e;
        // Fractions and negative steps are accepted.
        const auto steps = number<double>(w_[2]);
        if (!steps) return "wheel wants a number of steps";
        out_.input.kind = InputKind::Wheel;
        out_.input.value = *steps;
        return "";
    }
    std::string key() {
        if (auto e = twoWay("down", InputKind::KeyDown, "up", InputKind::KeyUp, 4); !e.empty()) return e;
        const auto code = number<int>(w_[3]);
        if (!code || *code < 1 || *code > 255) return "key wants a key code 1 to 255";
        out_.input.code = *code;
        return "";
    }
    std::string pad() {
        // The length differs by verb, so only the verb and ID are made sure of here; each branch
        // below checks its own full count before reading further.
        if (w_.size() < 4) return "pad wants add, remove, down, up or axis and an ID";
        const auto id = number<std::int64_t>(w_[3]);
        if (!id) return "pad wants a whole-number ID";
        out_.input.id = *id;
        const std::string_view verb = w_[2];
        if (verb == "add" || verb == "remove") {
            // The kind is set before the count is checked. A refused line may leave the event half
            // filled, which does no harm because parseInputScript drops all events on an error.
            out_.input.kind = verb == "add" ? InputKind::PadAdded : InputKind::PadRemoved;
            return arity(4);
        }
        if (verb == "down" || verb == "up") {
            if (auto e = arity(5); !e.empty()) return e;
            const auto button = nameIndex(kButtonNames, w_[4]);
            if (!button) return join({"unknown pad button '", w_[4], "'"});
            out_.input.kind = verb == "down" ? InputKind::PadButtonDown : InputKind::PadButtonUp;
            out_.input.code = *button;
            return "";
        }
        if (verb == "axis") {
            if (auto e = arity(6); !e.empty()) return e;
            const auto axis = nameIndex(kAxisNames, w_[4]);
            const auto value = number<double>(w_[5]);
            if (!axis) return join({"unknown pad axis '", w_[4], "'"});
            // The range test is enough because number() has already refused "nan", which would
            // pass both comparisons.
            if (!value || *value < -1 || *value > 1) return "pad axis wants a value -1 to 1";
            out_.input.kind = InputKind::PadAxis;
            out_.input.code = *axis;
            out_.input.value = *value;
            return "";
        }
        return join({"unknown pad event '", verb, "'"});
    }
    std::string sdk() {
        if (auto e = arity(4); !e.empty()) return e;
        if (w_[2] == "player") {
            out_.action = ScriptAction::ChangePlayer;
            // Any single word is taken as the ID; it cannot contain blanks or begin with '#'.
            out_.player = w_[3];
            return "";
        }
        if (w_[2] == "overlay" && (w_[3] == "shown" || w_[3] == "hidden")) {
            out_.action = w_[3] == "shown" ? ScriptAction::OverlayShown : ScriptAction::OverlayHidden;
            return "";
        }
        return "sdk wants 'overlay shown', 'overlay hidden' or 'player ID'";
    }
    std::string app() {
        if (auto e = arity(3); !e.empty()) return e;
        // Only the action is set; the run does not look at the event's input part for these.
        if (w_[2] == "activate") out_.action = ScriptAction::Activate;
        else if (w_[2] == "deactivate") out_.action = ScriptAction::Deactivate;
        else if (w_[2] == "close") out_.action = ScriptAction::Close;
        else return "app wants activate, deactivate or close";
        return "";
    }
    // Sets the input kind from the verb in word 2 (one of two or three).
    std::string twoWay(std::string_view a, InputKind ka, std::string_view b, InputKind kb, std::size_t n,
                       std::string_view c = {}, InputKind kc = InputKind::PointerMove) {
        // The count comes first, so word 2 exists here and callers can index up to n - 1 once this
        // returns "".
        if (auto e = arity(n); !e.empty()) return e;
        const std::string_view verb = w_[2];
        // An empty c means there is no third verb: "right move" fails with "'right' wants down or
        // up", while a wrong pointer verb is told "down, up or move".
        if (verb == a) out_.input.kind = ka;
        else if (verb == b) out_.input.kind = kb;
        else if (!c.empty() && verb == c) out_.input.kind = kc;
        else return join({"'", w_[1], "' wants ", a, c.empty() ? " or " : ", ", b, c.empty() ? "" : " or ", c});
        return "";
    }

    // Views into the script text, not copies.
    std::vector<std::string_view> w_;
    ScriptEvent& out_;
};

// A text event keeps the rest of its line as typed, '#' and all.
std::optional<std::string> typedText(std::string_view line) {
    const std::vector<std::string_view> w = words(line);
    // No value means the line is some other event; an empty string means a text event with nothing
    // typed, which the caller refuses.
    if (w.size() < 2 || w[1] != "text") return std::nullopt;
    // The word is a view into the line, so the pointer difference is its offset. One separator is
    // skipped and further blanks are kept: in "5 text  hi" the start is 2 + 4 + 1 = 7, giving "
    // hi" with its leading blank.
    const std::size_t start = (w[1].data() - line.data()) + w[1].size() + 1;
    // When the line ends right after "text", start lies one past its end, and substr would throw.
    std::string_view rest = start < line.size() ? line.substr(start) : std::string_view{};
    if (!rest.empty() && rest.back() == '\r') rest.remove_suffix(1);
    return std::string(rest);
}

}  // namespace

InputScript parseInputScript(std::string_view text, std::string_view fileName) {
    InputScript script;
    // Some editors begin a UTF-8 file with a byte-order mark; it is no part of the first line.
    constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
    if (text.substr(0, kUtf8Mark.size()) == kUtf8Mark) text.remove_prefix(kUtf8Mark.size());
    // These two bytes are the UTF-16 byte-order marks, little-endian and big-endian.
    if (text.substr(0, 2) == "\xFF\xFE" || text.substr(0, 2) == "\xFE\xFF") {
        script.error = join({fileName, ":1: the file is written in UTF-16; write it as UTF-8"});
        return script;
    }
    int lineNumber = 0;
    while (!text.empty()) {
        // A last line without a newline runs to the end of the text.
        const std::size_t end = std::min(text.find('\n'), text.size());
        const std::string_view line = text.substr(0, end);
        text = end < text.size() ? text.substr(end + 1) : std::string_view{};
        // Blank and comment lines count as well, so the numbers in messages match those in an
        // editor.
        ++lineNumber;
        std::vector<std::string_view> w = words(line);
        if (w.empty()) continue;
        const auto fail = [&](const std::string& what) {
            // Events read from earlier lines are dropped, so a script with an error never holds
            // part of a run.
            script.events.clear();
            script.error = join({fileName, ":", std::to_string(lineNumber), ": ", what});
            return script;
        };
        ScriptEvent event;
        event.line = lineNumber;
        const auto frame = number<int>(w[0]);
        // A word of digits alone that still gave no number must have overflowed: 3000000000 gets
        // this message, while "-5" and "x" get the next one.
        if (!frame && w[0].find_first_not_of("0123456789") == std::string_view::npos)
            return fail(join({"frame ", w[0], " is too large; frames go up to ",
                              std::to_string(std::numeric_limits<int>::max())}));
        if (!frame || *frame < 1) return fail("a line starts with its frame, a whole number 1 or more");
        event.frame = *frame;
        if (w.size() < 2) return fail("the frame wants an event after it");
        // Tried before LineReader, which sees only split words and would lose repeated blanks and
        // anything after a '#'.
        if (const auto typed = typedText(line)) {
            if (typed->empty()) return fail("text wants the characters typed");
            event.input.kind = InputKind::Text;
            event.input.text = *typed;
        } else if (const std::string error = LineReader(std::move(w), event).read(); !error.empty()) {
            return fail(error);
        }
        script.events.push_back(std::move(event));
    }
    // Lines may come in any frame order, but the run delivers events with an index that only moves
    // forward. The sort is stable so that events of one frame keep their order in the file, such
    // as a key down before its up.
    std::stable_sort(script.events.begin(), script.events.end(),
                     [](const ScriptEvent& a, const ScriptEvent& b) { return a.frame < b.frame; });
    return script;
}

InputScript readInputScript(const std::filesystem::path& file) {
    InputScript script;
    std::error_code ec;
    // The error_code forms answer false on failure instead of throwing. A folder or a pipe is
    // refused here, before any attempt to read it.
    if (!std::filesystem::is_regular_file(file, ec)) {
        script.error = file.string() + (std::filesystem::exists(file, ec) ? ": not a regular file" : ": cannot be read");
        return script;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        script.error = file.string() + ": cannot be read";
        return script;
    }
    // One byte past the limit is enough to know the file is too large, however much it holds.
    std::string text(kMaxInputScriptBytes + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    // A file shorter than the buffer sets the end and fail flags, which is the normal case, so
    // only bad() means a read error.
    if (in.bad()) {
        script.error = file.string() + ": cannot be read";
        return script;
    }
    // Cuts the buffer to the bytes really read; an empty file gives a script with no events and no
    // error.
    text.resize(static_cast<std::size_t>(in.gcount()));
    if (text.size() > kMaxInputScriptBytes) {
        // The shift by 20 turns bytes into whole MiB for the message.
        script.error = file.string() + ": larger than " + std::to_string(kMaxInputScriptBytes >> 20) +
                       " MiB, the most an input file may hold";
        return script;
    }
    return parseInputScript(text, file.string());
}

}  // namespace rt

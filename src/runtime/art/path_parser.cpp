/*
 * Turns a path string into absolute drawing commands. Reader steps through the text and skips
 * separators; parsePath keeps the current command letter, the pen and the start of the subpath,
 * and adds the pen to relative operands. The first fault ends the reading and yields an error
 * without commands.
 */
#include "runtime/art/path_parser.h"

#include <cctype>
#include <charconv>
#include <cmath>

namespace rt {
namespace {

// A cursor over text it does not own; the string must outlive it.
class Reader {
public:
    explicit Reader(std::string_view d) : d_(d) {}

    void skipSeparators() {
        while (i_ < d_.size() && (std::isspace(static_cast<unsigned char>(d_[i_])) || d_[i_] == ',')) ++i_;
    }
    bool atEnd() {
        skipSeparators();
        return i_ >= d_.size();
    }
    bool atNumber() {
        skipSeparators();
        if (i_ >= d_.size()) return false;
        const char c = d_[i_];
        return std::isdigit(static_cast<unsigned char>(c)) || c == '-' || c == '+' || c == '.';
    }
    // Has no bounds check: call it only after atEnd() has returned false.
    char letter() { return d_[i_++]; }
    // Reading stops at the first character that can't continue the number, so "10-5" gives 10 and
    // then -5 with no separator. On failure the position stays at the number.
    bool number(double& out) {
        if (!atNumber()) return false;
        size_t start = i_;
        if (d_[start] == '+') ++start;  // from_chars takes no plus sign
        const auto r = std::from_chars(d_.data() + start, d_.data() + d_.size(), out);
        if (r.ec != std::errc() || !std::isfinite(out)) return false;
        i_ = static_cast<size_t>(r.ptr - d_.data());
        return true;
    }
    size_t position() const { return i_; }

private:
    std::string_view d_;
    size_t i_ = 0;
};

// Capital and small letters count alike; -1 marks an unknown command.
int operandsOf(char op) {
    switch (std::toupper(static_cast<unsigned char>(op))) {
        case 'M': case 'L': return 2;
        case 'H': case 'V': return 1;
        case 'Q': return 4;
        case 'C': return 6;
        case 'Z': return 0;
        default: return -1;
    }
}

}  // namespace

PathParse parsePath(std::string_view d) {
    PathParse out;
    Reader in(d);
    Point pen, start;
    char op = 0;
    size_t at = 0;  // where the command being read begins
    // Commands read so far are thrown away, so a caller can't draw half a path. Positions in
    // messages count from 1.
    auto fail = [&](const std::string& why) {
        out.commands.clear();
        out.error = why + " at character " + std::to_string(at + 1);
        return out;
    };
    while (!in.atEnd()) {
        at = in.position();
        // With no new letter, op keeps its value from the last round, which is how a command
        // repeats.
        if (!in.atNumber()) {
            op = in.letter();
            if (operandsOf(op) < 0) return fail(std::string("unknown command '") + op + "'");
        } else if (op == 0) {
            return fail("a number before the first command");
        } else if (operandsOf(op) == 0) {
            return fail("a number after Z");
        }
        if (out.commands.empty() && std::toupper(static_cast<unsigned char>(op)) != 'M') {
            return fail("the path must start with M");
        }
        double v[6] = {};
        const int n = operandsOf(op);
        for (int k = 0; k < n; ++k) {
            if (!in.number(v[k])) return fail(std::string("command '") + op + "' needs " + std::to_string(n) + " numbers");
        }
        const bool rel = std::islower(static_cast<unsigned char>(op));
        const double ox = rel ? pen.x : 0, oy = rel ? pen.y : 0;
        PathCommand c;
        switch (std::toupper(static_cast<unsigned char>(op))) {
            case 'M':
                c = {PathCommand::Op::Move, 0, 0, 0, 0, ox + v[0], oy + v[1]};
                start = {c.x, c.y};
                // "m10 10 5 5" moves to (10, 10), then draws a line to (15, 15).
                op = rel ? 'l' : 'L';  // further pairs after a move are lines
                break;
            case 'L': c = {PathCommand::Op::Line, 0, 0, 0, 0, ox + v[0], oy + v[1]}; break;
            case 'H': c = {PathCommand::Op::Line, 0, 0, 0, 0, ox + v[0], pen.y}; break;
            case 'V': c = {PathCommand::Op::Line, 0, 0, 0, 0, pen.x, oy + v[0]}; break;
            case 'Q': c = {PathCommand::Op::Quad, ox + v[0], oy + v[1], 0, 0, ox + v[2], oy + v[3]}; break;
            case 'C':
                c = {PathCommand::Op::Cubic, ox + v[0], oy + v[1], ox + v[2], oy + v[3], ox + v[4], oy + v[5]};
                break;
            default:  // Z
                c = {PathCommand::Op::Close, 0, 0, 0, 0, start.x, start.y};
                break;
        }
        // After Z the pen is back at the subpath's start: in "M10 10 h5 v5 z l1 1" the last line
        // ends at (11, 11).
        pen = {c.x, c.y};
        out.commands.push_back(c);
    }
    if (out.commands.empty()) out.error = "empty path";
    return out;
}

}  // namespace rt

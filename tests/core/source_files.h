#pragma once
// The game's own source files (src/, .cpp and .h), and the literals in them, for tests that check
// every name the code asks for by a literal: text keys, sound names. Scanned by hand rather than
// with <regex>, whose instantiation draws false warnings from the sanitizer build.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace nf {

struct SourceFile {
    std::string path;  // relative to src/
    std::string code;
};

inline std::vector<SourceFile> GameSourceFiles() {
    const std::filesystem::path src = std::filesystem::path(NF_ASSET_DIR).parent_path() / "src";
    std::vector<SourceFile> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(src)) {
        const std::string ext = entry.path().extension().string();
        if (ext != ".cpp" && ext != ".h") continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        files.push_back({std::filesystem::relative(entry.path(), src).string(), text.str()});
    }
    return files;
}

// A string literal of letters, digits and "_" and where it ends (just past its closing quote).
struct NameLiteral {
    std::string text;
    std::size_t end;
};

inline bool IsNameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// The name literal whose opening quote is at `quote`, if there is one.
inline bool NameLiteralAt(const std::string& code, std::size_t quote, NameLiteral& found) {
    if (quote >= code.size() || code[quote] != '"') return false;
    std::size_t end = quote + 1;
    while (end < code.size() && IsNameChar(code[end])) ++end;
    if (end >= code.size() || code[end] != '"') return false;
    found = {code.substr(quote + 1, end - quote - 1), end + 1};
    return true;
}

inline std::size_t SkipBlanks(const std::string& code, std::size_t at) {
    while (at < code.size() && (code[at] == ' ' || code[at] == '\t' || code[at] == '\n' || code[at] == '\r'))
        ++at;
    return at;
}

// Every name literal that begins with `prefix`.
inline std::vector<NameLiteral> NameLiteralsStarting(const std::string& code, std::string_view prefix) {
    std::vector<NameLiteral> found;
    for (std::size_t at = code.find('"'); at != std::string::npos; at = code.find('"', at + 1)) {
        NameLiteral literal;
        if (code.compare(at + 1, prefix.size(), prefix) != 0 || !NameLiteralAt(code, at, literal)) continue;
        found.push_back(literal);
        at = literal.end - 1;
    }
    return found;
}

// Every non-empty name literal passed first to a call of `function`, as in function("name", ...).
inline std::vector<NameLiteral> FirstArgumentLiterals(const std::string& code, std::string_view function) {
    std::vector<NameLiteral> found;
    const std::string call = std::string(function) + "(";
    for (std::size_t at = code.find(call); at != std::string::npos; at = code.find(call, at + 1)) {
        NameLiteral literal;
        if (NameLiteralAt(code, SkipBlanks(code, at + call.size()), literal) && !literal.text.empty())
            found.push_back(literal);
    }
    return found;
}

}  // namespace nf

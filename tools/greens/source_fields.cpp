// The reading of a source file's text: the file itself, and its JSON with a key given twice faulted.

#include "greens/source_fields.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace greens::reading {
namespace {

// Where the parser stands: one entry per open object or list, with the key or the index it is
// reading, so a key given twice is named by the element that holds it ("floors[0].ground[1]").
// The parser alone would keep the last of the two silently, and the author's first would be lost.
class KeyChecker {
public:
    struct Twice {
        std::string element, key;
    };

    explicit KeyChecker(std::string root) : root_(std::move(root)) {}

    bool operator()(int, json::parse_event_t event, json& parsed) {
        using E = json::parse_event_t;
        switch (event) {
            case E::object_start:
            case E::array_start:
                open_.push_back({event == E::object_start, "", 0, {}});
                break;
            case E::key: {
                Open& o = open_.back();
                o.key = parsed.get<std::string>();
                if (!o.keys.insert(o.key).second) throw Twice{element(), o.key};
                break;
            }
            case E::object_end:
            case E::array_end:
                open_.pop_back();
                elementDone();
                break;
            case E::value:
                elementDone();
                break;
        }
        return true;
    }

private:
    struct Open {
        bool object;
        std::string key;  // of an object: the key being read
        int index;        // of a list: the element being read
        std::set<std::string> keys;
    };
    void elementDone() {
        if (!open_.empty() && !open_.back().object) ++open_.back().index;
    }
    // The open object's name: the file's own object by its root name, else its path of keys and indices.
    std::string element() const {
        std::string path;
        for (size_t i = 0; i + 1 < open_.size(); ++i) {
            const Open& o = open_[i];
            if (o.object) path += (path.empty() ? "" : ".") + o.key;
            else path += "[" + std::to_string(o.index) + "]";
        }
        return path.empty() ? root_ : path;
    }
    std::string root_;
    std::vector<Open> open_;
};

}  // namespace

std::string slurp(const fs::path& path, const std::string& name) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw SourceFault(name, "-", "-", "cannot be read");
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// `root` names the file's own object in faults ("hole", "location").
json parseJson(const std::string& text, const std::string& file, const std::string& root) {
    try {
        return json::parse(text, KeyChecker(root));
    } catch (const KeyChecker::Twice& t) {
        throw SourceFault(file, "-", t.element, "the field \"" + t.key + "\" is given twice");
    } catch (const json::parse_error& e) {
        // Name the line, not only the byte, so the author goes straight to it.
        const size_t at = std::min(e.byte == 0 ? 0 : e.byte - 1, text.size());
        const long line = 1 + std::count(text.begin(), text.begin() + static_cast<long>(at), '\n');
        throw SourceFault(file, "-", "line " + std::to_string(line), "is not valid JSON");
    }
}

}  // namespace greens::reading

// The developer's on-screen log of host-platform messages, shown in test mode only.
#include <string>
#include <vector>

#include "core/data.h"
#include "core/set.h"
#include "core/shell_state.h"
#include "runtime/scene/container.h"
#include "runtime/text/text_field.h"

namespace nf {
namespace {

constexpr std::size_t kLogPieces = 16;

// The last pieces of the log between line breaks; the piece after the final break is empty, so
// the log shows one message fewer than it keeps pieces.
std::string LastPieces(const std::string& log) {
    std::vector<std::string> pieces;
    std::size_t from = 0;
    for (std::size_t at = log.find('\n'); at != std::string::npos; at = log.find('\n', from)) {
        pieces.push_back(log.substr(from, at - from));
        from = at + 1;
    }
    pieces.push_back(log.substr(from));
    const std::size_t first = pieces.size() > kLogPieces ? pieces.size() - kLogPieces : 0;
    std::string kept = pieces[first];
    for (std::size_t i = first + 1; i < pieces.size(); ++i) kept.append("\n").append(pieces[i]);
    return kept;
}

}  // namespace

void Set::OBXDebugText(std::string_view text) {
    if (!ShellState::testmode || !Data::showdebuginfo) return;
    if (!text.empty()) {
        Data::debug_string.append(text).append("   --").append(std::to_string(ShellState::inc)).append("\n");
        Data::debug_string = LastPieces(Data::debug_string);
    }
    const auto clip = ShellState::mainMenuDebugText.lock();
    if (!clip || !clip->visible()) return;
    if (const auto person = clip->childAs<rt::TextField>("person")) person->setText(Data::debug_string);
}

}  // namespace nf

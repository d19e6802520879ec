#pragma once
// The message overlay: one clip above every screen that shows a titled balloon with an icon at a
// point or next to a target clip, with a pointer arrow. Tutorial tips shown while a course is on
// screen are kept in a stack so the course's tip button can show them again, newest first.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/scene/clip.h"
#include "runtime/scene/geom.h"

namespace nf {

struct StackedTip {
    std::string str1;  // title
    std::string str2;  // text
};

class Message : public rt::Clip {
public:
    // The overlay as the shell keeps it: its target scale grows with the screen range, it starts
    // at that scale and hidden.
    static std::shared_ptr<Message> Make(double screenRange);

    // Shows a balloon with the icon clip's frame `icon`. With a target the balloon points at it:
    // `dir` 1 below it with the arrow up, −1 above it with the arrow down, 0 beside it without an
    // arrow; without one it stands at `point` (the overlay parent's coordinates). A replay shows
    // no arrow and is not stacked again.
    void Show(int icon, std::string_view title, std::string_view text, const rt::DisplayObject* target = nullptr,
              std::optional<rt::Point> point = std::nullopt, double dir = 1, bool replay = false);
    void ClearStack();
    // Shows the current stacked tip at the button and steps back through the stack, wrapping
    // from the first to the last.
    void ShowStackTip(const rt::DisplayObject& button);
    // Hides the overlay; after a new message while a course exists the course's tip fill plays.
    void FinishTip();

    // Set by every Show; the course controllers clear it when they set up a hole.
    bool hole_message_shown = false;
    std::vector<StackedTip> tipstack;

    int tipCurrent() const { return tipcurrent_; }
    // The balloon now shown (null before the first Show).
    const std::shared_ptr<rt::Clip>& messageTab() const { return messagetab_; }

    // Balloon layout: title width, half-size kept on screen, arrow offsets.
    static constexpr int titleWidth = 403;
    static constexpr double halfWidth = 245;
    static constexpr double halfHeight = 74;
    static constexpr double arrowSide = 110;
    static constexpr double arrowSlack = 30;

private:
    void PlaceArrow(rt::DisplayObject& arrow, double dir) const;
    void StackTip(int icon, std::string_view title, std::string_view text);

    int tipcurrent_ = -1;
    bool newmessage_ = false;
    std::shared_ptr<rt::Clip> messagetab_;
};

}  // namespace nf

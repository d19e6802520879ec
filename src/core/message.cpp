/*
 * Shows a titled balloon by building a new clip for each message, placing it beside a target or at
 * a point, and keeping it inside the screen. Show also offers each message to the tip stack, which
 * accepts only new tutorial titles while a course is visible. ShowStackTip replays from that stack
 * through Show itself, and FinishTip uses what the last Show recorded to decide whether the tip
 * fill plays.
 */
#include "core/message.h"

#include <algorithm>
#include <cmath>

#include "core/set.h"
#include "core/sfx.h"
#include "core/shell_state.h"
#include "enums/menus.h"
#include "enums/platform.h"
#include "runtime/art/art_library.h"
#include "runtime/text/text_field.h"

namespace nf {

namespace {

constexpr double kMarginFraction = 0.05;

// Falls back to the present scale when the clip has no "sctarg" field.
double TargetScale(const rt::DisplayObject& clip) { return clip.number("sctarg", clip.scaleX()); }

// A course exists while its display root is alive.
std::shared_ptr<rt::DisplayObject> Course() { return ShellState::course.lock(); }

}  // namespace

std::shared_ptr<Message> Message::Make(double screenRange) {
    auto message = std::make_shared<Message>();
    // A screen range of 0 gives 0.8, 0.5 gives 1.15 and 1 gives 1.5.
    const double scale = 0.8 + 0.7 * screenRange;
    message->setField("sctarg", scale);
    message->setScale(scale);
    message->setVisible(false);
    return message;
}

void Message::Show(int icon, std::string_view title, std::string_view text, const rt::DisplayObject* target,
                   std::optional<rt::Point> point, double dir, bool replay) {
    hole_message_shown = true;
    // The old balloon is dropped rather than reused, so PlaceArrow starts from the arrow as the
    // art has it.
    if (messagetab_ && messagetab_->parent()) messagetab_->parent()->removeChild(*messagetab_);
    messagetab_ = rt::ArtLibrary::shared().createClip("MessageOverlay");
    addChild(messagetab_);
    if (const auto iconClip = messagetab_->childAs<rt::Clip>("icon")) {
        if (const auto background = iconClip->childByName("buttonBG")) background->setVisible(false);
        iconClip->gotoAndStop(icon);
    }
    const auto titleField = messagetab_->childAs<rt::TextField>("title");
    Set::TextBox(titleField.get(), std::string(title), Set::defaultTextColour, 2);
    if (titleField) Set::WidthLimitAdaptText(titleField.get(), titleWidth);
    Set::TextBox(messagetab_->childByName("desc"), std::string(text), Set::defaultTextColour, 2);

    const double sctarg = TargetScale(*this);
    // Starts at half size; the layout below uses the target scale instead, so it fits the balloon
    // at its full size.
    setScale(sctarg * 0.5);

    // With neither a target nor a point the overlay stays where it is.
    rt::Point at = point.value_or(rt::Point{x(), y()});
    const auto arrow = messagetab_->childByName("arrow");
    if (target) {
        const rt::Point global = target->localToGlobal({0, 0});
        at = parent() ? parent()->globalToLocal(global) : global;
        // At a target scale of 1, dir 1 puts the balloon 120 units below the target's origin, -1
        // puts it 120 above, and 0 keeps it level.
        at.y += (20 + 100 * sctarg) * dir;
    }
    if (arrow) {
        if (target && dir != 0 && !replay) {
            PlaceArrow(*arrow, dir);
        } else {
            arrow->setVisible(false);
        }
    }

    setPosition(at.x, at.y);
    Set::KeepOnScreen(*this, kMarginFraction, static_cast<int>(halfWidth * sctarg),
                      static_cast<int>(halfHeight * sctarg));
    // The shell eases the overlay toward its targets while it shows: hold it where it stands.
    setField("xptarg", x());
    setField("yptarg", y());
    if (target && arrow) {
        // Held away from the screen edge, the balloon turns its arrow toward the target.
        if (at.x < x() - arrowSlack) arrow->setX(-arrowSide);
        // If the screen edge pushed the balloon 50 units to the left of the wanted place, the
        // target lies beyond the slack of 30 and the arrow moves to 110 on the right.
        if (at.x > x() + arrowSlack) arrow->setX(arrowSide);
    }

    setVisible(true);
    SFX::playSound("hover1", SChan::gen, 0.7);
    StackTip(icon, title, text);
    newmessage_ = !replay;
}

void Message::PlaceArrow(rt::DisplayObject& arrow, double dir) const {
    // A fresh balloon's arrow stands where the art drew it: above the balloon, pointing up.
    const double designY = std::abs(arrow.y());
    const double designScale = std::abs(arrow.scaleY());
    arrow.setX(0);
    // With dir 1 the arrow sits above the balloon's origin, upright; with dir -1 both signs
    // change, so it sits below and is flipped.
    arrow.setY(-dir * designY);
    arrow.setScaleY(dir * designScale);
    arrow.setVisible(true);
}

void Message::StackTip(int icon, std::string_view title, std::string_view text) {
    const auto course = Course();
    if (!course || !course->visible() || icon != Icon::tutorial) return;
    // Only the title is compared, so a second tip with the same title and a different text is not
    // stored.
    const bool stacked = std::any_of(tipstack.begin(), tipstack.end(),
                                     [&](const StackedTip& tip) { return tip.str1 == title; });
    if (stacked) return;
    tipstack.push_back({std::string(title), std::string(text)});
    tipcurrent_ = static_cast<int>(tipstack.size()) - 1;
}

void Message::ClearStack() {
    tipstack.clear();
    tipcurrent_ = -1;
}

void Message::ShowStackTip(const rt::DisplayObject& button) {
    if (tipstack.empty()) return;
    const int size = static_cast<int>(tipstack.size());
    // A cursor outside the stack falls back to the newest tip.
    const int index = tipcurrent_ >= 0 && tipcurrent_ < size ? tipcurrent_ : size - 1;
    // Copied: Show may not stack it again, but the entry must outlive the call either way.
    const StackedTip tip = tipstack[static_cast<std::size_t>(index)];
    Show(Icon::tutorial, tip.str1, tip.str2, &button, std::nullopt, 1.25, true);
    // With three tips, index 2 is followed by 1, then 0, then 2 again.
    tipcurrent_ = (size + index - 1) % size;
}

void Message::FinishTip() {
    setVisible(false);
    if (!newmessage_ || !Course()) return;
    if (const auto tipfill = ShellState::tipfill.lock()) {
        tipfill->setVisible(true);
        tipfill->gotoAndPlay(1);
    }
}

}  // namespace nf

/*
 * Turns one queued reward into a card: the constructor picks the card frame, then fills the
 * picture and the texts by looking up child clips by path. The type of the queued entry selects
 * both the picture and the wording, while its id selects the frame or translation key. The card
 * stays hidden until show places it, after which setScale alone can resize it. Destroying the
 * object takes the clip off its parent.
 */
#include "scores/reward_notice.h"

#include <string>
#include <utility>

#include "core/data.h"
#include "core/get.h"
#include "core/global_record.h"
#include "core/shell_state.h"
#include "core/set.h"
#include "enums/collections.h"
#include "enums/courses.h"
#include "enums/menus.h"
#include "runtime/art/art_library.h"
#include "runtime/scene/clip.h"
#include "runtime/scene/container.h"
#include "runtime/text/text_field.h"

namespace nf {

namespace {

constexpr int kTitleWidth = 600;
constexpr double kTextCacheScale = 2;
constexpr double kCornerInset = 150;
// The modifier icons stand at Icon frames shuffle + modifier id.
constexpr int kModifierIconFrame = 23;

std::shared_ptr<rt::Clip> clipAt(const rt::Container& root, std::string_view path) {
    return std::dynamic_pointer_cast<rt::Clip>(root.find(path));
}

void showFrame(const std::shared_ptr<rt::Clip>& clip, int frame) {
    if (clip) clip->gotoAndStop(frame);
}

// The ball skin frame of each kind of item; a ball skin shows its own look.
int skinFrameOf(const Reward::Queued& n) {
    switch (n.type) {
        case RewardType::course: return BType::location;
        case RewardType::ach: return BType::achieve;
        case RewardType::species: return BType::relic;
        case RewardType::arrowskin: return BType::arrow;
        case RewardType::modtype: return BType::modifier;
        case RewardType::ballskin:
            // The id indexes the skinframe table, so it is range-checked first; an id outside it
            // falls back to the default look.
            return n.id >= 0 && n.id < BSkin::total
                       ? Data::skinframe[static_cast<std::size_t>(n.id)]
                       : BType::def;
        default: return BType::def;
    }
}

std::string unlockedTitle(const std::string& what) { return Get::str("l_unlocked") + " : " + what; }

std::string courseTitle(int id) {
    // Below geometry two consecutive ids share one location title: ids 2 and 3 both give
    // l_menu_title_loc1. From geometry on each id has its own trip title, counted from 1.
    if (id < CName::geometry) return Get::str("l_menu_title_loc" + std::to_string(id / 2));
    return Get::str("l_trip" + std::to_string(id - CName::geometry + 1));
}

}  // namespace

RewardNotice::RewardNotice(std::shared_ptr<rt::Container> layer, const Reward::Queued& notice)
    : layer_(std::move(layer)), clip_(rt::ArtLibrary::shared().createClip("RewardNotice")) {
    // Hidden before it joins the layer, so the unfilled card is not drawn.
    clip_->setVisible(false);
    if (layer_) layer_->addChild(clip_);
    clip_->gotoAndStop(itemCard);
    if (const std::shared_ptr<rt::Clip> cup = clipAt(*clip_, "cup")) cup->gotoAndPlay(2);
    // The frame is settled before the fill methods run, because they search the clip for children
    // by path.
    if (notice.type == RewardType::rank) clip_->gotoAndStop(rankCard);
    if (notice.type == RewardType::relicmode) clip_->gotoAndStop(relicModeCard);
    fillPicture(notice);
    fillTexts(notice);
}

RewardNotice::~RewardNotice() {
    if (clip_->parent()) clip_->parent()->removeChild(*clip_);
}

void RewardNotice::fillPicture(const Reward::Queued& n) {
    // Without this clip there is no picture to fill and the card keeps just its texts.
    const std::shared_ptr<rt::Clip> skin = clipAt(*clip_, "cup.pocketball.skin");
    if (!skin) return;
    // The skin frame goes first, as the clips looked up below are searched inside it.
    skin->gotoAndStop(skinFrameOf(n));
    switch (n.type) {
        // Ids count from 0 and frames from 1, so id 0 shows frame 1.
        case RewardType::course: showFrame(clipAt(*skin, "location"), n.id + 1); break;
        case RewardType::ach: showFrame(clipAt(*skin, "gfx"), n.id + 1); break;
        case RewardType::arrowskin: showFrame(clipAt(*skin, "arrow"), n.id + 1); break;
        case RewardType::species:
            showFrame(clipAt(*skin, "relic"), n.id + 1);
            // A relic whose core was ever filled whole shows gold.
            showFrame(clipAt(*skin, "relic.skin"),
                      GlobalRecord::realEntry("bestrelic", n.id) >= 1 ? 2 : 1);
            break;
        case RewardType::modtype:
            showFrame(clipAt(*skin, "mod"), n.id == ModType::shuffle ? 1 : 2);
            // The icon frame is an offset plus the id: id 2 shows frame 25.
            showFrame(clipAt(*skin, "mod.icon"), kModifierIconFrame + n.id);
            if (const auto bg = skin->find("mod.icon.buttonBG")) bg->setVisible(false);
            break;
        default: break;
    }
}

void RewardNotice::fillTexts(const Reward::Queued& n) {
    std::string title;
    std::string desc;
    switch (n.type) {
        case RewardType::course:
            title = unlockedTitle(courseTitle(n.id));
            desc = Get::str("l_newcourseavailable");
            break;
        case RewardType::ach:
            title = Reward::DetailTitle("ach", n.id);
            desc = Reward::DetailDesc("ach", n.id);
            break;
        case RewardType::species:
            title = Reward::DetailTitle("spec", n.id);
            desc = Reward::DetailDesc("spec", n.id);
            break;
        case RewardType::ballskin:
            title = unlockedTitle(Reward::GetDetailText("skin", n.id, "title"));
            desc = Get::str("l_equipinprofile");
            break;
        case RewardType::arrowskin:
            title = unlockedTitle(Reward::GetDetailText("arrow", n.id, "title"));
            desc = Get::str("l_equipinprofile");
            break;
        case RewardType::modtype:
            title = unlockedTitle(Reward::GetDetailText("mod", n.id, "title"));
            desc = Get::str("l_activateatstart");
            break;
        case RewardType::rank:
            // The rank is read from the global record, not from the notice's id, so the card names
            // the rank held when it is built.
            title = Get::str("l_levelup") + " : " + Get::str("l_rank") + "  " +
                    std::to_string(GlobalRecord::integer("rank"));
            desc = Get::RankString(GlobalRecord::integer("rank"));
            break;
        case RewardType::relicmode:
            title = unlockedTitle(Get::str("l_relicmode"));
            desc = Get::str("l_playinnewmode");
            break;
        default: break;
    }
    const std::shared_ptr<rt::DisplayObject> titleField = clip_->find("bubble.title");
    Set::TextBox(titleField, title, Set::defaultTextColour, kTextCacheScale);
    // The width limit is applied after the text is set, since it adapts the text already in the
    // field.
    Set::WidthLimitAdaptText(dynamic_cast<rt::TextField*>(titleField.get()), kTitleWidth);
    Set::TextBox(clip_->find("bubble.desc"), desc, Set::defaultTextColour, kTextCacheScale);
}

void RewardNotice::show(double scale, double fullsize) {
    // Screen sizes are divided by the layer's scale to get layer coordinates; a missing layer or a
    // scale of 0 counts as 1 to avoid dividing by zero.
    const double layerScale = layer_ && layer_->scaleX() != 0 ? layer_->scaleX() : 1;
    // The inset follows fullsize rather than the current scale, so the card's position does not
    // depend on the scale it is shown at. With a capped width of 2000, layer scale 0.5 and
    // fullsize 1, x is -2000 + 150 = -1850.
    clip_->setPosition(
        -ShellState::screen.widthCappedUI / 2 / layerScale + kCornerInset * fullsize,
        ShellState::screen.heightCoordinate / 2 / layerScale - kCornerInset * fullsize);
    setScale(scale);
    clip_->setVisible(true);
}

void RewardNotice::setScale(double scale) { clip_->setScale(scale); }

}  // namespace nf

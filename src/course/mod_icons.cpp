// The trip's active modifiers as a row of icons at the top right: the last modifier type
// rightmost, each next active one 80 units further in. An icon is made the first time its
// modifier shows and is then only shown or hidden; the one just chosen pops and eases back.

#include "core/course_record.h"
#include "core/set.h"
#include "course/course.h"
#include "course/course_scene.h"
#include "enums/menus.h"
#include "runtime/scene/clip.h"
#include "shell/shell.h"

namespace nf {

namespace {

constexpr double kFirstOffset = -180;
constexpr double kSpacing = 80;
constexpr double kTopOffset = 80;
constexpr double kIconScale = 3;
constexpr double kChosenPop = 1.8;

}  // namespace

void Course::ModUICheck(int chosen) {
    if (!Modcont) return;
    const Shell& shell = context_.shell;
    int k = 0;
    for (int type = ModType::total - 1; type >= 0; --type) {
        auto& icon = mod[static_cast<std::size_t>(type)];
        if (!coursesave.flagEntry("mod", type)) {
            if (icon) icon->setVisible(false);
            continue;
        }
        const double offsetx = kFirstOffset - kSpacing * k;
        if (!icon) {
            icon = scene::AsClip(shell.UIAdd(*Modcont, "SelectorType", 1, -1, offsetx, kTopOffset), "SelectorType");
            icon->gotoAndStop(Icon::shuffle + type);
            if (auto bg = icon->childByName("buttonBG")) bg->setVisible(false);
        }
        shell.UIPosition(*Modcont, *icon, 1, -1, offsetx, kTopOffset, kIconScale);
        if (type == chosen) icon->setScale(kChosenPop * icon->number("sctarg", icon->scaleX()));
        icon->setVisible(true);
        ++k;
    }
}

void Course::TweenModIcons() {
    for (int type = ModType::total - 1; type >= 0; --type)
        if (const auto& icon = mod[static_cast<std::size_t>(type)]) Set::TweenMov(*icon, 0.2);
}

}  // namespace nf

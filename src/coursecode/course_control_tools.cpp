// Particles emitted over named artwork, and artwork placed over a lift.
#include "core/pmanager.h"
#include "course/course.h"
#include "coursecode/course_control_base.h"
#include "runtime/scene/clip.h"

namespace nf {

void Course_ControlBase::PEmitArea(int type, std::string_view name, std::string_view sub, double scale) {
    if (!animation) return;
    auto area = animation->childByName(name);
    if (area && !sub.empty()) {
        const auto* holder = dynamic_cast<const rt::Container*>(area.get());
        area = holder ? holder->childByName(sub) : nullptr;
    }
    // The draw is tested against the area's shape as drawn on screen, so the camera's zoom and
    // position are part of the test; the particle lands in the course animation's coordinates.
    PManager::PEmitArea(area.get(), *animation, type, scale);
}

void Course_ControlBase::LiftAnim(const Course& course, int lift, rt::DisplayObject* clip) {
    if (!clip || lift < 1 || lift > PlayField::lifttot) return;
    const LiftRecord& record = course.zlift[static_cast<std::size_t>(lift)];
    if (record.floor == -1) return;
    const rt::Point at = course.ModelToScreenPoint(record.x, record.y, record.floor * 100 + record.height);
    const rt::Container* parent = clip->parent();
    clip->setPosition(at.x - (parent ? parent->x() : 0), at.y - (parent ? parent->y() : 0));
}

}  // namespace nf

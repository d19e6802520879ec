/*
 * Reads a value by its exact kind, without converting: a flag read as a number gives the fallback,
 * not 0 or 1.
 */
#include "runtime/scene/value.h"

namespace rt {

double Value::number(double fallback) const {
    const double* n = std::get_if<double>(&v_);
    return n ? *n : fallback;
}

const std::string& Value::text() const {
    // Static, because the text is returned by reference and must outlive the call.
    static const std::string empty;
    const std::string* s = std::get_if<std::string>(&v_);
    return s ? *s : empty;
}

bool Value::flag(bool fallback) const {
    const bool* f = std::get_if<bool>(&v_);
    return f ? *f : fallback;
}

std::shared_ptr<DisplayObject> Value::clip() const {
    const auto* w = std::get_if<std::weak_ptr<DisplayObject>>(&v_);
    return w ? w->lock() : nullptr;
}

}  // namespace rt

#pragma once
// The value of a dynamic field carried by a clip: nothing, a number, a text, a flag or a clip reference.

#include <memory>
#include <string>
#include <variant>

namespace rt {

class DisplayObject;

class Value {
public:
    Value() = default;
    Value(double n) : v_(n) {}
    Value(int n) : v_(static_cast<double>(n)) {}
    Value(bool f) : v_(f) {}
    Value(std::string s) : v_(std::move(s)) {}
    Value(const char* s) : v_(std::string(s)) {}
    Value(const std::shared_ptr<DisplayObject>& clip) : v_(std::weak_ptr<DisplayObject>(clip)) {}

    bool isNull() const { return std::holds_alternative<std::monostate>(v_); }
    bool isNumber() const { return std::holds_alternative<double>(v_); }
    bool isText() const { return std::holds_alternative<std::string>(v_); }
    bool isFlag() const { return std::holds_alternative<bool>(v_); }
    bool isClip() const { return std::holds_alternative<std::weak_ptr<DisplayObject>>(v_); }

    // Typed reads: a value of another kind reads as the fallback.
    double number(double fallback = 0) const;
    const std::string& text() const;  // empty text when not a text
    bool flag(bool fallback = false) const;
    std::shared_ptr<DisplayObject> clip() const;  // null when not a clip or the clip is gone

private:
    std::variant<std::monostate, double, std::string, bool, std::weak_ptr<DisplayObject>> v_;
};

}  // namespace rt

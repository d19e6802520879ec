#pragma once
// A value in a local store: null, flag, number, text, list or map. Values form a tree; a reference
// to any value stays valid while other values are added to the tree (lists and maps never move
// their elements), until that value itself is removed or replaced by another type.

#include <cstddef>
#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace rt {

class StoreValue {
public:
    enum class Type { Null, Flag, Number, Text, List, Map };

    StoreValue() = default;
    StoreValue(bool f) : type_(Type::Flag), flag_(f) {}
    StoreValue(double n) : type_(Type::Number), number_(n) {}
    StoreValue(int n) : type_(Type::Number), number_(n) {}
    StoreValue(std::string s) : type_(Type::Text), text_(std::move(s)) {}
    StoreValue(const char* s) : type_(Type::Text), text_(s) {}
    static StoreValue list();
    static StoreValue map();

    StoreValue(const StoreValue&) = default;
    StoreValue(StoreValue&&) noexcept = default;
    // Both take the other value out first, so that a value may be given one of its own children.
    StoreValue& operator=(const StoreValue& o);
    StoreValue& operator=(StoreValue&& o) noexcept;

    Type type() const { return type_; }
    bool isNull() const { return type_ == Type::Null; }
    bool isFlag() const { return type_ == Type::Flag; }
    bool isNumber() const { return type_ == Type::Number; }
    bool isText() const { return type_ == Type::Text; }
    bool isList() const { return type_ == Type::List; }
    bool isMap() const { return type_ == Type::Map; }

    // Typed reads never fail: a value of another type reads as the fallback.
    bool asFlag(bool fallback = false) const { return isFlag() ? flag_ : fallback; }
    double asNumber(double fallback = 0) const { return isNumber() ? number_ : fallback; }
    const std::string& asText() const;  // empty text unless a text

    // Map access. `operator[]` turns a non-map into an empty map first and adds a null entry for a
    // missing key; `get` only looks.
    bool has(std::string_view key) const;
    StoreValue& operator[](std::string_view key);
    const StoreValue* get(std::string_view key) const;
    StoreValue* get(std::string_view key);
    bool erase(std::string_view key);
    std::vector<std::string> keys() const;  // sorted

    // List access. `push` turns a non-list into an empty list first.
    std::size_t size() const;  // elements of a list or entries of a map, else 0
    StoreValue* at(std::size_t index);  // null out of range or not a list
    const StoreValue* at(std::size_t index) const;
    StoreValue& push(StoreValue v);
    StoreValue& push();  // a null
    void resize(std::size_t n);  // a list grown with nulls, or shortened; a non-list becomes a list

    bool operator==(const StoreValue& o) const;

    using List = std::deque<StoreValue>;
    using Map = std::map<std::string, StoreValue, std::less<>>;
    // Read-only views for walking a whole tree (empty unless a list, or a map).
    const List& elements() const;
    const Map& entries() const;

private:
    // Turns this value into an empty value of type `t`, unless it already has that type.
    void become(Type t);
    // Moves the type and contents of `from`, which must not lie inside this value's tree.
    void takeContents(StoreValue& from) noexcept;

    Type type_ = Type::Null;
    bool flag_ = false;
    double number_ = 0;
    std::string text_;
    List list_;
    Map map_;
};

}  // namespace rt

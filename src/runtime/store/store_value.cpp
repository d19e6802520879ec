/*
 * Implements a tree of typed values in which one tag, `type_`, decides which of the flag, number,
 * text, list and map members counts. Calls that may add elements first go through become(), which
 * drops contents of another type. Reads check the tag instead and answer as if nothing were there
 * when it doesn't match, so they never change the tree.
 */
#include "runtime/store/store_value.h"

namespace rt {

StoreValue StoreValue::list() {
    StoreValue v;
    v.type_ = Type::List;
    return v;
}

StoreValue StoreValue::map() {
    StoreValue v;
    v.type_ = Type::Map;
    return v;
}

StoreValue& StoreValue::operator=(const StoreValue& o) {
    // The full copy is made before anything here is dropped, so `o` may be a child of this value;
    // the temporary then goes through the move assignment.
    if (this != &o) *this = StoreValue(o);
    return *this;
}

StoreValue& StoreValue::operator=(StoreValue&& o) noexcept {
    if (this == &o) return *this;
    if (list_.empty() && map_.empty()) {  // no tree here that could hold `o`
        takeContents(o);
    } else {
        // `o` may live inside this value's own tree: move it out before that tree is let go.
        StoreValue taken(std::move(o));
        takeContents(taken);
    }
    return *this;
}

void StoreValue::takeContents(StoreValue& from) noexcept {
    // Every member is replaced, so nothing of the old type lingers; `from` keeps its own type tag.
    type_ = from.type_;
    flag_ = from.flag_;
    number_ = from.number_;
    text_ = std::move(from.text_);
    list_ = std::move(from.list_);
    map_ = std::move(from.map_);
}

void StoreValue::become(Type t) {
    // A matching type keeps its contents, which is why repeated push() calls append. Otherwise all
    // members are cleared before the new tag is set: `v["k"]` on the text "a" loses "a" and leaves
    // a map with one null entry.
    if (type_ == t) return;
    *this = StoreValue();
    type_ = t;
}

const std::string& StoreValue::asText() const {
    static const std::string empty;
    return isText() ? text_ : empty;
}

bool StoreValue::has(std::string_view key) const { return get(key) != nullptr; }

StoreValue& StoreValue::operator[](std::string_view key) {
    become(Type::Map);
    const auto it = map_.find(key);
    if (it != map_.end()) return it->second;
    // The lookup above works on the view itself; an owned key string is built only when an entry
    // has to be added.
    return map_.emplace(std::string(key), StoreValue()).first->second;
}

const StoreValue* StoreValue::get(std::string_view key) const {
    if (!isMap()) return nullptr;
    const auto it = map_.find(key);
    return it == map_.end() ? nullptr : &it->second;
}

StoreValue* StoreValue::get(std::string_view key) {
    // This object is not const here, so removing the const that the shared lookup added is
    // allowed.
    return const_cast<StoreValue*>(std::as_const(*this).get(key));
}

bool StoreValue::erase(std::string_view key) {
    if (!isMap()) return false;
    const auto it = map_.find(key);
    if (it == map_.end()) return false;
    map_.erase(it);
    return true;
}

std::vector<std::string> StoreValue::keys() const {
    std::vector<std::string> out;
    if (!isMap()) return out;
    out.reserve(map_.size());
    for (const auto& [k, v] : map_) out.push_back(k);
    return out;
}

std::size_t StoreValue::size() const {
    if (isList()) return list_.size();
    if (isMap()) return map_.size();
    return 0;
}

const StoreValue* StoreValue::at(std::size_t index) const {
    return isList() && index < list_.size() ? &list_[index] : nullptr;
}

StoreValue* StoreValue::at(std::size_t index) {
    return const_cast<StoreValue*>(std::as_const(*this).at(index));
}

StoreValue& StoreValue::push(StoreValue v) {
    // `v` is a separate object by now, so it survives even if it was copied from contents that
    // become() drops.
    become(Type::List);
    return list_.emplace_back(std::move(v));
}

StoreValue& StoreValue::push() { return push(StoreValue()); }

void StoreValue::resize(std::size_t n) {
    become(Type::List);
    // A deque keeps the addresses of its remaining elements when it grows or shrinks at the back.
    list_.resize(n);
}

const StoreValue::List& StoreValue::elements() const {
    static const List none;
    return isList() ? list_ : none;
}

const StoreValue::Map& StoreValue::entries() const {
    static const Map none;
    return isMap() ? map_ : none;
}

bool StoreValue::operator==(const StoreValue& o) const {
    if (type_ != o.type_) return false;
    switch (type_) {
        case Type::Null: return true;
        case Type::Flag: return flag_ == o.flag_;
        // A NaN differs from itself, so a tree holding one never equals its own copy.
        case Type::Number: return number_ == o.number_;
        case Type::Text: return text_ == o.text_;
        case Type::List: return list_ == o.list_;
        case Type::Map: return map_ == o.map_;
    }
    return false;
}

}  // namespace rt

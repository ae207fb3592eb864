#pragma once

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Engine {

/// A map that is walked in insertion order. Look-ups are linear, which suits tables of up to a few hundred entries;
/// in return a key needs only `==`, and `Ref` keys survive being re-pointed by a copy.
template <class Key, class Value>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<Key, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) : entries(entries) {}

    /// Null for an unknown key. The pointer lasts until the map changes.
    Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
    const Value* Find(const Key& key) const {
        const auto entry = std::ranges::find(entries, key, &value_type::first);
        return entry == entries.end() ? nullptr : &entry->second;
    }

    Value& at(const Key& key) { return const_cast<Value&>(std::as_const(*this).at(key)); }
    const Value& at(const Key& key) const {
        if (const Value* value = Find(key)) return *value;
        throw std::out_of_range("The key is not in the map");
    }

    Value& operator[](const Key& key) {
        if (Value* value = Find(key)) return *value;
        return entries.emplace_back(key, Value()).second;
    }

    /// Adds an entry without looking for an earlier one of the same key, for a caller that knows the key is new.
    Value& Append(Key key, Value value) { return entries.emplace_back(std::move(key), std::move(value)).second; }

    bool contains(const Key& key) const { return Find(key) != nullptr; }
    bool erase(const Key& key) {
        return EraseIf([&](const value_type& entry) { return entry.first == key; }) > 0;
    }
    std::size_t EraseIf(auto predicate) { return std::erase_if(entries, predicate); }
    void clear() { entries.clear(); }

    std::size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }
    auto begin() { return entries.begin(); }
    auto end() { return entries.end(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

    bool operator==(const OrderedMap&) const = default;

private:
    std::vector<value_type> entries;
};

}  // namespace Engine

/*
 * Holds the entries in a list, which gives the order, and finds them through a sorted index from
 * key to list position. Every key is in both, so each change must touch the two together. Lookups
 * cost a tree search, while iteration walks the list alone.
 */
#pragma once

#include "engine/base/Ref.h"

#include <algorithm>
#include <list>
#include <map>
#include <utility>

/// A map that iterates in insertion order. References to its values stay valid until they are removed.
template <class Key, class Value>
class OrderedMap {
public:
    using Entry = std::pair<const Key, Value>;

    OrderedMap() = default;
    // The index holds iterators into its own list, so a copy must add the entries afresh; a copied
    // index would point into `other`.
    OrderedMap(const OrderedMap& other) { *this = other; }
    // Moving a list keeps iterators to its elements valid, so the index can move along with it.
    OrderedMap(OrderedMap&&) noexcept = default;
    OrderedMap& operator=(OrderedMap&&) noexcept = default;
    OrderedMap& operator=(const OrderedMap& other) {
        if (this == &other)
            return *this;
        Clear();
        for (const auto& [key, value] : other)
            Add(key, value);
        return *this;
    }
    ~OrderedMap() = default;

    // With `std::less<>` a lookup may use any type comparable with `Key`, such as a `string_view`
    // for string keys.
    template <class K = Key>
    bool Contains(const K& key) const {
        return index.find(key) != index.end();
    }
    template <class K = Key>
    Maybe<Value> Find(const K& key) {
        const auto found = index.find(key);
        return found == index.end() ? nullptr : &found->second->second;
    }
    template <class K = Key>
    Maybe<const Value> Find(const K& key) const {
        const auto found = index.find(key);
        return found == index.end() ? nullptr : &found->second->second;
    }
    /// A copy of the key's value, or `fallback`.
    template <class K = Key>
    Value ValueOr(const K& key, Value fallback = {}) const {
        const auto found = Find(key);
        return found ? *found : fallback;
    }

    /// Keeps the old value and answers false when the key is there already.
    bool Add(const Key& key, Value value) {
        // Checked first because the entry joins the list before the index; a duplicate would stay
        // in the list with no index entry leading to it.
        if (Contains(key))
            return false;
        index.emplace(key, entries.emplace(entries.end(), key, std::move(value)));
        return true;
    }
    /// Adds a default value for a new key.
    Value& operator[](const Key& key) {
        if (!Contains(key))
            Add(key, Value{});
        return *Find(key);
    }
    bool Remove(const Key& key) {
        const auto found = index.find(key);
        if (found == index.end())
            return false;
        // Copied out because erasing the index node destroys the iterator stored in it.
        const auto entry = found->second;
        index.erase(found);
        entries.erase(entry);
        return true;
    }
    void Clear() {
        index.clear();
        entries.clear();
    }

    auto begin() { return entries.begin(); }
    auto end() { return entries.end(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }
    size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }

private:
    std::list<Entry> entries;
    std::map<Key, typename std::list<Entry>::iterator, std::less<>> index;
};

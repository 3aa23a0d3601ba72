/*
 * Holds entries in an ordered map and tells listeners, synchronously, of what Set, Remove and
 * Clear do to them. The entries change first and the signal follows, so a listener sees the map as
 * it now stands and may change it again. Reads emit nothing.
 */
#pragma once

#include "engine/base/OrderedMap.h"
#include "engine/base/Ref.h"
#include "engine/reactive/Signal.h"

/// A map in insertion order that reports additions, removals, replacements and resets apart.
template <class Key, class Value>
class ReactiveMap {
public:
    Signal<const Key&, const Value&> OnAdd;
    Signal<const Key&, const Value&> OnRemove;
    /// The key and its new value.
    Signal<const Key&, const Value&> OnReplace;
    Signal<> OnReset;

    /// Adds the key or replaces its value.
    void Set(Key key, Value value) {
        if (entries.Add(key, value)) {
            // Listeners get references to this call's own copies, which stay valid even if one of
            // them removes the entry.
            OnAdd.Emit(key, value);
            return;
        }
        *entries.Find(key) = value;
        OnReplace.Emit(key, value);
    }
    bool Remove(Key key) {
        const auto found = entries.Find(key);
        if (!found)
            return false;
        // Moved out before the entry goes, so that listeners can still be given the value.
        const Value removed = std::move(*found);
        entries.Remove(key);
        OnRemove.Emit(key, removed);
        return true;
    }
    void Clear() {
        entries.Clear();
        // Emitted even if the map was already empty; OnRemove is not emitted for the entries
        // dropped.
        OnReset.Emit();
    }

    bool Contains(const Key& key) const { return entries.Contains(key); }
    Maybe<const Value> Find(const Key& key) const { return entries.Find(key); }
    Value ValueOr(const Key& key, Value fallback = {}) const { return entries.ValueOr(key, std::move(fallback)); }

    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }
    size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }

private:
    OrderedMap<Key, Value> entries;
};

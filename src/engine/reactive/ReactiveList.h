#pragma once

#include "engine/base/Math.h"
#include "engine/reactive/Signal.h"

#include <algorithm>
#include <vector>

/// A list that reports additions, removals, replacements and resets apart. Subscribing replays nothing.
template <class T>
class ReactiveList {
public:
    Signal<const T&> OnAdd;
    Signal<const T&> OnRemove;
    /// The old item, then the new one.
    Signal<const T&, const T&> OnReplace;
    Signal<> OnReset;
    /// The new count, after the signal of the change that caused it.
    Signal<int> OnCountChange;

    void Add(T item) {
        items.push_back(item);
        OnAdd.Emit(item);
        OnCountChange.Emit(Count(items));
    }
    void RemoveAt(int index) {
        const T removed = items.at(index);
        items.erase(items.begin() + index);
        OnRemove.Emit(removed);
        OnCountChange.Emit(Count(items));
    }
    bool Remove(const T& item) {
        const auto found = std::find(items.begin(), items.end(), item);
        if (found == items.end())
            return false;
        RemoveAt(static_cast<int>(found - items.begin()));
        return true;
    }
    void Replace(int index, T item) {
        const T old = std::exchange(items.at(index), item);
        OnReplace.Emit(old, item);
    }
    void Clear() {
        const bool hadItems = !items.empty();
        items.clear();
        OnReset.Emit();
        if (hadItems)
            OnCountChange.Emit(0);
    }

    bool Contains(const T& item) const { return std::find(items.begin(), items.end(), item) != items.end(); }
    /// The first match, or an empty `T`: for lists of handles.
    template <class Predicate>
    T Find(Predicate matches) const {
        const auto found = std::find_if(items.begin(), items.end(), matches);
        return found == items.end() ? T{} : *found;
    }
    /// Walk a copy when the loop's body may change the list.
    std::vector<T> ToVector() const { return items; }

    const T& operator[](int index) const { return items.at(index); }
    auto begin() const { return items.begin(); }
    auto end() const { return items.end(); }
    size_t size() const { return items.size(); }
    bool empty() const { return items.empty(); }

private:
    std::vector<T> items;
};

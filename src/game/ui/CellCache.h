#pragma once

#include "engine/assets/Assets.h"
#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

#include <vector>

/// The cells of a list that is filled again and again: they are made on first need and then reused.
template <class T>
class CellCache {
public:
    void HideAll() const {
        for (const Ref<T>& cell : cells)
            cell->SetActive(false);
    }

    /// Shows and gives the first hidden cell, or a new one.
    Ref<T> Take(const Prototype<T>& prototype, const Ref<Node>& parent) {
        for (const Ref<T>& cell : cells) {
            if (!cell->IsActiveSelf()) {
                cell->SetActive(true);
                return cell;
            }
        }
        return cells.emplace_back(prototype.Make(parent));
    }

    auto begin() const { return cells.begin(); }
    auto end() const { return cells.end(); }

private:
    std::vector<Ref<T>> cells;
};

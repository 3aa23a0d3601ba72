#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Lifetime.h"
#include "engine/base/Ref.h"

#include <optional>
#include <vector>

class Node;

/// Lists the things of the stage that wait for a tap, oldest first, for `PageNavigator` to point at.
class NavigatorSystem : public Mortal {
public:
    /// The `slotIdx` of a target that is a whole facility.
    static constexpr int WholeFacility = -1;

    /// One target, known by its facility and slot.
    struct NaviData {
        /// The node of its tap area, whose rectangle decides whether it is in view.
        Ref<Node> collider;
        /// What the arrow and the camera aim at.
        Ref<Node> position;
        int facilityIdx = 0;
        int slotIdx = WholeFacility;
    };

    /// A target that is listed already keeps its place.
    void AddNavi(const Ref<Node>& collider, const Ref<Node>& position, int facilityIdx, int slotIdx);
    void RemoveNavi(int facilityIdx, int slotIdx);
    /// Also drops `OnChangeList`, without running it.
    void Clear();
    std::optional<NaviData> GetFirstElement() const;

    /// Runs after every add and remove.
    Callback<> OnChangeList;

private:
    std::vector<NaviData> listNavi;
};

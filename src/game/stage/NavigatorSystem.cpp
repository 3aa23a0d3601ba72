/*
 * Keeps the tap targets in the order they were added, at most one for each pair of facility and
 * slot. Adding and removing run the listener even when the list did not change.
 */
#include "game/stage/NavigatorSystem.h"
#include "engine/base/Ref.h"

#include <algorithm>

namespace {

auto Is(int facilityIdx, int slotIdx) {
    return [=](const NavigatorSystem::NaviData& target) {
        return target.facilityIdx == facilityIdx && target.slotIdx == slotIdx;
    };
}

} // namespace

void NavigatorSystem::AddNavi(const Ref<Node>& collider, const Ref<Node>& position, int facilityIdx, int slotIdx) {
    if (std::ranges::none_of(listNavi, Is(facilityIdx, slotIdx)))
        listNavi.push_back({collider, position, facilityIdx, slotIdx});
    OnChangeList();
}

void NavigatorSystem::RemoveNavi(int facilityIdx, int slotIdx) {
    std::erase_if(listNavi, Is(facilityIdx, slotIdx));
    OnChangeList();
}

void NavigatorSystem::Clear() {
    listNavi.clear();
    // A listener has to be set again after this to hear of later changes.
    OnChangeList = nullptr;
}

// Hands out a copy, so the result stays valid when the list changes.
std::optional<NavigatorSystem::NaviData> NavigatorSystem::GetFirstElement() const {
    return listNavi.empty() ? std::nullopt : std::optional(listNavi.front());
}

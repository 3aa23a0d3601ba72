/*
 * Turns the server's banner text into sorted rows, and tells from the user data which of them have
 * been rewarded.
 */
#include "game/services/OneLinkData.h"

#include "engine/base/Log.h"
#include "game/services/KsRemoteProp.h"
#include "game/userdata/UserDataSystem.h"

#include <nlohmann/json.hpp>

// A field missing from the JSON keeps its default; one of the wrong type throws, and `Parse` then
// drops the whole list.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(OneLinkData, order, onelink_url, banner_resource, banner_resource_small,
                                                reward_gem_count, display_aos, display_ios)

namespace {

const std::vector<std::string>& RewardedOrders() {
    return UserData().OneLink;
}

} // namespace

std::vector<OneLinkData> OneLinkData::Parse(std::string_view text) {
    if (text.empty())
        return {};
    std::vector<OneLinkData> rows;
    try {
        nlohmann::json::parse(text).get_to(rows);
    } catch (const nlohmann::json::exception& fault) {
        Log::Warning("the remote banners are not an array of rows: {}", fault.what());
        return {};
    }
    std::erase_if(rows, [](const OneLinkData& row) { return row.display_aos != 1; });
    // Stable, so rows of equal `order` keep the server's sequence.
    std::ranges::stable_sort(rows, {}, &OneLinkData::order);
    return rows;
}

std::vector<OneLinkData> OneLinkData::Read() {
    return Parse(KsRemoteProp::GetText("global_onelink_banner"));
}

bool OneLinkData::AllRewarded(const std::vector<OneLinkData>& rows) {
    // `all_of` is true for an empty list, which must not count as all rewarded.
    return !rows.empty() && std::ranges::all_of(rows, &OneLinkData::IsRewarded);
}

bool OneLinkData::IsRewarded() const {
    return std::ranges::find(RewardedOrders(), std::to_string(order)) != RewardedOrders().end();
}

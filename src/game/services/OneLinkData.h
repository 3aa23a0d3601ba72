#pragma once

#include "game/tables/ShopTables.h"

#include <string_view>
#include <vector>

/// A banner for another of our games, from the remote configuration, in the shape of the shop's banner table.
struct OneLinkData : Kestovan::InhouseBannerData {
    /// The banners to show, by ascending order. A text that is not a JSON array of rows has none.
    static std::vector<OneLinkData> Parse(std::string_view text);
    /// Those of the remote configuration.
    static std::vector<OneLinkData> Read();
    /// Whether to leave the player in peace about these: there are some, and each one's gems have been paid.
    static bool AllRewarded(const std::vector<OneLinkData>& rows);

    /// Its gems have been paid.
    bool IsRewarded() const;
    bool HasWebLink() const { return onelink_url.starts_with("https://") || onelink_url.starts_with("http://"); }
};

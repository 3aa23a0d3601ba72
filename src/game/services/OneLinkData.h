#pragma once

#include <string>
#include <string_view>
#include <vector>

/// A banner for another of our games, from the remote configuration.
struct OneLinkData {
    /// Sorts the banners, and names this one in the record of rewards.
    int order = 0;
    std::string onelink_url;
    /// Sprites of the OneLink atlas.
    std::string banner_resource;
    std::string banner_resource_small;
    int reward_gem_count = 0;
    /// Only 1 shows the banner.
    int display_aos = 0;
    int display_ios = 0;

    /// The banners to show, by ascending order. A text that is not a JSON array of rows has none.
    static std::vector<OneLinkData> Parse(std::string_view text);
    /// Those of the remote configuration.
    static std::vector<OneLinkData> Read();
    /// Whether to leave the player in peace about these: there are some, and each one's order occurs somewhere in the
    /// record (so 12 also covers 1 and 2).
    static bool AllCountAsRewarded(const std::vector<OneLinkData>& rows);

    /// Its gems have been paid.
    bool IsRewarded() const;
    bool HasWebLink() const { return onelink_url.starts_with("https://") || onelink_url.starts_with("http://"); }
};

#pragma once

#include "engine/base/Ref.h"

#include <vector>

class HistoryData;

namespace Kestovan {
struct HistoryConditionData;
struct HistoryListData;
} // namespace Kestovan

/// The story scenes as the history book arranges them: a page (`main_category`) has sections (`sub_category`), and a
/// section has groups of numbered scenes.
namespace HistoryBook {

using Scenes = std::vector<const Kestovan::HistoryConditionData*>;

/// In place of a section or a group: the whole of what holds it.
constexpr int Whole = -1;

/// How far a page has been filled.
struct Tally {
    int unlocked = 0;
    int total = 0;
    bool hasReward = false;

    float Share() const { return total == 0 ? 0 : static_cast<float>(unlocked) / static_cast<float>(total); }
};

/// The player's record of a scene; nothing while it is locked.
Shared<HistoryData> Entry(int historyIdx);
Tally TallyOf(int page);

/// In table order.
Scenes ScenesOf(int page, int section = Whole, int group = Whole);
/// The first scene for each value of that column.
Scenes FirstOfEach(const Scenes& scenes, int Kestovan::HistoryConditionData::* column);
Maybe<const Kestovan::HistoryListData> Heading(int page, int section = Whole, int group = Whole);
/// The first heading that names a section, or a page with `section` Whole, whatever group it gives.
Maybe<const Kestovan::HistoryListData> FirstHeading(int page, int section);

} // namespace HistoryBook

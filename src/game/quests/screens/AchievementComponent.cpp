/*
 * Fills one tab of achievement cells and keeps them current. `Init` empties the tab and builds it
 * from the lists of `AchievementSystem`: the daily tab sorts its missions by progress and sets the
 * one for claiming the others apart, while the other tab sorts by type and spreads its cells over
 * numbered groups. Both paths collect their cells in `itemList`, which `Refresh` walks to redraw
 * them without sorting again. `Update` rewrites the daily tab's remaining time.
 */
#include "game/quests/screens/AchievementComponent.h"

#include "engine/base/DateTime.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/widgets/ScrollView.h"
#include "game/core/GameRoot.h"
#include "game/core/TimeSystem.h"
#include "game/quests/AchievementModel.h"
#include "game/quests/AchievementSystem.h"
#include "game/quests/screens/ItemAchievement.h"
#include "game/tables/LocalizeExtention.h"
#include "game/tables/QuestTables.h"
#include "game/tables/Tables.h"
#include "game/userdata/UserDataSystem.h"

#include <algorithm>

using Kestovan::Tables;

REGISTER_COMPONENT(AchievementComponent)

namespace {

const AchievementSystem& Achievements() {
    return *GameRoot::Instance().AchievementSystem;
}

int DailyMax() {
    return DefineValue("achievement_daily_max");
}

/// The nearest to its target first, and the claimed ones last.
bool DailyComesFirst(const Shared<AchievementModel>& one, const Shared<AchievementModel>& other) {
    const bool isClaimed = AchievementSystem::IsClear(one->idx, 1);
    if (isClaimed != AchievementSystem::IsClear(other->idx, 1))
        return !isClaimed;
    // Missions with equal progress compare as equal, and the stable sort leaves them in the order
    // of the list.
    return isClaimed ? one->idx < other->idx : one->GetProgressAmount() > other->GetProgressAmount();
}

// A type without a row sorts as 0.
int OrderOfType(const Shared<AchievementModel>& model) {
    const auto kind = Tables::GetTable<Kestovan::AchievementType>()->GetData(static_cast<int>(model->type));
    return kind ? kind->order : 0;
}

} // namespace

void AchievementComponent::Init() {
    Clear();
    if (IsDaily())
        DailyInit();
    else
        AchievInit();
    content->GetComponentInParents<ScrollView>()->SetVerticalPosition(1);
}

void AchievementComponent::Clear() {
    content->DestroyChildren();
    // This also lets go of `dailyItem`, which `DailyInit` puts back.
    itemList.clear();
}

void AchievementComponent::AddCell(const Ref<Node>& parent, const Shared<AchievementModel>& model) {
    itemList.push_back(item.Make(parent));
    itemList.back()->Init(model);
}

void AchievementComponent::DailyInit() {
    // A copy, because the cut and the sort below must not reach the system's own list.
    auto missions = Achievements().dailyList;
    // The mission for claiming the others stands right behind the ordinary ones. With a maximum of
    // 5 those are entries 0 to 4 and this is entry 5, so the list needs at least 6. It has to be
    // read before the resize cuts it off.
    dailyItem->Init(missions.at(DailyMax()));
    itemList.push_back(dailyItem);

    missions.resize(DailyMax());
    std::ranges::stable_sort(missions, DailyComesFirst);
    for (const auto& mission : missions)
        AddCell(content, mission);
    ShowClaimedCount();
}

void AchievementComponent::AchievInit() {
    auto models = Achievements().achievList;
    std::ranges::stable_sort(models, {}, OrderOfType);

    std::vector<Ref<ItemAchievementGroup>> groupList;
    for (const auto& model : models) {
        const int number = model->Step(1).type_group;
        // Group numbers start at 1, and gaps are filled on the way: if the first model belongs to
        // group 3, groups 1, 2 and 3 are made in that order, and its cell goes into
        // `groupList[2]`.
        while (Count(groupList) < number) {
            groupList.push_back(group.Make(content));
            groupList.back()->Init(Count(groupList));
        }
        AddCell(&groupList.at(number - 1)->GetNode(), model);
    }
}

void AchievementComponent::Refresh() const {
    for (const Ref<ItemAchievement>& cell : itemList)
        cell->Refresh();
    if (IsDaily())
        ShowClaimedCount();
}

void AchievementComponent::ShowClaimedCount() const {
    // The mission for claiming the others is itself recorded in `ClearDaily` and must not count
    // towards its own goal.
    const auto claimed = std::ranges::count_if(MainData().ClearDaily, [](int idx) {
        const auto row = Tables::GetTable<Kestovan::Achievement>()->GetData(idx, 1);
        return row && row->achievement_type != static_cast<int>(EAchievementType::DailyClear);
    });
    dailyCountText->SetText(std::to_string(std::min(static_cast<int>(claimed), DailyMax())));
    dailyMaxText->SetText(Tr("str_achievement_max", DailyMax()));
}

void AchievementComponent::Update() {
    if (!IsDaily())
        return;
    const DateTime now = TimeSystem::GetCurTime();
    // The day ends at the next midnight of the game's clock: at 21:30, 2 hours and 30 minutes are
    // left.
    const TimeSpan left = now.Date().AddDays(1) - now;
    // The minutes' text ends in a blank for the seconds that follow it elsewhere; here nothing follows.
    std::string span = Tr("str_outgame_hour", left.Hours()) + Tr("str_outgame_min", left.Minutes());
    // If nothing but blanks were found, the search would give `npos`, and adding 1 wraps to 0,
    // which empties the string.
    span.erase(span.find_last_not_of(' ') + 1);
    remainTimeText->SetText(Tr("str_remaining_time", span));
}

// A visit to the island.

#include "drive/Session.h"
#include "drive/Target.h"
#include "drive/autoplay/Hand.h"
#include "drive/autoplay/Player.h"
#include "engine/base/Ref.h"
#include "engine/scene/Node.h"
#include "game/core/GameRoot.h"
#include "game/events/monument/EventMonumentModel.h"
#include "game/island/MonumentManager.h"
#include "game/island/MonumentModel.h"
#include "game/island/OutGameSystem.h"
#include "game/island/scene/OutGameIsland.h"
#include "game/island/scene/OutGameMonument.h"
#include "game/island/scene/OutGameSector.h"
#include "game/island/screens/OutGameMonumentBuildable.h"
#include "game/island/screens/OutGameSectorButton.h"
#include "game/tables/IslandTables.h"
#include "game/tables/StageTables.h"
#include "game/ui/UISystem.h"
#include "game/userdata/UserDataSystem.h"

namespace Drive {

namespace {

using Kestovan::Tables;

/// For a celebration to start, or the coins to land.
constexpr double SettleSeconds = 1.5;
constexpr double CloudSeconds = 4;
/// The share of its coins that it will give for a level of the house.
constexpr int HouseBudgetDivisor = 2;

// Dereferences the island without a check, so call it only while the island is loaded.
OutGameIsland& Island() {
    return *GameRoot::Instance().OutGameSystem->Island();
}

/// Waits until nothing more pops up.
void Settle(Player& player, double seconds = SettleSeconds) {
    // Each look at the screen comes after a full rest. The loop ends only when a rest has passed
    // and AnswerScreen finds nothing, so a popup that opens late, or one that follows another, is
    // still caught.
    for (player.hand.Rest(seconds); AnswerScreen(player); player.hand.Rest(seconds))
        ClearScreen(player);
}

bool TapMonument(Player& player, const MonumentModel& model) {
    return player.hand.TapInWorld(Below(&Island().GetMonument(model.id)->GetNode(), "tap"));
}

void Build(Player& player) {
    // Walks a copy of the set, because the taps below can change BuildableMonument while the loop
    // runs.
    for (const int id : std::set<int>(MainData().BuildableMonument)) {
        // The first monument has no marker. An event monument's card opens its own popup.
        const Ref<OutGameMonument> plot = Island().GetMonument(id);
        const Ref<Node> button = plot->monumentBuildable ? Below(&plot->monumentBuildable->GetNode(), "btn")
                                                         : Below(&plot->GetNode(), "tap");
        const bool isEvent = Monuments().GetMonumentModel(id).As<EventMonumentModel>() != nullptr;
        // If either tap fails, the plot is left for a later pass. ClearScreen runs first, so that
        // a half-opened popup does not cover the next plot.
        if (!player.hand.TapInWorld(button) ||
            !player.hand.Tap(Target(isEvent ? "PopupEventMonument/getBtn" : "PopupMonument/getBtn"))) {
            ClearScreen(player);
            continue;
        }
        player.timesheet.Achieve(fmt::format("builds monument {}", id));
        Settle(player, CloudSeconds);
    }
}

// The button takes what it can in one tap. The loop then visits the monuments whose reward is
// still complete, one by one.
void Collect(Player& player) {
    if (player.hand.TapNow(Target("HudOutGameBottom/getMonumentRewardAllBtn").Find()))
        Settle(player);
    for (const auto& model : Monuments().monumentModelList)
        if (model->isRewardComplete() && TapMonument(player, *model))
            player.timesheet.Achieve(fmt::format("collects from {}", model->id));
    Settle(player);
}

/// The house when it is cheap, or else the monument whose next level pays for itself soonest.
const MonumentModel* NextUpgrade() {
    const MonumentModel* best = nullptr;
    // Cost as a multiple of the reward, times the time that one reward takes. A cost of 600 for a
    // reward of 200 with a produce time of 30 gives 3 * 30 = 90, and the lowest figure wins.
    const auto payback = [](const MonumentModel& model) {
        return model.calcCostValue.ShareOf(model.calcRewardValue) * model.calcProduceTime;
    };
    for (const auto& model : Monuments().monumentModelList) {
        if (!model->isOn || !model->CheckUpgrade())
            continue;
        if (model->IsBuiltBasic() && (!best || payback(*model) < payback(*best)))
            best = model.get();
        // The house does not compete on payback. It is returned at once when twice its cost is
        // covered: a level at 400 needs 800 coins in hand. Otherwise the search goes on.
        if (model->id == MonumentModel::ceoHouseID &&
            model->calcCostValue * HouseBudgetDivisor <= MainData().KorvatCoin.Get())
            return model.get();
    }
    // Null when nothing qualifies, which is what ends the upgrade loop in DoIslandRound.
    return best;
}

/// Buys levels of it for as long as they are cheap, since each change of monument takes time.
bool Upgrade(Player& player, const MonumentModel& model) {
    constexpr int CheapDivisor = 10;
    const int before = model.level.Get();
    // Collecting and opening the popup use the same tap target, so a finished reward is taken
    // first and a second tap then opens the popup.
    if (model.isRewardComplete() && TapMonument(player, model))
        Settle(player);
    if (!TapMonument(player, model))
        return false;
    const std::string popup = model.IsBuiltBasic() ? "PopupMonument" : "PopupCeoHouse";
    // Buys one level per pass. With 50,000 coins, a next level at 5,000 is bought without further
    // thought, while one at 5,001 is bought only if NextUpgrade still picks this same monument.
    while (player.hand.Tap(Target(popup + "/upgradeBtn"))) {
        player.timesheet.Achieve(fmt::format("raises monument {} to {}", model.id, model.level.Get()));
        BackTo(player, popup);
        const bool isCheap = model.CheckUpgrade() && model.calcCostValue * CheapDivisor <= MainData().KorvatCoin.Get();
        if (!isCheap && NextUpgrade() != &model)
            break;
    }
    ClearScreen(player);
    // A tap that went through does not prove that a level was gained, so the level itself decides.
    // False counts as a miss in DoIslandRound.
    return model.level.Get() > before;
}

void OpenSectors(Player& player) {
    for (const Kestovan::IslandSectorData& row : Tables::GetTable<Kestovan::IslandSector>()->DataList()) {
        const Ref<OutGameSector> sector = Island().GetSector(row.sector);
        // Passes over sectors that are already available and those without a condition or a
        // floating button to tap.
        if (sector->available || !sector->condition || !sector->floatingUI)
            continue;
        if (!player.hand.TapInWorld(Below(Below(&sector->floatingUI->GetNode(), "unlockObj"), "openBtn")))
            continue;
        player.timesheet.Achieve(fmt::format("opens sector {}", row.sector));
        Settle(player, CloudSeconds);
    }
}

// A city counts when its sector has been opened, it is not the current city and it has not been
// cleared.
bool IsAnyCityOpen() {
    return std::ranges::any_of(
        Tables::GetTable<Kestovan::CityList>()->DataList(), [](const Kestovan::CityListData& city) {
            return MainData().IslandOpenedSector.contains(city.sector) && city.idx != MainData().CityIdx &&
                   std::ranges::count(MainData().ClearCityIdx, city.idx) == 0;
        });
}

} // namespace

void DoIslandRound(Player& player) {
    constexpr int MostUpgradeStops = 8;
    Settle(player);
    Build(player);
    Collect(player);
    // A story may have come between the first try and its popup.
    Build(player);
    // Misses add up over the whole round and are not reset by a success, so the second one ends it
    // even with stops left. Nothing happens between the two calls of NextUpgrade, so the one that
    // is dereferenced is not null.
    for (int stop = 0, misses = 0; stop < MostUpgradeStops && misses < 2 && NextUpgrade(); ++stop)
        misses += Upgrade(player, *NextUpgrade()) ? 0 : 1;
    Settle(player);
    OpenSectors(player);
}

// False means only that no city can be chosen, and nothing has been tapped then. Once the taps
// begin the result is true even if one fails, so the caller must not take it as proof of having
// left.
bool LeaveIsland(Player& player) {
    const bool needsCity = MainData().StageClearFlag.Get();
    if (needsCity && !IsAnyCityOpen())
        return false;
    if (player.hand.Tap(Target("HudOutGameBottom/worldMapBtn")) && needsCity &&
        player.hand.Tap(Target("PopupStageSelect/content/stageBtn")))
        player.hand.Tap(Target("subPopupBtn"));
    player.hand.Rest(SettleSeconds);
    return true;
}

} // namespace Drive

// Hiring and levelling Lumpets.

#include "drive/Target.h"
#include "drive/autoplay/Hand.h"
#include "drive/autoplay/Player.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Node.h"
#include "game/core/GameRoot.h"
#include "game/core/ProjectUtility.h"
#include "game/island/OutGameSystem.h"
#include "game/lumpets/LumpetDraw.h"
#include "game/lumpets/LumpetRoster.h"
#include "game/lumpets/screens/ItemLumpetInventoryList.h"
#include "game/tables/LumpetTables.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/LumpetData.h"
#include "game/userdata/records/LumpetShopData.h"

namespace Drive {

namespace {

using Kestovan::Tables;

constexpr double PopupSeconds = 0.6;
/// It gives no more than this share of its rice for a level, as new faces do more.
constexpr int LevelBudgetDivisor = 4;

int GradeOf(int lumpet) {
    return Tables::GetTable<Kestovan::LumpetBasic>()->GetData(lumpet)->lumpet_grade;
}

// Finds the cell by the Lumpet it shows and not by its position in the list. False when no cell
// shows that Lumpet or the button cannot be tapped.
bool TapInCell(Hand& hand, const LumpetData& lumpet, std::string_view button) {
    for (const Ref<Node>& node : Target("PopupLumpetInventory/ItemLumpetInventoryList").FindAll())
        if (const auto cell = node->GetComponent<ItemLumpetInventoryList>(); cell && cell->lumpetId == lumpet.LumpetIdx)
            return hand.Tap(Below(node, button));
    return false;
}

/// The roster's Lumpet with the lowest `measure`.
Shared<LumpetData> Least(const std::function<int(const LumpetData&)>& measure) {
    // The result of the search is dereferenced directly, so the roster must not be empty. Among
    // equals the first in the roster wins.
    return *std::ranges::min_element(MainData().LumpetData, {}, [&](const auto& lumpet) { return measure(*lumpet); });
}

/// The place of the best offer that it can pay for.
std::optional<int> BestOffer() {
    const auto& offers = MainData().LumpetShopData->slot;
    std::optional<int> best;
    for (int place = 0; place < Count(offers); ++place) {
        const auto price = Tables::GetTable<Kestovan::ShopLumpet>()->GetData(offers[place]);
        // Skips offers without a price row, Lumpets already in the roster and prices out of reach.
        // The comparison of grades is strict, so of two equal offers the earlier place is kept.
        if (price && !MainData().FindLumpet(offers[place]) &&
            ProjectUtility::CheckCost(price->cost_type, price->cost_id, price->cost_value) &&
            (!best || GradeOf(offers[place]) > GradeOf(offers[*best])))
            best = place;
    }
    return best;
}

/// Frees a slot for a Lumpet of that grade, unless there is one free or nobody is worse.
bool MakeRoom(Player& player, int grade) {
    // A reference, so the count at the end sees the roster after the dismissal, while `held` keeps
    // the number from before.
    const auto& roster = MainData().LumpetData;
    const int held = Count(roster);
    if (held < GameRoot::Instance().OutGameSystem->lumpetInventoryManager.GetUsableSlotCount())
        return true;
    const Shared<LumpetData> worst = Least([](const LumpetData& lumpet) { return GradeOf(lumpet.LumpetIdx); });
    // The newcomer must be strictly better: a grade 3 offer can push out a grade 2 Lumpet, but not
    // another grade 3.
    if (GradeOf(worst->LumpetIdx) >= grade || !ProjectUtility::GetLumpetFireFee().IsAffordable())
        return false;
    Hand& hand = player.hand;
    if (hand.Tap(Target("invenTab")) && TapInCell(hand, *worst, "binBtn") && TapInCell(hand, *worst, "fireBtn"))
        player.timesheet.Note("dismisses a Lumpet");
    return Count(roster) < held;
}

void Hire(Player& player) {
    // The offer is chosen afresh after each hire, since paying and filling a slot change what is
    // possible. The first failure ends the loop, so an offer that cannot be taken is not tried
    // again and again.
    for (std::optional<int> place = BestOffer(); place; place = BestOffer()) {
        // Copied before the taps, so that the check for success looks for the Lumpet that was on
        // offer even if the slot changes.
        const int lumpet = MainData().LumpetShopData->slot[*place];
        if (!MakeRoom(player, GradeOf(lumpet)) || !player.hand.Tap(Target("shopTab")) ||
            !player.hand.Tap(Target(fmt::format("offer{}/hireBtn", *place))) || !MainData().FindLumpet(lumpet))
            return;
        player.timesheet.Achieve(fmt::format("hires Lumpet {}", lumpet));
        BackTo(player, "PopupLumpetInventory");
    }
}

int LevelCost(const LumpetData& lumpet) {
    // At the top level the cost becomes the largest int. That puts the Lumpet last in Least, and
    // no budget can cover it, so no price is looked up for a level past the maximum.
    const bool isTop =
        lumpet.LumpetLv >= Tables::GetTable<Kestovan::LumpetBasic>()->GetData(lumpet.LumpetIdx)->max_level;
    return isTop ? std::numeric_limits<int>::max()
                 : ProjectUtility::GetLumpetLevelCost(GradeOf(lumpet.LumpetIdx), lumpet.LumpetLv)->value;
}

void Level(Player& player) {
    if (!player.hand.Tap(Target("invenTab")))
        return;
    while (true) {
        const LumpetData& lumpet = *Least(LevelCost);
        const int before = lumpet.LumpetLv;
        // With 1,000 rice a level may cost up to 250. Least gives the cheapest one, so if that is
        // too dear, so are the rest. `lumpet` refers to the live record, so an unchanged level
        // after the tap means that nothing was bought, and going on would loop without end.
        if (LevelCost(lumpet) > MainData().Rice.Get() / LevelBudgetDivisor ||
            !TapInCell(player.hand, lumpet, "upgradeBtn") || lumpet.LumpetLv == before)
            return;
        player.timesheet.Achieve(fmt::format("raises Lumpet {} to {}", lumpet.LumpetIdx, lumpet.LumpetLv));
        BackTo(player, "PopupLumpetInventory");
    }
}

} // namespace

void SpendRice(Player& player) {
    Hand& hand = player.hand;
    if (MainData().Rice.Get() <= 0 || !hand.Tap(Target("lumpetBtn")) ||
        !hand.Tap(Target("PopupLumpetInventory/shopTab")))
        return;
    hand.Rest(PopupSeconds);
    // Hiring has first call on the rice, then the shop, and levels get what is left.
    Hire(player);
    // The shop tab is tapped again because MakeRoom may have left the inventory tab open.
    if (LumpetDraw::CanUpgradeShop() && hand.Tap(Target("shopTab")) && hand.Tap(Target("shopComponent/upgradeBtn"))) {
        player.timesheet.Achieve("raises the Lumpet shop");
        BackTo(player, "PopupLumpetInventory");
    }
    Level(player);
    ClearScreen(player);
}

} // namespace Drive

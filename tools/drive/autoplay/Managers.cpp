// Getting managers, and putting them to work.

#include "drive/Session.h"
#include "drive/Target.h"
#include "drive/autoplay/Hand.h"
#include "drive/autoplay/Player.h"
#include "drive/autoplay/Staffing.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Node.h"
#include "game/core/Config.h"
#include "game/core/ProjectUtility.h"
#include "game/managers/ManagerUtility.h"
#include "game/managers/cards/ItemCardInventory.h"
#include "game/managers/cards/ManagerCards.h"
#include "game/quests/QuestKind.h"
#include "game/stage/StageLookups.h"
#include "game/stage/facilities/InGameFacilityBase.h"
#include "game/stage/screens/InGameFacilityUI.h"
#include "game/tables/ShopExtentions.h"
#include "game/tables/ShopTables.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/ItemData.h"
#include "game/userdata/records/ManagerData.h"

namespace Drive {

namespace {

using Config::ContentsOpenType;
using ProjectUtility::ContentsOpenCheck;

// Shared by the three chores below, each of which keeps its own time under its own name in
// IsTimeFor.
constexpr double SecondsBetweenThoughts = 10;
constexpr double PopupSeconds = 0.6;
/// It keeps the price of so many packs for a quest that asks for cards.
constexpr int PacksInReserve = 3;

// The lookup runs again as the list is scrolled, and nullptr means that the card is not in view
// yet. Cells are reused, so a card must be active as well as carry the right manager.
bool TapCard(Hand& hand, const Target& list, int manager) {
    hand.Rest(PopupSeconds);
    return hand.TapInList(list, [&]() -> Ref<Node> {
        if (const Ref<Node> cells = list.Find())
            for (const Ref<ItemCardInventory>& card : cells->GetComponentsInChildren<ItemCardInventory>())
                if (card->IsActive() && card->ManagerIdx() == manager)
                    return &card->GetNode();
        return nullptr;
    });
}

// Opens the facility's popup from its first seat, picks the manager and applies the change. A
// false return can leave the popup open, since the screen is cleared only after success.
bool Make(Player& player, const SeatMove& move) {
    Hand& hand = player.hand;
    const bool isSeated = ProjectUtility::IsEquipManager(move.manager, -1);
    const Ref<InGameFacilityBase> facility = FacilityOnStage(move.facility);
    if (!facility->GetFacilityUI() || !hand.TapInWorld(Below(&facility->GetFacilityUI()->GetNode(), "seat1")))
        return false;
    // Selects the card, then taps a button for it. A manager who already sits somewhere goes
    // through this twice: first to be taken off the old seat, then to be put on the new one.
    const auto choose = [&](const char* button) {
        return TapCard(hand, "PopupManagerSituate/haveScrollRect", move.manager) && hand.Tap(Target(button));
    };
    if ((isSeated && !choose("haveScrollRect/btnUnEquip")) || !choose("haveScrollRect/btnEquip"))
        return false;
    // The seat is asked for only while SelectDim is showing. Seats count from 0 in a SeatMove and
    // from 1 in the node names, so seat 0 is tapped as seat1.
    if (Target("PopupManagerSituate/SelectDim").Find() &&
        !hand.Tap(Target(fmt::format("PopupManagerSituate/seat{}/btn", move.seat + 1))))
        return false;
    if (!hand.Tap(Target("PopupManagerSituate/ApplyBtn")))
        return false;
    player.timesheet.Achieve(fmt::format("seats {} on {}", move.manager, move.facility));
    ClearScreen(player);
    // The camera takes no taps while it moves to the facility.
    hand.Rest(PopupSeconds);
    return true;
}

/// The cheapest level that can be paid for.
std::optional<int> ManagerToLevel() {
    std::optional<int> best;
    int bestCost = std::numeric_limits<int>::max();
    for (const auto& manager : CurMode().ManagerData) {
        if (!ProjectUtility::IsPossibleLevelupManager(manager->ManagerIdx))
            continue;
        // The strict comparison keeps the first of several managers with the same cost.
        if (const int cost = ManagerCards::UpgradeRow(manager->ManagerIdx, manager->ManagerLv)->upgrade_cost;
            cost < bestCost) {
            bestCost = cost;
            best = manager->ManagerIdx;
        }
    }
    return best;
}

bool WantsCards() {
    using enum QuestKind::Value;
    return std::ranges::any_of(std::array{PacksOpened, CardsGained, ManagerLevelUps, ManagersAtLevel}, HasOpenQuest);
}

/// Its place among the packs that are for sale: one that it has a ticket for, or else the cheapest.
std::optional<int> PackToOpen() {
    // The place returned is an index into this list after the packs without a gem price are taken
    // out. OpenPack uses it as the index of OneBtn, so the filter and the buttons on screen have
    // to agree.
    auto packs = Kestovan::ShopCardpackExtention::GetListByGameType();
    std::erase_if(packs, [](const Kestovan::ShopCardpackData* pack) { return pack->gem_price <= 0; });
    std::optional<int> cheapest;
    for (int place = 0; place < Count(packs); ++place) {
        // A pack with enough tickets is returned at once, in list order, before any price in gems
        // is considered.
        if (const auto tickets = CurMode().FindItem(packs[place]->price_idx);
            tickets && tickets->Count >= packs[place]->price_value)
            return place;
        if (!cheapest || packs[place]->gem_price < packs[*cheapest]->gem_price)
            cheapest = place;
    }
    // With the cheapest pack at 100 gems, an open card quest lets it buy from 100 gems on. Without
    // one it needs 400, the price of this pack and of three in reserve.
    const int wanted = WantsCards() ? 1 : 1 + PacksInReserve;
    return cheapest && UserData().Cash.Get() >= wanted * packs[*cheapest]->gem_price ? cheapest : std::nullopt;
}

} // namespace

bool SeatManager(Player& player) {
    if (!player.IsTimeFor("seating", SecondsBetweenThoughts))
        return false;
    const std::vector<SeatMove> moves = BestSeatMoves();
    // The moves belong together, as the second fills the seat that the first one emptied, so a
    // failed move stops the rest. The result is still true, because the screen has been used, and
    // the next try waits for the full interval.
    for (const SeatMove& move : moves)
        if (!Make(player, move))
            return true;
    // One change often calls for another.
    if (!moves.empty())
        player.lastDone.erase("seating");
    return !moves.empty();
}

bool LevelManager(Player& player) {
    // The check for the feature comes first, so the timer does not start while levelling is still
    // locked.
    if (!ContentsOpenCheck(ContentsOpenType::manager_upgrade) || !player.IsTimeFor("levelling", SecondsBetweenThoughts))
        return false;
    const std::optional<int> manager = ManagerToLevel();
    if (!manager || !player.hand.Tap(Target("HUDBottom/InvenBtn")))
        return false;
    if (TapCard(player.hand, "PopupManagerInventory/scrollRect", *manager) &&
        player.hand.Tap(Target("PopupManagerUpgrade/UpgradeBtn")))
        player.timesheet.Achieve(
            fmt::format("levels manager {} to {}", *manager, ManagerCards::Owned(*manager)->ManagerLv + 1));
    return true;
}

bool OpenPack(Player& player) {
    if (!ContentsOpenCheck(ContentsOpenType::shop) || !player.IsTimeFor("packs", SecondsBetweenThoughts))
        return false;
    Hand& hand = player.hand;
    // Asks for a pack before touching the shop, so it is not opened for nothing.
    if (!PackToOpen() || !hand.Tap(Target("HUDBottom/ShopBtn")) || !hand.Tap(Target("PopupShop/cardTab")))
        return false;
    // Chosen again after each pack, since gems, tickets and open quests may all have changed.
    for (std::optional<int> place = PackToOpen(); place; place = PackToOpen()) {
        if (!hand.Tap(Target(fmt::format("PopupShop/OneBtn[{}]", *place))))
            break;
        player.timesheet.Achieve("opens a pack");
        hand.Rest(PopupSeconds);
        BackTo(player, "PopupShop");
    }
    return true;
}

} // namespace Drive

// What a climber does with what the tower pays: tower coins go to the shop, for tickets when it is short of them, rice
// when its team is too weak and capsules otherwise, and tickets that are left at the end of a run win three-star
// stages again at once for their coins.

#include "drive/Failure.h"
#include "drive/Script.h"
#include "drive/Target.h"
#include "drive/TutorialPlayer.h"
#include "drive/autoplay/Hand.h"
#include "drive/autoplay/Player.h"
#include "engine/base/BigInt.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Node.h"
#include "game/core/Config.h"
#include "game/core/GameRoot.h"
#include "game/core/Loading.h"
#include "game/core/ProjectUtility.h"
#include "game/tables/Tables.h"
#include "game/tables/TowerTables.h"
#include "game/tower/economy/PopupTowerGachaReward.h"
#include "game/tower/economy/PopupTowerShop.h"
#include "game/tower/lobby/PopupTowerLumpetSelect.h"
#include "game/tower/lobby/PopupTowerStageSelect.h"
#include "game/tower/lobby/TowerLobby.h"
#include "game/tutorial/TutorialSystem.h"
#include "game/ui/UIBase.h"
#include "game/ui/UISystem.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/TowerData.h"

#include <algorithm>
#include <optional>

namespace Drive {

namespace {

using Config::CurrencyID;
using Config::RewardType;
using Kestovan::TowerShopData;
using Kestovan::TowerStageData;

// The basic pause of the drive's hand. Waits for a popup poll at a quarter of it, so 40 polls of
// 0.1 seconds give a popup 4 seconds to come or go.
constexpr double GlanceSeconds = 0.4;
/// For a capsule to spring open on what it held.
constexpr double CapsuleSeconds = 1.5;
/// Short of tickets: fewer than a won stage and a lost one take.
constexpr int FewTickets = 2;
/// More than any one visit needs; a shop that keeps selling would be a fault.
constexpr int MostPurchases = 12;
// Bounds the loops that follow a lesson or spend tickets, so that a screen that never changes
// cannot hold the drive for good.
constexpr int MostSteps = 400;

/// What this run of the drive has spent and won, for a script to check.
struct Tally {
    // Adds up the prices in the rows bought, not the change in the balance.
    int coinsSpent = 0;
    int purchases = 0;
    // Capsules that were seen to open. Each is also one of the purchases.
    int capsules = 0;
    // Counts the win that a lesson makes as well as those of SpendSpareTickets.
    int quickWins = 0;
    /// The coins held when the shop was last left: it goes in again for new coins, or a new week.
    BigInt coinsAtLastVisit = -1;
};

// One tally for the whole process. Nothing sets it back, so the totals run on over every climb and
// visit.
Tally tally;

// The record is dereferenced without a check, so user data has to be loaded before anything here
// runs.
TowerData& Tower() {
    return *UserData().towerData;
}

// Gives an empty string when no popup is open, so callers can compare names without a null check.
std::string TopName() {
    const Ref<Kestovan::UIBase> popup = Screens().GetOpenPopupLastUI();
    return popup ? std::string(popup->GetNode().Name()) : "";
}

// An idx of 0 matches any index of that type, which is how tickets and capsules are asked for.
// Currencies need their own idx, or rice could not be told from other money.
bool IsReward(const TowerShopData& row, int type, int idx = 0) {
    return row.reward_type == type && (idx == 0 || row.reward_idx == idx);
}

// A negative limit means no limit. Otherwise purchases are looked up by the row's order, with 0
// when there are none: a limit of 3 with 2 bought leaves 1 and is on sale, with 3 bought it leaves
// 0 and is sold out.
bool IsSoldOut(const TowerShopData& row) {
    return row.limit >= 0 && row.limit - Tower().buyData.ValueOr(row.order, 0) < 1;
}

// Rows priced in anything but tower coins are passed over, even when they could be paid for.
// Holding exactly the price is enough.
bool CanBuy(const TowerShopData& row) {
    return row.cost_type == RewardType::Currency && row.cost_idx == CurrencyID::TowerCoin && !IsSoldOut(row) &&
           Tower().towerCoin.Get() >= BigInt(row.cost_value);
}

// Reads the table and not the popup, so VisitTowerShop can tell whether a visit is worth it before
// the shop is open.
std::vector<const TowerShopData*> OnSale() {
    return Kestovan::Tables::GetTable<Kestovan::TowerShop>()->Where(&TowerShopData::group_id, Tower().curShopGroup);
}

/// What it buys next, of what is on sale: tickets when it is short and has stages to fight, rice when its team is too
/// weak, and otherwise the dearest capsule that it can pay for. Nothing when none of those is to be had.
const TowerShopData* Choose(const std::vector<const TowerShopData*>& goods, bool wantsTickets, bool wantsRice) {
    // The dearest affordable row that fits. The comparison is strict, so of equal prices the first
    // listed stays: with 50 coins and rows at 30, 50, 50 and 80, it is the first of the two at 50.
    const auto first = [&](auto wanted) -> const TowerShopData* {
        const TowerShopData* best = nullptr;
        for (const TowerShopData* row : goods)
            if (wanted(*row) && CanBuy(*row) && (!best || row->cost_value > best->cost_value))
                best = row;
        return best;
    };
    // A want that cannot be met does not end the choice: with no ticket row affordable, it goes on
    // to rice and then to capsules.
    if (wantsTickets && Tower().ticketCount.Get() < FewTickets)
        if (const auto tickets =
                first([](const TowerShopData& row) { return IsReward(row, RewardType::MiniGameTicket); }))
            return tickets;
    if (wantsRice)
        if (const auto rice = first(
                [](const TowerShopData& row) { return IsReward(row, RewardType::Currency, CurrencyID::KorvatRice); }))
            return rice;
    return first([](const TowerShopData& row) { return IsReward(row, RewardType::MiniGameGacha); });
}

// The dot counts as shown only while the target can be found on the lobby popup.
bool IsShopDotShown() {
    return Target("PopupTowerMain/shopBtn/shopDot").Find() != nullptr;
}

std::string Describe(int type, int idx, const BigInt& count) {
    return fmt::format("{} {}", ProjectUtility::GetRewardString(type, idx),
                       PopupTowerGachaReward::CountText(type, count));
}

/// Sees a bought capsule open, says what it held and closes it.
void OpenCapsule(Player& player) {
    Hand& hand = player.hand;
    // The popup may come some moments after the purchase, so this polls for it and stops as soon
    // as it is on top.
    for (int step = 0; step < 40 && TopName() != "PopupTowerGachaReward"; ++step)
        hand.Rest(GlanceSeconds / 4);
    // The loop above also ends when its time runs out, so the popup is checked again, both that it
    // exists and that it is on top.
    const auto popup = Screens().GetUI<PopupTowerGachaReward>();
    if (!popup || TopName() != "PopupTowerGachaReward")
        Fail("a capsule was bought and did not open");
    hand.Rest(CapsuleSeconds);
    // Read while the popup is still open, since the lines below close it.
    const std::string drawn = Describe(popup->RewardType(), popup->RewardIdx(), popup->RewardCount());
    ++tally.capsules;
    fmt::print("tower capsule: {}\n", drawn);
    player.timesheet.Note("draws " + drawn);
    if (!hand.Tap(Target("PopupTowerGachaReward/closeBtn")))
        hand.Back();
    // Waits until the capsule is gone, so that the shop can be tapped again for the next purchase.
    for (int step = 0; step < 40 && TopName() == "PopupTowerGachaReward"; ++step)
        hand.Rest(GlanceSeconds / 4);
}

/// The three-star stage whose quick win pays the most, the highest of those that pay alike.
const TowerStageData* BestQuickWin() {
    // A stage qualifies when its clear entry counts at least as many conditions as the row asks
    // for. Rows without conditions are left out, and so is idx 0. Equal pay replaces the earlier
    // pick, so the later row in the table wins a tie.
    const TowerStageData* best = nullptr;
    // The three reward lists run in parallel. Only tower coins are added up: a row that pays 30
    // tower coins and some rice counts as 30. A shorter idx or value list would make at() throw.
    const auto pays = [](const TowerStageData& row) {
        int coins = 0;
        for (size_t i = 0; i < row.reward_type.size(); ++i)
            if (row.reward_type[i] == RewardType::Currency && row.reward_idx.at(i) == CurrencyID::TowerCoin)
                coins += row.reward_value.at(i);
        return coins;
    };
    for (const TowerStageData& row : Kestovan::Tables::GetTable<Kestovan::TowerStage>()->DataList()) {
        const auto entry = TowerLobby::ClearEntry(row.idx);
        if (row.idx != 0 && entry && !row.stage_clear_condition.empty() &&
            Count(entry->conditions) >= Count(row.stage_clear_condition) && (!best || pays(row) >= pays(*best)))
            best = &row;
    }
    return best;
}

} // namespace

// Taps where the running lesson points and returns false if that tap was not made, so that the
// caller can rest and try again. A win that the lesson makes is recorded here, because it does not
// pass through the counting in SpendSpareTickets.
bool FollowTowerLesson(Player& player) {
    // The lesson, the ticket count and the stage are all read before the tap, which may move the
    // lesson on, take a ticket or close the popup.
    const bool showsQuickWins = Tutorials().ActiveTutorialKey == TutorialSystem::Tutorial_Tower_6;
    const int before = Tower().ticketCount.Get();
    const auto popup = Screens().GetUI<PopupTowerLumpetSelect>();
    // A copy of the row and not a pointer into the popup, so it can still be printed if the tap
    // closes the popup.
    std::optional<TowerStageData> stage;
    if (popup && popup->data)
        stage = *popup->data;
    if (!TapTutorial(player.session))
        return false;
    // Only a drop in tickets proves a win. The lesson's other taps leave the count alone and are
    // not tallied.
    if (showsQuickWins && stage && Tower().ticketCount.Get() < before) {
        ++tally.quickWins;
        fmt::print("tower quick win: floor {} stage {}, as the lesson shows, {} tickets left\n", stage->stage,
                   stage->stage_order, Tower().ticketCount.Get());
        std::fflush(stdout);
        player.timesheet.Achieve("wins a stage again at once");
    }
    return true;
}

// Returns false when it left the lobby as it was, and true once it has been in the shop, even if
// it bought nothing there. It works only from the tower's lobby popup.
bool VisitTowerShop(Player& player, bool wantsTickets, bool wantsRice) {
    if (TopName() != "PopupTowerMain")
        return false;
    // Goes in when the dot is shown, or when something wanted is affordable and the balance
    // differs from the one it last left with. Having left with 50 coins, it stays out at 50 and
    // looks again at 80. The starting value of -1 lets a first visit through.
    const BigInt coins = Tower().towerCoin.Get();
    const bool hasWants = Choose(OnSale(), wantsTickets, wantsRice) != nullptr;
    if (!IsShopDotShown() && !(hasWants && coins != tally.coinsAtLastVisit))
        return false;
    Hand& hand = player.hand;
    if (!hand.Tap(Target("PopupTowerMain/shopBtn")))
        return false;
    // Waits for a cell as well as the popup, since the choice below is made from the cells.
    for (int step = 0; step < 40 && !(TopName() == "PopupTowerShop" && Target("PopupTowerShop/ItemTowerShop").Find());
         ++step)
        hand.Rest(GlanceSeconds / 4);
    if (TopName() != "PopupTowerShop")
        Fail("the tower's shop did not open; on top: {}", TopName().empty() ? "none" : TopName());
    player.timesheet.Note(fmt::format("visits the tower's shop with {} coins", coins.ToString()));
    // Each round finishes any lesson, reads the cells afresh and buys one thing, so limits, coins
    // and tickets are up to date for every choice.
    for (int bought = 0; bought < MostPurchases; ++bought) {
        // A lesson that the shop starts goes first, by its hand.
        for (int step = 0; step < MostSteps && Tutorials().IsActive(); ++step)
            if (!FollowTowerLesson(player) || Tutorials().IsActive())
                hand.Rest(GlanceSeconds);
        const auto shop = Screens().GetUI<PopupTowerShop>();
        if (!shop)
            break;
        const std::vector<Ref<ItemTowerShop>>& cells = shop->Items();
        std::vector<const TowerShopData*> goods;
        for (const Ref<ItemTowerShop>& cell : cells)
            goods.push_back(cell->ItemData() ? &*cell->ItemData() : nullptr);
        // Cells without data are dropped from the goods, which shifts the positions after them.
        std::erase(goods, nullptr);
        const TowerShopData* row = Choose(goods, wantsTickets, wantsRice);
        if (!row)
            break;
        // The button is addressed by the cell's place in the shop, so the row is found again among
        // the cells: if the second cell is empty, the third is goods[1] but still
        // ItemTowerShop[2].
        const auto at = std::ranges::find_if(
            cells, [&](const Ref<ItemTowerShop>& cell) { return cell->ItemData() && &*cell->ItemData() == row; });
        // Compared straight after the tap without a rest, so the purchase has to be booked by the
        // time Tap returns.
        const BigInt before = Tower().towerCoin.Get();
        if (!hand.Tap(Target(fmt::format("PopupTowerShop/ItemTowerShop[{}]/buyBtn", at - cells.begin()))))
            break;
        if (Tower().towerCoin.Get() >= before)
            Fail("a tap on the shop's buy button took no coins");
        tally.coinsSpent += row->cost_value;
        ++tally.purchases;
        const BigInt amount = ProjectUtility::CheckGetTimerReward(row->reward_type, row->reward_idx, row->reward_value);
        const bool isCapsule = IsReward(*row, RewardType::MiniGameGacha);
        fmt::print("tower shop: buys {} for {} tower coins, {} left\n",
                   isCapsule ? ProjectUtility::GetRewardString(row->reward_type, row->reward_idx)
                             : Describe(row->reward_type, row->reward_idx, amount),
                   row->cost_value, Tower().towerCoin.Get().ToString());
        // Flushed so that the line is out even if a later step fails the drive.
        std::fflush(stdout);
        player.timesheet.Achieve("buys in the tower's shop");
        if (isCapsule)
            OpenCapsule(player);
        // One buy of rice satisfies the want for this visit. Tickets need no such flag, as Choose
        // stops asking for them once 2 are held.
        if (IsReward(*row, Config::RewardType::Currency, CurrencyID::KorvatRice))
            wantsRice = false;
    }
    // Taken after the last purchase, so only coins that come in later count as new.
    tally.coinsAtLastVisit = Tower().towerCoin.Get();
    if (!hand.Tap(Target("PopupTowerShop/closeBtn")))
        hand.Back();
    // Callers go on from the lobby, so the visit waits for it to be on top again.
    for (int step = 0; step < 40 && TopName() != "PopupTowerMain"; ++step)
        hand.Rest(GlanceSeconds / 4);
    return true;
}

// Tickets go first because quick wins pay the coins that the visit then spends. SpendSpareTickets
// also ends in the lobby, where VisitTowerShop has to start. The remembered figures are running
// totals and not those of this call.
void SpendTowerEarnings(Script& script, Player& player) {
    SpendSpareTickets(player);
    // Tickets come back by themselves before the next climb: buying them now would only pay for quick wins.
    VisitTowerShop(player, false, false);
    script.Remember("tower_coins_spent", std::to_string(tally.coinsSpent));
    script.Remember("tower_purchases", std::to_string(tally.purchases));
    script.Remember("tower_capsules", std::to_string(tally.capsules));
    script.Remember("tower_quick_wins", std::to_string(tally.quickWins));
}

// Each step looks at what is on top and makes one move towards the best stage, or back to the
// lobby when there is nothing left to win. No position is kept between steps, so a lesson, an
// advert or an unexpected popup only delays it.
void SpendSpareTickets(Player& player) {
    Hand& hand = player.hand;
    int wins = 0;
    for (int step = 0; step < MostSteps; ++step) {
        // Chosen again at every step, with the tickets, since a win or a lesson may have changed
        // both.
        const TowerStageData* stage = BestQuickWin();
        const bool hasTicket = Tower().ticketCount.Get() > 0;
        const std::string top = TopName();
        if (GameRoot::Instance().Loading->IsActive()) {
            hand.Rest(GlanceSeconds);
            continue;
        }
        // The lesson on quick wins goes by its hand, and makes the first.
        if (Tutorials().IsActive()) {
            // Lessons come before the exit test below, so one that runs in the lobby is finished
            // even with no tickets left.
            if (!FollowTowerLesson(player))
                hand.Rest(GlanceSeconds);
            continue;
        }
        // The way out of the loop. It also ensures that the lobby branch further down has a stage
        // to enter.
        if (top == "PopupTowerMain" && (!stage || !hasTicket))
            break;
        // A quick win now and then earns an advert, which is sat out.
        if (Target("StandInAdvert").Find()) {
            if (!AnswerScreen(player))
                hand.Rest(GlanceSeconds);
            continue;
        }
        // Presses a button that wins at once and checks that exactly one ticket went, such as from
        // 3 to 2. If the tap is not made, nothing is counted and the next step looks again.
        const auto tick = [&](const std::string& button) {
            const int before = Tower().ticketCount.Get();
            if (!hand.Tap(Target(button)))
                return;
            if (Tower().ticketCount.Get() != before - 1)
                Fail("a quick win on floor {} stage {} did not take one ticket", stage->stage, stage->stage_order);
            ++wins;
            ++tally.quickWins;
            fmt::print("tower quick win: floor {} stage {}, {} tickets left, {} tower coins\n", stage->stage,
                       stage->stage_order, Tower().ticketCount.Get(), Tower().towerCoin.Get().ToString());
            std::fflush(stdout);
            player.timesheet.Achieve("wins a stage again at once");
        };
        // With tickets left, the next win is started from the reward popup itself, without a way
        // back through the stage list.
        if (top == "PopupTowerReward") {
            if (hasTicket)
                tick("PopupTowerReward/reClear");
            else if (!hand.Tap(Target("PopupTowerReward/close")))
                hand.Back();
        } else if (top == "PopupTowerLumpetSelect") {
            // The popup may show another stage than the best one, so the idx has to match before a
            // ticket is spent.
            const auto popup = Screens().GetUI<PopupTowerLumpetSelect>();
            if (hasTicket && stage && popup && popup->data && popup->data->idx == stage->idx)
                tick("PopupTowerLumpetSelect/instantClearBtn");
            else
                hand.Back();
        } else if (top == "PopupTowerStageSelect") {
            // A page of another floor is left for the lobby, where the right floor is entered.
            const auto page = Screens().GetUI<PopupTowerStageSelect>();
            if (!hasTicket || !stage || !page || page->StageIdx() != stage->stage) {
                hand.Back();
                continue;
            }
            // Searches the open popup on every call and gives an empty Ref when no tappable button
            // of the stage is there.
            const auto find = [&]() -> Ref<Node> {
                const Ref<Kestovan::UIBase> popup = Screens().GetOpenPopupLastUI();
                Ref<Node> found;
                if (popup)
                    ForEachActive(popup->GetNode(), [&](Node& node) {
                        if (const auto cell = node.GetComponent<ItemTowerStageSelect>();
                            cell && cell->data && cell->data->idx == stage->idx && Hand::CanTap(cell->GetEnterBtn()))
                            found = cell->GetEnterBtn();
                    });
                return found;
            };
            if (!hand.TapInList(Target("PopupTowerStageSelect/scrollRect"), find))
                hand.Back();
        } else if (top == "PopupTowerMain") {
            // Floors count from 1 and the lobby's items from 0, so floor 3 is ItemTowerSelect[2].
            hand.Tap(Target(fmt::format("PopupTowerMain/ItemTowerSelect[{}]/enterBtn", stage->stage - 1)));
        } else if (top == "PopupTowerTicket") {
            if (!hand.Tap(Target("PopupTowerTicket/closeBtn")))
                hand.Back();
        } else if (!AnswerScreen(player)) {
            hand.Rest(GlanceSeconds);
        }
        if (step == MostSteps - 1)
            Fail("could not get back to the tower's lobby after {} quick wins; on top: {}", wins,
                 top.empty() ? "none" : top);
    }
}

} // namespace Drive

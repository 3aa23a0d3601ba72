// Running a stage: the taps that it waits for, and what to spend its money on.

#include "drive/autoplay/Hand.h"
#include "drive/autoplay/Player.h"
#include "engine/base/BigInt.h"
#include "engine/base/Ref.h"
#include "engine/input/Box.h"
#include "engine/input/Input.h"
#include "game/quests/QuestKind.h"
#include "game/stage/FacilityUpgradeExtention.h"
#include "game/stage/InGameStage.h"
#include "game/stage/InGameTycoon.h"
#include "game/stage/StageLookups.h"
#include "game/stage/StageValues.h"
#include "game/stage/facilities/InGameFacility.h"
#include "game/stage/facilities/InGameFacilityEmpty.h"
#include "game/stage/facilities/InGameFacilityEnd.h"
#include "game/stage/facilities/InGameFacilityStart.h"
#include "game/stage/facilities/InGameSlot.h"
#include "game/tables/FacilityTables.h"
#include "game/tables/QuestTables.h"
#include "game/userdata/UserDataSystem.h"

namespace Drive {

namespace {

namespace Upgrades = Kestovan::FacilityUpgradeExtention;

/// After this long it stops saving up, and buys the best that it can pay for.
constexpr double PatienceSeconds = 30;
/// How many levels ahead it sees a leap in value coming.
constexpr int Foresight = 5;
/// So many loads on the pile mean that the crane is what holds the stage back.
constexpr int Backlog = 2;

// What a purchase is worth, as the share of the income that would be as welcome.
constexpr double QuestWorth = 0.08;
constexpr double FloorWorth = 0.5;
constexpr double SlightWorth = 0.005;

struct Purchase {
    Ref<Node> button;
    BigInt price;
    double worth = 0;
    /// Nothing for the next floor.
    Ref<InGameFacilityBase> facility;

    double Appeal() const { return worth / price.ToDouble(); }
};

std::vector<Ref<InGameFacility>> Workshops() {
    std::vector<Ref<InGameFacility>> workshops = RunningStage()->facilities;
    std::erase_if(workshops, [](const Ref<InGameFacility>& workshop) { return !workshop || !workshop->IsOpen; });
    return workshops;
}

/// The value that a level adds, averaged over the next few when that promises more.
double ValueStep(const InGameFacilityBase& facility) {
    const BigInt now = Upgrades::GetUpgradeData(facility.FacilityIndex, facility.Level)->ObjectValue;
    double best = 0;
    for (int ahead = 1; ahead <= Foresight; ++ahead)
        if (const auto later = Upgrades::GetUpgradeData(facility.FacilityIndex, facility.Level + ahead))
            best = std::max(best, (later->ObjectValue - now).ToDouble() / ahead);
    return best;
}

double WorthToQuests(const InGameFacilityBase& facility) {
    double worth = 0;
    for (const Kestovan::StageQuestData* quest : OpenQuests()) {
        if (quest->quest_type == QuestKind::FacilityLevel && quest->quest_object_idx == facility.FacilityIndex)
            worth += QuestWorth;
        if (quest->quest_type == QuestKind::AllFacilityLevels)
            worth += SlightWorth;
    }
    const auto next = NextFloor::Row();
    if (next && next->build_condition_idx == facility.FacilityIndex && facility.Level < next->build_condition_level)
        worth += QuestWorth;
    return worth;
}

/// Best first.
std::vector<Purchase> Purchases() {
    const Ref<InGameStage> stage = RunningStage();
    const Ref<InGameFacilityStart> lodge = stage->FacilityStart();
    const Ref<InGameFacilityEnd> vault = stage->FacilityEnd();
    const bool isCraneBehind = CurMode().StoreMoney.Get() > vault->ObjectValue * Backlog;
    const double heed = isCraneBehind ? 0.2 : 1;
    const double sum = ProjectUtility::CurFacilitySumValue().ToDouble();

    std::vector<Purchase> purchases;
    const auto consider = [&](const Ref<InGameFacilityBase>& facility, double worth) {
        if (facility->Level < Upgrades::GetMaxLevel(facility->FacilityIndex))
            purchases.push_back({facility->GetUIUpgradeBtnPos(),
                                 Upgrades::GetUpgradeData(facility->FacilityIndex, facility->Level)->UpgradePrice,
                                 worth + WorthToQuests(*facility), facility});
    };
    consider(lodge, heed / lodge->ObjectValue.ToDouble() / 2);
    consider(vault, isCraneBehind ? ValueStep(*vault) / vault->ObjectValue.ToDouble() : SlightWorth);
    for (const Ref<InGameFacility>& workshop : Workshops())
        consider(workshop, heed * ValueStep(*workshop) / sum);

    if (const auto next = NextFloor::Row();
        next && FacilityOnStage(next->build_condition_idx)->Level >= next->build_condition_level)
        purchases.push_back({stage->GetFacilityEmpty()->GetAddUIBtnTrans(), next->build_cost, FloorWorth});
    std::ranges::stable_sort(purchases, std::greater(), &Purchase::Appeal);
    return purchases;
}

bool Buy(Player& player, const Purchase& purchase) {
    const int level = purchase.facility ? purchase.facility->Level : 0;
    if (!player.hand.TapInWorld(purchase.button))
        return false;
    if (!purchase.facility)
        player.timesheet.Achieve("builds a floor");
    else if (purchase.facility->Level > level)
        player.timesheet.Achieve(
            fmt::format("raises {} to {}", purchase.facility->FacilityIndex, purchase.facility->Level));
    return true;
}

/// From the top of the stage down.
std::vector<Ref<Node>> Prompts() {
    const Ref<InGameStage> stage = RunningStage();
    std::vector<Ref<Node>> prompts;
    if (stage->FacilityStart()->CurState() == InGameFacilityStart::State::Idle && !stage->FacilityStart()->Auto())
        prompts.push_back(Below(&stage->FacilityStart()->GetNode(), "SlotCollider"));
    for (const Ref<InGameFacility>& workshop : Workshops())
        for (int slot = 0; slot < workshop->SlotCnt(); ++slot)
            if (workshop->GetSlot(slot)->State == InGameSlot::SlotState::WaitTouch)
                prompts.push_back(Below(&workshop->GetSlot(slot)->GetNode(), "collider"));
    if (stage->FacilityEnd()->CurState() == InGameFacilityEnd::State::Idle)
        prompts.emplace_back(&stage->FacilityEnd()->SlotCollider->GetNode());
    return prompts;
}

} // namespace

bool Invest(Player& player) {
    const bool isImpatient = player.timesheet.Waited() > PatienceSeconds;
    for (const Purchase& purchase : Purchases()) {
        if (purchase.price <= CurMode().Money.Get())
            return Buy(player, purchase);
        if (!isImpatient)
            break;
    }
    return false;
}

bool Tend(Player& player) {
    const std::vector<Ref<Node>> prompts = Prompts();
    bool hasTapped = false;
    // What is in view comes first, as the rest takes a drag.
    for (const Ref<Node>& prompt : prompts)
        hasTapped |= player.hand.TapNow(prompt);
    for (const Ref<Node>& prompt : Prompts())
        if (std::ranges::count(prompts, prompt) > 0)
            hasTapped |= player.hand.TapInWorld(prompt);
    return hasTapped;
}

} // namespace Drive

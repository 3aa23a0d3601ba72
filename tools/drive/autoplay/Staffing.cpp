/*
 * Works out which manager should sit where, without touching the game. A Planner takes a snapshot
 * of the open facilities, their teams and the open quests, and tries each owned manager in each
 * open seat. A trial is scored by how much it changes the merit of the facilities involved,
 * including the one that a manager would leave. The best trial comes back as one or two moves, to
 * be made in order.
 */
#include "drive/autoplay/Staffing.h"

#include "drive/autoplay/Player.h"
#include "engine/base/Ref.h"
#include "game/core/Config.h"
#include "game/core/ProjectUtility.h"
#include "game/managers/placement/ManagerTeam.h"
#include "game/quests/QuestKind.h"
#include "game/stage/StageLookups.h"
#include "game/stage/facilities/InGameFacilityBase.h"
#include "game/tables/FacilityTables.h"
#include "game/tables/QuestTables.h"
#include "game/tables/Tables.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/ManagerData.h"
#include "game/userdata/records/StageData.h"

namespace Drive {

namespace {

using Placement::Nobody;

// Merits, in seconds that a Lumpet spends at a facility.
constexpr double AutomationMerit = 10;
constexpr double QuestMerit = 6;
/// No move is worth the bother for less.
constexpr double LeastMerit = 0.08;
constexpr double WalkInSeconds = 1;

/// An open facility, and who would sit there.
struct Post {
    const Kestovan::FacilityStageData* row = nullptr;
    ManagerTeam team = Placement::EmptyTeam;
    float seconds = 0;
    bool hasSlots = false;
};

// Gives 0 to 3. Best uses the number as an upper bound for seat indices, so with 0 there is
// nothing to plan.
int OpenSeats() {
    using enum Config::ContentsOpenType;
    return std::ranges::count_if(std::array{manager, manager_equip_slot2, manager_equip_slot3},
                                 ProjectUtility::ContentsOpenCheck);
}

class Planner {
public:
    // `seats` and `quests` are filled by their own initialisers before this body runs. Facilities
    // that are closed or not on the stage get no post, so they are neither improved nor counted as
    // a manager's present place.
    Planner() {
        for (const auto& [idx, record] : CurMode().StageData->FacilityState) {
            const Ref<InGameFacilityBase> facility = FacilityOnStage(idx);
            if (!record->IsOpend || !facility)
                continue;
            const Kestovan::FacilityStageData& row = *facility->StageRow();
            const bool isWorkshop =
                Kestovan::Tables::GetTable<Kestovan::FacilityBasic>()->GetData(idx)->facility_type ==
                Config::FacilityType::Manufacture;
            posts.push_back(
                {&row, Placement::TeamOf(*record), *Placement::ProductTime(idx, record->Level, 0), isWorkshop});
        }
    }

    // Tries every combination of post, seat and manager, except managers already on that post's
    // team. A trial must beat the best so far strictly, starting from LeastMerit, so small gains
    // do not cause endless reshuffling.
    std::vector<SeatMove> Best() const {
        std::vector<SeatMove> best;
        double bestGain = LeastMerit;
        for (const Post& post : posts)
            for (int seat = 0; seat < seats; ++seat)
                for (const auto& manager : CurMode().ManagerData)
                    if (std::vector<SeatMove> moves; std::ranges::count(post.team, manager->ManagerIdx) == 0)
                        if (const double gain = Try(post, seat, manager->ManagerIdx, moves); gain > bestGain) {
                            bestGain = gain;
                            best = moves;
                        }
        return best;
    }

private:
    // Null for a manager without a seat. The pointer goes into `posts`, which does not change
    // after construction.
    const Post* PostOf(int manager) const {
        const auto post =
            std::ranges::find_if(posts, [=](const Post& each) { return std::ranges::count(each.team, manager) > 0; });
        return post == posts.end() ? nullptr : &*post;
    }

    // Works on a copy, so trials do not affect each other. Passing Nobody gives the effect of
    // emptying the seat.
    double Gain(const Post& post, int seat, int manager) const {
        Post changed = post;
        changed.team[seat] = manager;
        return Merit(changed) - Merit(post);
    }

    double Try(const Post& post, int seat, int manager, std::vector<SeatMove>& moves) const {
        moves = {{manager, post.row->facility_idx, seat}};
        const double gain = Gain(post, seat, manager);
        const Post* const left = PostOf(manager);
        // Without an old seat to leave there is no loss to weigh. A gain of zero or less is
        // returned as it is, since Best will reject it anyway.
        if (!left || gain <= 0)
            return gain;

        const int leftSeat = static_cast<int>(std::ranges::find(left->team, manager) - left->team.begin());
        // Starts as the effect of leaving the old seat empty and rises with each better
        // replacement. With a gain of 1.0 and a loss of -0.4 the result is 1.0 - 0.4 - 0.08 =
        // 0.52.
        double loss = Gain(*left, leftSeat, Nobody);
        for (const auto& other : CurMode().ManagerData) {
            const int idx = other->ManagerIdx;
            // A replacement is either unseated or the one displaced from the target seat. The
            // latter needs its own test, because `posts` still shows the team as it was before the
            // move.
            if (const bool isFree = idx == post.team[seat] || !PostOf(idx);
                !isFree || Gain(*left, leftSeat, idx) <= loss)
                continue;
            loss = Gain(*left, leftSeat, idx);
            moves = {moves.front(), {idx, left->row->facility_idx, leftSeat}};
        }
        return gain + loss - LeastMerit;
    }

    double Merit(const Post& post) const {
        const int idx = post.row->facility_idx;
        const float speed = Placement::ManagersSpeed(post.team, idx) +
                            Placement::BonusOf(Placement::SetBuff(idx, Placement::CountAtHome(post.team, idx)));
        // Below the facility's automation value the share counts only half. With a value of 100, a
        // speed of 0.5 gives an ability of 0.5 and an automation of 0.25, while 1.0 gives the full
        // 1, so completing automation is a jump.
        const double ability = std::min(1.0, std::round(speed * 100.0) / post.row->auto_manager_buff_value);
        const double automation = ability < 1 ? ability / 2 : 1;

        int seated = 0;
        int levels = 0;
        for (const int manager : post.team)
            if (const auto owned = CurMode().FindManager(manager)) {
                ++seated;
                levels += owned->ManagerLv;
            }
        // Adds one slot for each threshold that the team's summed levels reach: 12 levels against
        // thresholds of 10 and 20 give one.
        const int extraSlots =
            post.hasSlots ? (levels >= post.row->slot_condition_level1) + (levels >= post.row->slot_condition_level2)
                          : 0;

        // The time per Lumpet is shared among the slots. With 9 seconds, a speed of 0.5 and one
        // extra slot it is (1 + 9 / 1.5) / 2 = 3.5, so a fully automated post scores 10 - 3.5 =
        // 6.5.
        double merit = AutomationMerit * automation - (WalkInSeconds + post.seconds / (1 + speed)) / (1 + extraSlots);
        for (const Kestovan::StageQuestData* quest : quests) {
            const bool isHere = quest->quest_object_idx == idx;
            // Quests tied to one facility count only at that post, the others at every post.
            // SlotsOnFacility rewards each level up to the second threshold, so progress counts
            // before a slot opens.
            switch (quest->quest_type) {
            case QuestKind::ManagersPlaced: merit += QuestMerit * seated; break;
            case QuestKind::ManagersOnFacility: merit += isHere ? 2 * QuestMerit * seated : 0; break;
            case QuestKind::SlotsOnFacility:
                merit += isHere ? QuestMerit * std::min(levels, post.row->slot_condition_level2) : 0;
                break;
            case QuestKind::SlotsAdded: merit += QuestMerit * extraSlots; break;
            case QuestKind::FacilityAutomated: merit += isHere ? 4 * QuestMerit * automation : 0; break;
            default: break;
            }
        }
        return merit;
    }

    std::vector<Post> posts;
    const int seats = OpenSeats();
    const std::vector<const Kestovan::StageQuestData*> quests = OpenQuests();
};

} // namespace

// Plans from the present state on each call. Empty when no change gains more than LeastMerit.
std::vector<SeatMove> BestSeatMoves() {
    return Planner().Best();
}

} // namespace Drive

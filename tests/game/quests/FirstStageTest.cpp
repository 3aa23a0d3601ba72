/*
 * Plays the first stage to its end by taps and checks how long that takes. Each round works the
 * facilities once and then goes through three quest slots, claiming a finished quest or buying
 * what an unfinished one needs. Rounds repeat until the button to the next stage can be pressed or
 * ten minutes have passed.
 */
#include "drive/Target.h"
#include "engine/base/DateTime.h"
#include "engine/base/Ref.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Pressable.h"
#include "game/core/TimeSystem.h"
#include "game/quests/QuestSystem.h"
#include "game/tables/QuestTables.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/QuestData.h"
#include "game/userdata/records/StageData.h"
#include "support/GameTest.h"

namespace {

/// A steady player, who taps twice a second and buys only what the quests ask for.
class FirstStageTest : public GameTest {
protected:
    static bool IsEnabled(const std::string& path) {
        // A path that finds nothing counts as not enabled, but a node that is found must carry a
        // Pressable.
        const Ref<Node> node = Drive::Target(path).Find();
        return node && node->GetComponent<Pressable>()->IsInteractable();
    }

    void Poke(int facility, std::string_view path) {
        Play(fmt::format("look-at {}\n wait 0.5\n poke {}", facility, path));
    }

    void Work() {
        Poke(100, "InGameFacilityStart/SlotCollider");
        Poke(1000, "Bakery/collider");
        if (CurMode().StageData->IsMaxFloor())
            Poke(1001, "Pottery/collider");
        Poke(200, "InGameFacilityEnd/SlotCollider");
    }

    void Pursue(int slot) {
        const int order = CurMode().QuestActiveOrders[slot];
        const auto row = QuestSystem::Row(order);
        // A slot whose order has no row in the table is passed over.
        if (!row)
            return;
        if (QuestSystem::Record(order)->QvProperty.Get() >= row->quest_value) {
            Play(fmt::format("tap quest{}\n wait 1\n tap Reward_btn\n wait 1\n tap receiveBtn\n gone PopupReward",
                             slot));
            return;
        }
        const std::string upgrade = fmt::format("panel{}/upgradeBtn", row->quest_object_idx);
        // When neither the upgrade nor the building can be bought, nothing is done here, and the
        // next round of work goes on earning.
        if (IsEnabled(upgrade))
            Poke(row->quest_object_idx, upgrade);
        else if (IsEnabled("InGameFacilityAddUI/buildBtn"))
            Play("look-at 200\n tap InGameFacilityAddUI/buildBtn\n until floors-built == 2\n wait 5");
    }
};

TEST_F(FirstStageTest, IsWonByTapsAloneInAFewMinutes) {
    Play("stage 1\n wait 2");
    const DateTime start = TimeSystem::GetCurTime();
    const auto minutes = [start] { return (TimeSystem::GetCurTime() - start).TotalMinutes(); };
    // The limit of 10 ends a run that is not won, which then fails the bound of 6 below.
    while (!IsEnabled("nextStageBtn") && minutes() < 10) {
        Work();
        for (int slot = 0; slot < 3; ++slot)
            Pursue(slot);
    }
    EXPECT_GT(minutes(), 3);
    EXPECT_LT(minutes(), 6);
}

} // namespace

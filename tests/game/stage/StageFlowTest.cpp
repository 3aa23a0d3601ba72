#include "game/core/GameRoot.h"
#include "game/stage/InGameSystem.h"
#include "game/ui/UISystem.h"
#include "game/userdata/UserDataSystem.h"
#include "support/GameTest.h"

namespace {

class StageFlowTest : public GameTest {
protected:
    static InGameSystem& Flow() { return *GameRoot::Instance().InGameSystem; }
    static IUserDataMode& Records() { return *GameRoot::Instance().UserData->CurMode; }
};

TEST_F(StageFlowTest, TheNextStageStartsFromNothingAndThatIsNotSpending) {
    Play("stage 2\n floors 3\n send 2\n grant 1 1 500\n grant 1 9999 70\n wait 1");
    std::vector<bool> excused;
    const Lifetime watch;
    Records().Money.OnChange(watch, [&](const BigInt&) { excused.push_back(Flow().IsEmptyingPurse()); });

    Flow().NextGameStage();

    EXPECT_FALSE(Flow().CurInGame);
    EXPECT_EQ(excused, std::vector{true});
    EXPECT_FALSE(Flow().IsEmptyingPurse());
    Play("expect stage-idx == 3\n expect money + stored-money == 0\n relaunch\n expect stage-idx == 3");
    EXPECT_TRUE(Records().InGameLumpetDatas.empty());
    std::vector<int> built;
    for (const auto& [idx, facility] : Records().StageData->FacilityState)
        if (facility->IsOpend)
            built.push_back(idx);
    std::ranges::sort(built);
    EXPECT_EQ(built, (std::vector{100, 200, 1000}));
}

TEST_F(StageFlowTest, EntryOffersWaitForTheOfflineEarningsAndComeOnceARun) {
    Play(R"(stage 5
            offers 5
            relaunch 300
            stage 5
            until PopupOfflineReward
            wait 1
            expect popups == 1
            tap collectBtn
            gone PopupOfflineReward
            until popups == 1)");
    EXPECT_TRUE(Flow().isPackageShowed);
    while (Screens().GetOpenPopupCount() > 0)
        Play("wait 1\n back\n wait 1");

    GameRoot::Instance().ChangeGameType(GameType::OutGame);
    Play("wait 1\n stage 5\n wait 1\n expect popups == 0");
}

TEST_F(StageFlowTest, ACityChosenFromARunningStageReloadsIt) {
    Play(R"(stage 2
            city-list
            tap PopupStageSelect/stageBtn
            tap subPopupBtn
            expect not stage-playable
            until stage-playable
            expect city == 3)");
}

} // namespace

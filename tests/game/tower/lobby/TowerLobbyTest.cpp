/*
 * Checks the tower's lobby screens, from the list of floors through the stages of a floor to the
 * choice of a team, against small tables swapped in before each test. Wins are written straight
 * into the tower data, then a screen is opened and its nodes are read. Tables and wins therefore
 * have to be in place before the screen opens, and tests that change them later open it again.
 * Taps and the back key go through scripts, which also wait for the popups to settle.
 */
#include "engine/base/BigInt.h"
#include "engine/base/Lifetime.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "game/core/ConfigAsset.h"
#include "game/tables/LocalizeExtention.h"
#include "game/tables/Tables.h"
#include "game/tables/TowerTables.h"
#include "game/tower/lobby/PopupTowerLumpetSelect.h"
#include "game/tower/lobby/PopupTowerMain.h"
#include "game/tower/lobby/PopupTowerStageSelect.h"
#include "game/tutorial/TutorialIdent.h"
#include "game/tutorial/TutorialSystem.h"
#include "game/ui/UISystem.h"
#include "game/ui/screens/PopupToastmessage.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/PlayerProgress.h"
#include "game/userdata/records/TowerData.h"
#include "support/GameTest.h"

#include <string>
#include <vector>

namespace {

using Kestovan::Tables;

// Monster ids as they stand in the stage table below: this one is the boss of stage 1, and
// Grumblestone tops both floors 1 and 2.
constexpr int Puddle = 13001;
constexpr int Grumblestone = 32024;

/// Two floors of three stages, the second topped by a row without an idx, and a third floor of such a row alone.
class TowerLobbyTest : public GameTest {
protected:
    // The player ends up with five Lumpets, one more than the team has seats, which the test of
    // the refused fifth relies on.
    void SetUp() override {
        Play("include setup/tower.play\nlumpet 5");
        // Semicolons separate the entries of a list within one column. Each stage has the three
        // conditions 1;2;3, so floor 1 holds 3 x 3 = 9 stars.
        Replace("TowerStage",
                "stage,stage_order,idx,stage_clear_condition,condition_value,monster_idx,monster_lv,first_reward_type,"
                "first_reward_idx,first_reward_value,reward_type,reward_idx,reward_value,need_power\n"
                "1,1,1,1;2;3,0;10;1,13001,1,1,3,5,1,3,1,150\n"
                "1,2,2,1;2;3,0;10;1,12002,1,1,3,5,1,3,1,150\n"
                "1,3,3,1;2;3,0;10;1,32024,1,1;1,3;7,7;9,1,3,2,150\n"
                "2,1,4,1;2;3,0;10;1,13001,2,1,3,5,1,3,1,150\n"
                "2,2,5,1;2;3,0;10;1,12002,2,1,3,5,1,3,1,150\n"
                "2,3,0,1;2;3,0;10;1,32024,2,1,3,5,1,3,1,150\n"
                "3,1,0,1;2;3,0;10;1,13001,2,1,3,5,1,3,1,150");
        // Only floor 1 has a reward here, 50 gems, which is the sum the floor reward test expects
        // to be paid.
        Replace("TowerFloorReward", "idx,reward_type,reward_idx,reward_value\n1,1,3,50");
    }

    static void Replace(std::string_view table, const std::string& csv) { Tables::Instance()->set.Replace(table, csv); }
    static TowerData& Tower() { return *UserData().towerData; }
    static std::string BossName(int monster) {
        return Tr(Tables::GetTable<Kestovan::TowerMonster>()->GetData(monster)->name);
    }
    static std::string TextOf(const std::string& path) { return Find<Text>(path)->GetText(); }
    /// The node at the path, hidden or not: all but its last name must be shown.
    static Ref<Node> Part(const std::string& path) {
        // The path needs at least one slash. With none, both halves would come out as the whole
        // string, and the node would be looked for inside itself.
        const size_t slash = path.rfind('/');
        return Find(path.substr(0, slash))->Find(path.substr(slash + 1));
    }
    static bool Shown(const std::string& path) { return Part(path)->IsActive(); }

    // Records a win without a battle. The conditions are the numbers of the stars earned, so {2,
    // 3} means the second and third but not the first.
    void Win(int stageIdx, std::initializer_list<int> conditions) {
        Tower().clearStage.emplace_back(stageIdx, std::vector<int>(conditions));
    }
    void OpenLobby() {
        Screens().OpenUI<PopupTowerMain>(Owner::Forever(), [](const Ref<PopupTowerMain>& popup) { popup->Init(); });
        Play("until PopupTowerMain\nwait 0.5");
    }
    // Floors count from 1 here, while the cells in the lobby's paths count from 0: floor 2 is
    // ItemTowerSelect[1].
    void OpenFloor(int floor) {
        Screens().OpenUI<PopupTowerStageSelect>(
            Owner::Forever(), [floor](const Ref<PopupTowerStageSelect>& popup) { popup->Init(floor); });
        Play("until PopupTowerStageSelect\nwait 0.5");
    }
    void OpenTeam(int stageIdx) {
        // The stage must have a row in the current table, as the result of the search is
        // dereferenced at once. Its idx runs on across floors, so stage 4 is the first of floor 2.
        const auto& row = *Tables::GetTable<Kestovan::TowerStage>()->Find(
            [stageIdx](const Kestovan::TowerStageData& stage) { return stage.idx == stageIdx; });
        Screens().OpenUI<PopupTowerLumpetSelect>(
            Owner::Forever(), [&row](const Ref<PopupTowerLumpetSelect>& popup) { popup->Init(row); });
        Play("until PopupTowerLumpetSelect\nwait 0.5");
    }
};

TEST_F(TowerLobbyTest, AFloorOpensOnceTheLastStageOfTheFloorBelowIsWon) {
    OpenLobby();
    const std::string floor2 = "PopupTowerMain/ItemTowerSelect[1]/";
    // The table has three floors, but the third consists of a single row with idx 0 and gets no
    // cell.
    EXPECT_EQ(Screens().GetUI<PopupTowerMain>()->GetNode().Find("content")->ChildCount(), 2)
        << "no floor of idx-0 rows";
    EXPECT_EQ(TextOf(floor2 + "bossName"), Tr("str_lumpet_tower_stage", BossName(Grumblestone)))
        << "a floor's top row may have no idx";
    EXPECT_TRUE(Shown(floor2 + "lockObj"));
    EXPECT_FALSE(Find<Button>(floor2 + "enterBtn")->IsInteractable());
    // The condition names the boss of the floor below, which has to be beaten first.
    EXPECT_EQ(TextOf(floor2 + "conditionChallenge"), Tr("str_tower_admit_desc", BossName(Grumblestone)));
    EXPECT_FALSE(Shown(floor2 + "curChallenge"));
    EXPECT_EQ(Find<Text>(floor2 + "bossName")->color, Config::GetTextColor("Default_Black"));

    // Only the last stage of floor 1 opens floor 2.
    Win(1, {1});
    Win(2, {1});
    OpenLobby();
    EXPECT_FALSE(Find<Button>(floor2 + "enterBtn")->IsInteractable());
    Win(3, {1});
    OpenLobby();
    EXPECT_TRUE(Find<Button>(floor2 + "enterBtn")->IsInteractable());
    EXPECT_FALSE(Shown(floor2 + "lockObj"));
    // With nothing won on floor 2, its next stage is given by its order on the floor, 1, and not
    // by its idx, 4.
    EXPECT_EQ(TextOf(floor2 + "curChallenge"), Tr("str_lumpet_tower_stage_challenge", 1));
    EXPECT_EQ(Find<Text>(floor2 + "bossName")->color, Config::GetTextColor("Default_White"));
}

TEST_F(TowerLobbyTest, AFloorCellNamesTheNextStageAndCountsTheStarsOfEveryWin) {
    const std::string floor1 = "PopupTowerMain/ItemTowerSelect[0]/";
    Win(1, {1, 2, 3});
    Win(2, {2});
    OpenLobby();
    EXPECT_EQ(TextOf(floor1 + "curChallenge"), Tr("str_lumpet_tower_stage_challenge", 3));
    // Three stars from stage 1 and one from stage 2 make 4 of the floor's 9. The two texts are
    // joined because together they read as one fraction.
    EXPECT_EQ(TextOf(floor1 + "curStarText") + TextOf(floor1 + "maxStarText"), "4/9");
    EXPECT_TRUE(Shown(floor1 + "rewardObj"));

    // Every stage won, not every star.
    Win(3, {1});
    // The floor now has 5 of 9 stars. Winning every stage is enough for clearObj, but the star
    // count stays on show and completeText stays hidden.
    OpenLobby();
    EXPECT_EQ(TextOf(floor1 + "curChallenge"), Tr("str_lumpet_tower_stage_complete"));
    EXPECT_TRUE(Shown(floor1 + "clearObj"));
    EXPECT_FALSE(Shown(floor1 + "rewardObj"));
    EXPECT_TRUE(Shown(floor1 + "starTextHolder"));
    EXPECT_FALSE(Shown(floor1 + "completeText"));
}

TEST_F(TowerLobbyTest, AStageOpensWhenTheStageBeforeItsIdxIsWonAndThenShowsItsStars) {
    OpenFloor(1);
    const std::string stage1 = "PopupTowerStageSelect/ItemTowerStageSelect[0]/";
    const std::string stage2 = "PopupTowerStageSelect/ItemTowerStageSelect[1]/";
    EXPECT_FALSE(Shown(stage1 + "lockObj"));
    EXPECT_FALSE(Shown(stage1 + "lineDown"));
    EXPECT_TRUE(Shown(stage1 + "firstRewardObj"));
    EXPECT_TRUE(Shown(stage2 + "lockObj"));
    EXPECT_TRUE(Shown(stage2 + "lineDown"));
    // The boss's stage order is 3, so it stands on the left.
    EXPECT_TRUE(Shown("PopupTowerStageSelect/ItemTowerStageSelectBoss/left"));
    EXPECT_FALSE(Shown("PopupTowerStageSelect/ItemTowerStageSelectBoss/right"));

    // However the tap arrives, a locked stage does not open.
    Screens().GetUI<PopupTowerStageSelect>()->GetStageItem(2)->OnClickEnter();
    // Gives a wrongly opened popup time to appear, so that finding none means something.
    Play("wait 0.5");
    EXPECT_FALSE(Screens().GetUI<PopupTowerLumpetSelect>());

    Win(1, {2, 3});
    OpenFloor(1);
    EXPECT_FALSE(Shown(stage2 + "lockObj"));
    EXPECT_FALSE(Shown(stage1 + "firstRewardObj"));
    // The stars are told apart by condition, not just counted: conditions 2 and 3 leave the first
    // star dark. The path's closing slash is cut off to reach the cell itself.
    EXPECT_EQ(ShownStars(*Find(stage1.substr(0, stage1.size() - 1))), (std::vector<bool>{false, true, true}));
}

TEST_F(TowerLobbyTest, TheFloorRewardIsPaidOnceEveryStarIsEarnedAndOnlyOnce) {
    OpenFloor(1);
    // With stars still missing, the button only opens the popup that says so, and no floor is
    // noted as paid.
    Play("tap PopupTowerStageSelect/floorRewardBtn\nuntil PopupTowerFloorReward\nwait 0.5");
    EXPECT_TRUE(Shown("PopupTowerFloorReward/incompleteTextObj"));
    EXPECT_TRUE(Tower().floorReward.empty());
    Play("tap PopupTowerFloorReward/closeBtn\ngone PopupTowerFloorReward");

    for (int stage = 1; stage <= 3; ++stage)
        Win(stage, {1, 2, 3});
    OpenFloor(1);
    EXPECT_TRUE(Shown("PopupTowerStageSelect/floorRewardBtnRedDot"));
    // Taken just before the tap, so the difference is the floor's reward alone.
    const BigInt gems = UserData().Cash.Get();
    Play("tap PopupTowerStageSelect/floorRewardBtn\ninclude setup/close-advert.play\nwait 1");
    EXPECT_EQ(UserData().Cash.Get(), gems + 50);
    EXPECT_EQ(Tower().floorReward, std::vector<int>{1});
    EXPECT_TRUE(Shown("PopupTowerStageSelect/received"));
    EXPECT_FALSE(Shown("PopupTowerStageSelect/floorRewardBtn"));

    // The reward button is gone by now, so the popup is reached through the slider. Opening it
    // must neither pay again nor note the floor a second time.
    Play("tap PopupTowerStageSelect/floorRewardSliderBtn\nuntil PopupTowerFloorReward\nwait 0.5");
    EXPECT_EQ(UserData().Cash.Get(), gems + 50);
    EXPECT_EQ(Tower().floorReward, std::vector<int>{1});
    EXPECT_TRUE(Shown("PopupTowerFloorReward/completeTextObj"));
}

TEST_F(TowerLobbyTest, SeatsKeepTheirPlacesAFifthIsRefusedAndTheTeamIsRemembered) {
    OpenTeam(1);
    const auto cell = [](int index) {
        return Find<ItemTowerLumpetSelect>("PopupTowerLumpetSelect/content/ItemTowerLumpetSelect[" +
                                           std::to_string(index) + "]");
    };
    // The Lumpets' own numbers are read from the cells, so the seats below can be checked without
    // assuming how the list is sorted.
    std::vector<int> idx;
    for (int index = 0; index < 5; ++index)
        idx.push_back(cell(index)->lumpetIdx);
    const auto tapCell = [&](int index) {
        Play("tap PopupTowerLumpetSelect/content/ItemTowerLumpetSelect[" + std::to_string(index) + "]/btn");
    };
    tapCell(0);
    tapCell(1);
    tapCell(2);
    // The seat of the second one, tapped in the team, empties and the list's mark goes.
    Play("tap PopupTowerLumpetSelect/selectedIconList[1]/btn");
    // Emptying a seat leaves -1 in its place and does not move the others up.
    EXPECT_EQ(Tower().lastLumpetList, (std::vector<int>{idx[0], -1, idx[2], -1}));
    EXPECT_FALSE(cell(1)->GetNode().Find("checkObj")->IsActiveSelf());
    tapCell(3);
    tapCell(4);
    // New choices take the first empty seat: the fourth cell goes to seat 1, freed a moment ago,
    // and the fifth to seat 3.
    EXPECT_EQ(Tower().lastLumpetList, (std::vector<int>{idx[0], idx[3], idx[2], idx[4]}));
    // Tapped again in the list, a chosen Lumpet leaves its seat, and comes back to the first empty one.
    tapCell(0);
    EXPECT_EQ(Tower().lastLumpetList, (std::vector<int>{-1, idx[3], idx[2], idx[4]}));
    EXPECT_FALSE(Shown("PopupTowerLumpetSelect/selectedIconList")) << "the first seat";
    tapCell(0);
    EXPECT_EQ(Tower().lastLumpetList, (std::vector<int>{idx[0], idx[3], idx[2], idx[4]}));
    // All four seats are taken and the Lumpet of cell 1 is in none of them, so this is the refused
    // fifth.
    Play("tap PopupTowerLumpetSelect/content/ItemTowerLumpetSelect[1]/btn\nuntil PopupToastmessage");
    EXPECT_EQ(Find<Text>("PopupToastmessage/message")->GetText(), Tr("str_lumpet_tower_lumpit_max_toast"));
    EXPECT_EQ(Tower().lastLumpetList, (std::vector<int>{idx[0], idx[3], idx[2], idx[4]}));

    Play("tap PopupTowerLumpetSelect/closeBtn\nuntil PopupTowerStageSelect\nwait 0.5");
    // Another stage is opened on purpose: the team is remembered for the tower as a whole, not for
    // one stage.
    OpenTeam(2);
    EXPECT_EQ(Tower().lastLumpetList, (std::vector<int>{idx[0], idx[3], idx[2], idx[4]}));
    for (int seat = 0; seat < 4; ++seat)
        EXPECT_EQ(Find<ItemTowerLumpetSelect>("PopupTowerLumpetSelect/selectedIconList[" + std::to_string(seat) + "]")
                      ->lumpetIdx,
                  Tower().lastLumpetList[seat]);
    EXPECT_TRUE(Find("PopupTowerLumpetSelect/content/ItemTowerLumpetSelect[3]/checkObj")->IsActiveSelf());
    EXPECT_FALSE(Shown("PopupTowerLumpetSelect/content/ItemTowerLumpetSelect[1]/checkObj"));
}

TEST_F(TowerLobbyTest, EnteringWithoutAFullTeamOnlySaysSo) {
    OpenTeam(1);
    Play("tap PopupTowerLumpetSelect/content/ItemTowerLumpetSelect[0]/btn\n"
         "tap PopupTowerLumpetSelect/enterBtn\nuntil PopupToastmessage");
    EXPECT_EQ(Find<Text>("PopupToastmessage/message")->GetText(), Tr("str_lumpet_tower_admission_toast_popup"));
    // After the refusal the popup must still be up and take input, or the player could not
    // complete the team.
    EXPECT_TRUE(Screens().GetUI<PopupTowerLumpetSelect>()->IsShown());
    EXPECT_TRUE(Screens().GetUI<PopupTowerLumpetSelect>()->GetNode().interactive);
}

TEST_F(TowerLobbyTest, TheTeamsTypesAgainstTheBossRaiseOrLowerItsPower) {
    // The boss of stage 1 is of paper, which scissors (1) beat and rock (2) loses to.
    struct Case {
        std::vector<int> types;
        int sign;
    };
    // Type 3 neither gains nor loses against this boss, so in the first two rows just two of the
    // four Lumpets count towards the difference.
    const Case cases[] = {{{1, 1, 3, 3}, 1}, {{2, 2, 3, 3}, -1}, {{3, 3, 3, 3}, 0}};
    const int buff = DefineValue("lumpet_type_buff");
    for (const Case& c : cases) {
        std::string rows = "idx,lumpet_grade,lumpet_type,value_additive,lumpet_value_skill\n";
        // Lumpet 5 is outside the team and has no entry in types, so it gets the neutral type.
        for (int idx = 1; idx <= 5; ++idx)
            rows += std::to_string(idx) + ",1," + std::to_string(idx <= 4 ? c.types[idx - 1] : 3) + ",1000,0\n";
        Replace("LumpetBasic", rows);
        // Seats the team through the remembered list, which has to be set before the popup opens.
        Tower().lastLumpetList = {1, 2, 3, 4};
        OpenTeam(1);
        SCOPED_TRACE(c.sign);
        const auto diff = Find<Text>("PopupTowerLumpetSelect/lumpetPowerCalcedText");
        // Four Lumpets with a value of 1000 make the 400, and the two that matter add or take one
        // buff each. Were the buff 10, the rows would read +420%, +380% and +400%.
        EXPECT_EQ(TextOf("PopupTowerLumpetSelect/lumpetPowerText"),
                  "+" + std::to_string(400 + 2 * buff * c.sign) + "%");
        // A plus sign is put only before a gain; a loss brings its own minus, and no difference
        // reads 0%.
        EXPECT_EQ(diff->GetText(), (c.sign > 0 ? "+" : "") + std::to_string(2 * buff * c.sign) + "%");
        const char* colour = c.sign > 0 ? "Default_Red" : c.sign < 0 ? "Default_Blue" : "Default_Black";
        EXPECT_EQ(diff->color, Config::GetTextColor(colour));
        EXPECT_EQ(Shown("PopupTowerLumpetSelect/upArrow"), c.sign > 0);
        EXPECT_EQ(Shown("PopupTowerLumpetSelect/downArrow"), c.sign < 0);
    }
}

TEST_F(TowerLobbyTest, ALumpetHiredFromTheTeamsInventoryJoinsTheListWhenTheInventoryCloses) {
    OpenTeam(1);
    const auto cells = [] { return Find("PopupTowerLumpetSelect/content")->ChildCount(); };
    EXPECT_EQ(cells(), 5);
    Play("tap PopupTowerLumpetSelect/lumpetInventoryBtn\nuntil PopupLumpetInventory\nwait 0.5\nlumpet 6");
    // The new Lumpet is already hired, but the list underneath keeps its five cells until the
    // inventory closes.
    EXPECT_EQ(cells(), 5);
    Play("tap PopupLumpetInventory/closeBtn\ngone PopupLumpetInventory");
    EXPECT_EQ(cells(), 6);
}

TEST_F(TowerLobbyTest, TheTutorialPointsAtTheLobbysFirstButtonsAndAtTheFirstStageWonWithEveryStar) {
    OpenLobby();
    EXPECT_EQ(TutorialSystem::GetTarget(TutorialIdent::TowerMainStage01),
              Find("PopupTowerMain/ItemTowerSelect[0]/enterBtn"));
    OpenFloor(1);
    EXPECT_EQ(TutorialSystem::GetTarget(TutorialIdent::TowerStageSelect01),
              Find("PopupTowerStageSelect/ItemTowerStageSelect[0]/enterBtn"));
    // No stage has been won yet, so there is nothing to point at and the target is empty.
    EXPECT_FALSE(TutorialSystem::GetTarget(TutorialIdent::TowerStageCompleteCondition));

    // Two stars are not enough; the boss's stage would be, were it not the boss's.
    Win(1, {1, 2});
    Win(2, {1, 2, 3});
    OpenFloor(1);
    // Stage 1 comes first but has two stars, so the target is the second cell, whose stage has all
    // three.
    EXPECT_EQ(TutorialSystem::GetTarget(TutorialIdent::TowerStageCompleteCondition),
              Find("PopupTowerStageSelect/ItemTowerStageSelect[1]/enterBtn"));

    OpenTeam(1);
    EXPECT_EQ(TutorialSystem::GetTarget(TutorialIdent::TowerLumpetSelect01),
              Find("PopupTowerLumpetSelect/content/ItemTowerLumpetSelect[0]/btn"));
}

TEST_F(TowerLobbyTest, TheBossHitPointsAtItsLevelMayOutgrowAnInt) {
    // The boss's row is changed in place. Both values fit an int by themselves; at level 3 they
    // give 2,000,000,000 + 2 x 2,000,000,000 = 6,000,000,000, beyond an int's 2,147,483,647.
    auto& boss = const_cast<Kestovan::TowerMonsterData&>(*Tables::GetTable<Kestovan::TowerMonster>()->GetData(Puddle));
    boss.hp = 2'000'000'000;
    boss.hp_inc = 2'000'000'000;
    Replace("TowerStage", "stage,stage_order,idx,monster_idx,monster_lv\n1,1,1,13001,3");
    OpenTeam(1);
    EXPECT_EQ(TextOf("PopupTowerLumpetSelect/value"), Tr("str_monster_hp") + ":6000000000");
}

TEST_F(TowerLobbyTest, BesideABattleTheBackKeyTakesEachLobbyScreensWayBackDownToTheIsland) {
    Play("tower-tickets 5\ntower-battle 1");
    OpenTeam(2);
    Play("back\nuntil PopupTowerStageSelect\ngone PopupTowerLumpetSelect\nwait 0.5");
    // The value to expect is the floor: stage 2 lies on floor 1, so going back from its team leads
    // to that floor's list.
    EXPECT_EQ(Screens().GetUI<PopupTowerStageSelect>()->StageIdx(), 1);
    Play("back\nuntil PopupTowerMain\ngone PopupTowerStageSelect\nwait 0.5");
    Play("back\nuntil on-island within 20");
}

TEST_F(TowerLobbyTest, OverTheIslandTheBackKeyOnlyHidesALobbyScreen) {
    OpenFloor(1);
    Play("back\ngone PopupTowerStageSelect\nwait 0.5");
    // The lobby may never have been opened, so both no popup at all and a hidden one count as
    // right.
    const auto lobby = Screens().GetUI<PopupTowerMain>();
    EXPECT_FALSE(lobby && lobby->IsShown());
}

} // namespace

/*
 * Checks how slots and levels turn into the player's bonus, and when slots open. The fixture
 * launches the game and swaps in small tables, so that each figure can be worked out by hand.
 * SetSlots and SetLevel change the conditions and recalculate, after which the tests read the
 * shared bonus, a single walker's stats or the number of usable slots. The last test does the same
 * for an event's separate team.
 */
#include "engine/base/BigInt.h"
#include "engine/base/DateTime.h"
#include "game/core/Config.h"
#include "game/core/GameRoot.h"
#include "game/core/GameType.h"
#include "game/island/MonumentManager.h"
#include "game/island/MonumentModel.h"
#include "game/island/OutGameSystem.h"
#include "game/lumpets/LumpetBasicExtention.h"
#include "game/lumpets/LumpetInventoryManager.h"
#include "game/lumpets/LumpetUtility.h"
#include "game/skills/ILumpet.h"
#include "game/skills/SkillTypes.h"
#include "game/tables/Tables.h"
#include "game/ui/UISystem.h"
#include "game/ui/screens/PopupMessage.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/EventData.h"
#include "game/userdata/records/LumpetData.h"
#include "game/userdata/records/LumpetShopData.h"
#include "game/userdata/records/MonumentData.h"
#include "support/GameTest.h"

namespace {

using Kestovan::LumpetBasicExtention::CalculateLumpetStat;
using Kestovan::LumpetBasicExtention::ValueAdditive;

/// The player owns Lumpet 1, whose bonus is 50% and 10% more a level.
class LumpetInventoryTest : public GameTest {
protected:
    // The rows give Lumpet 1 a value of 500 plus 100 a level and a speed of 300 plus 50 a level of
    // its move skill. That skill's level comes from passive_skill_2_lv: it is 1 at levels 1 and 2
    // and jumps to 3 at level 3.
    void SetUp() override {
        Launch();
        Replace("LumpetBasic", "idx,lumpet_grade,value_additive,move_speed,lumpet_value_skill,lumpet_move_skill\n"
                               "1,1,500,300,101,201\n2,1,500,300,0,0");
        Replace("LumpetSkill", "idx,type,follow_stat_type,inc_value\n101,1,0,100\n201,1,1,50");
        Replace("LumpetUpgrade", "grade,level,passive_skill_2_lv\n1,1,1\n1,2,1\n1,3,3");
    }

    // The csv takes the place of the whole table, so rows it leaves out no longer exist.
    static void Replace(std::string_view table, const std::string& csv) {
        Kestovan::Tables::Instance()->set.Replace(table, csv);
    }
    /// Each line is an index, a type, an id and a value.
    static void SetSlots(const std::string& lines) {
        Replace("LumpetSlot", "idx,slot_open_type,slot_open_type_id,slot_open_type_value\n" + lines);
        Inventory().InitWithBonus();
    }
    static LumpetInventoryManager& Inventory() { return GameRoot::Instance().OutGameSystem->lumpetInventoryManager; }
    // The bonus is recalculated at once, so ValueAdditive() already reflects the level when this
    // returns.
    static void SetLevel(int level) {
        MainData().FindLumpet(1)->LumpetLvProperty.Set(level);
        CalculateLumpetStat();
    }

    /// Closes the message, and tells whether there was one.
    bool TakeMessage() {
        session.Wait(0.5);
        const auto message = Screens().GetUI<PopupMessage>();
        // A popup that was closed earlier may still be returned, so being there is not enough: it
        // must be active.
        if (!message || !message->IsActive())
            return false;
        message->OnClickYes();
        session.Wait(0.5);
        return true;
    }
};

TEST_F(LumpetInventoryTest, EmptySlotsCutTheBonusAndAThresholdMustBeExceeded) {
    // A Lumpet without a value skill adds nothing, but fills a slot.
    Play("lumpet 2");
    std::string slots;
    int count = 0;
    // Two Lumpets fill two slots. Three or four slots leave one or two empty and cost 0.1; five
    // leave three empty and cost 0.2.
    for (const auto& [open, bonus] : {std::pair{0, 0.5f}, {2, 0.5f}, {3, 0.4f}, {4, 0.4f}, {5, 0.3f}}) {
        // The rows add up from case to case, so only the missing ones are appended.
        while (count < open)
            slots += std::to_string(++count) + ",1,0,1\n";
        SetSlots(slots);
        EXPECT_FLOAT_EQ(ValueAdditive().Get(), bonus) << open << " slots";
    }
}

TEST_F(LumpetInventoryTest, LevelsRaiseTheStatsAndAWalkerFollowsTheBonusUntilItEnds) {
    SetSlots("1,1,0,1");
    ILumpet host(1, nullptr);
    SetLevel(3);
    host.RefreshSkillLevel();
    // At level 3 the move skill is at 3 too: 300 + 2 * 50 is 400, which reads as 0.04 here. The
    // value is 500 + 2 * 100, or 0.7.
    EXPECT_FLOAT_EQ(host.MoveSpeed(), 0.04f);
    EXPECT_FLOAT_EQ(host.ValueAddtive(), 0.7f);

    int skillLevel = 0;
    EXPECT_EQ(ProjectUtility::GetLumpetStatValue(1, LumpetStat::MoveSpeed, skillLevel), 400);
    EXPECT_EQ(skillLevel, 3);
    // The last argument asks for the level below: 600 at level 2, against 700 now.
    EXPECT_EQ(ProjectUtility::GetLumpetStatValue(1, LumpetStat::ValueAddtive, skillLevel, true), 600);
    EXPECT_EQ(ProjectUtility::GetLumpetStatValue(1, LumpetStat::SlotSpeed, skillLevel), 0);

    host.ChangeStat(LumpetStat::MoveSpeed, 0.2f);
    // The smaller change neither adds up, which would give 0.34, nor replaces the larger, which
    // would give 0.14. The result is 0.04 + 0.2.
    host.ChangeStat(LumpetStat::MoveSpeed, 0.1f);
    EXPECT_FLOAT_EQ(host.MoveSpeed(), 0.24f);

    // After Dispose the walker no longer follows: level 1 lowers the bonus to 0.5, but it keeps
    // 0.7.
    host.Dispose();
    SetLevel(1);
    EXPECT_FLOAT_EQ(host.ValueAddtive(), 0.7f);
}

TEST_F(LumpetInventoryTest, ASlotOpensWhenItsConditionComesTrueAndIsOpenAfterARebuild) {
    struct Case {
        const char* row;
        std::function<void()> meet;
        bool announced;
    };
    const auto clear = [] { MainData().StageClearFlag.Set(true); };
    const auto build = [] {
        MainData().MonumentDic.Set(2, std::make_shared<MonumentData>(2, DateTime(), 1, BigInt()));
    };
    const auto raiseMonument = [] {
        const auto monument = Monuments().GetMonumentModel(1);
        // The level is kept in the monument's record, so the record is created first.
        monument->CreateData();
        monument->level.Set(3);
    };
    const Case cases[] = {
        {"1,1,0,2", [] { MainData().LumpetPower.Set(101); }, true},
        {"1,2,0,2", build, true},
        {"1,3,0,1", clear, true},
        {"1,4,3,50", [] { MainData().LumpetShopData->purchaseSlot.Add(1); }, true},
        {"1,5,0,1", clear, false},
        {"1,6,0,40", [] { SetLevel(3); }, false},
        {"1,8,1,3", raiseMonument, true},
    };
    for (const Case& slot : cases) {
        SCOPED_TRACE(slot.row);
        // Earlier cases raise this flag, and a slot that waits for it would otherwise start out
        // open.
        MainData().StageClearFlag.Set(false);
        // Three more that are open keep the bonus at 30%.
        SetSlots(std::string(slot.row) + "\n2,1,0,1\n3,1,0,1\n4,1,0,1");
        EXPECT_EQ(Inventory().GetUsableSlotCount(), 3);
        slot.meet();
        EXPECT_EQ(Inventory().GetUsableSlotCount(), 4);
        EXPECT_EQ(TakeMessage(), slot.announced);
        // The rebuild works the slots out from the user data, so a slot must not depend on having
        // seen its change happen. Types 5 and 6 open without a message.
        Inventory().Init();
        EXPECT_EQ(Inventory().GetUsableSlotCount(), 4);
    }
    EXPECT_TRUE(Inventory().onNotify);
}

TEST_F(LumpetInventoryTest, AnEventsOpenSlotsComeWithTopGradeLumpetsWhileThereAreAny) {
    Replace("LumpetBasic", "idx,lumpet_grade\n1,1\n2,2\n3,3\n4,3\n99999,3");
    UserDataSystem& user = UserData();
    user.ChangeDataMode(DataState::Event);
    GameRoot::Instance().ChangeGameType(GameType::Event);
    // Given after the switch to the event, so that Lumpet 1 joins the event's team.
    user.SetReward(Config::RewardType::Lumpet, 1, 1);
    // Only the type 7 rows count in an event. 101 and 102 are open at once, and Lumpet 1 fills one
    // of them, so one grade 3 Lumpet is added and the team is 2.
    SetSlots("1,1,0,1\n101,7,0,0\n102,7,0,0\n103,7,0,5\n104,7,0,5");
    EXPECT_EQ(user.CurMode->LumpetData.size(), 2u);

    // Quest level 5 opens 103 and 104, but the team grows only at the rebuild. Two places are free
    // then and one grade 3 Lumpet is left, because 99999 is never handed out, so the team stops at
    // 3.
    user.CurEventData->EventData->QuestLevel.Set(5);
    EXPECT_EQ(Inventory().GetUsableSlotCount(), 4);
    EXPECT_EQ(user.CurMode->LumpetData.size(), 2u);
    Inventory().Init();
    EXPECT_EQ(user.CurMode->LumpetData.size(), 3u);
    EXPECT_TRUE(user.CurMode->FindLumpet(3) && user.CurMode->FindLumpet(4));
}

} // namespace

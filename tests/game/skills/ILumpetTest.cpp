/*
 * Builds lumpet hosts without a walker and compares their figures with those that the card shows.
 * A host reads its skills and their levels in RefreshSkillLevel, so that call comes before any
 * figure is looked at.
 */
#include "game/skills/ILumpet.h"

#include "game/lumpets/LumpetBasicExtention.h"
#include "game/lumpets/LumpetUtility.h"
#include "game/skills/SkillTypes.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/LumpetData.h"
#include "support/GameTest.h"

namespace {

constexpr int Starter = 1;

using ILumpetTest = GameTest;

TEST_F(ILumpetTest, TheStarterWalksAndWorksAsItsCardSaysAndItsStatSkillsNeverFire) {
    Play("stage 2");
    for (const int level : {1, 7, 20}) {
        SCOPED_TRACE(level);
        // Set before the host is built and refreshed, so that the skills are read at this level.
        CurMode().FindLumpet(Starter)->LumpetLvProperty.Set(level);
        ILumpet host(Starter, nullptr);
        host.RefreshSkillLevel();
        ASSERT_EQ(host.Skills.size(), 3U);

        // The card adds the skills' levels to the same table figures.
        int skillLv = 0;
        // The table figures are whole numbers on different scales: a move speed of 0.5 matches
        // 5000, a slot speed of 0.5 matches 500.
        EXPECT_FLOAT_EQ(host.MoveSpeed() * 10000, static_cast<float>(ProjectUtility::GetLumpetStatValue(
                                                      Starter, LumpetStat::MoveSpeed, skillLv)));
        EXPECT_FLOAT_EQ(host.SlotSpeed() * 1000, static_cast<float>(ProjectUtility::GetLumpetStatValue(
                                                     Starter, LumpetStat::SlotSpeed, skillLv)));
        EXPECT_EQ(host.ValueAddtive(), Kestovan::LumpetBasicExtention::ValueAdditive().Get());
        // Walks the enum by number with both ends included, so a trigger placed between these two
        // is covered as well.
        for (int trigger = static_cast<int>(SkillTrigger::Born); trigger <= static_cast<int>(SkillTrigger::EndFacility);
             ++trigger)
            EXPECT_FALSE(host.SendTriggerCondition(static_cast<SkillTrigger>(trigger))) << trigger;
        host.Dispose();
    }
}

TEST_F(ILumpetTest, ALumpetWithoutARowHasNoFigureSkillsOrPace) {
    Launch();
    ILumpet host(4242, nullptr);
    host.RefreshSkillLevel();
    // The index comes from the row, so it reads 0 here and not the 4242 that was asked for.
    EXPECT_EQ(host.Idx(), 0);
    EXPECT_EQ(host.LoadPath(), "");
    EXPECT_TRUE(host.Skills.empty());
    EXPECT_EQ(host.MoveSpeed(), 0);
    EXPECT_FALSE(host.SendTriggerCondition(SkillTrigger::Born));
}

} // namespace

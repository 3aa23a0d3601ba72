/*
 * Checks how story scenes are unlocked, shown one after another and ended, and how the history
 * book counts its pages. A call to CheckHistory may unlock a scene, and its callback reports when
 * that scene is over. The tests record those reports and close the scenes in different ways to
 * show that each is reported once and in turn.
 */
#include "engine/draw/Text.h"
#include "game/core/GameRoot.h"
#include "game/core/GameType.h"
#include "game/quests/HistoryBook.h"
#include "game/quests/HistoryUnlock.h"
#include "game/tables/LocalizeExtention.h"
#include "game/tables/Tables.h"
#include "game/userdata/records/HistoryData.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class StoryTest : public GameTest {
protected:
    void SetUp() override { Play("stage 2\n lock-story"); }

    void Check(HistoryUnLockType type, int target, int value) {
        ProjectUtility::CheckHistory(type, target, value, [this, target] { ended.push_back(target); });
    }

    // Targets in the order in which their callbacks ran, so a callback that runs twice shows up as
    // a duplicate.
    std::vector<int> ended;
};

TEST_F(StoryTest, OneCallUnlocksOnlyTheLowestSceneThatIsReached) {
    // The value 2 reaches no scene, so there is nothing to wait for and the callback runs within
    // the call.
    Check(HistoryUnLockType::CeoHouse, 9999, 2);
    EXPECT_THAT(ended, ElementsAre(9999));
    EXPECT_FALSE(HistoryBook::Entry(11001));

    // The value 99 also unlocks no more than the lowest scene, and its callback is still
    // outstanding because that scene has yet to be played.
    Check(HistoryUnLockType::CeoHouse, 9999, 99);
    EXPECT_THAT(ended, ElementsAre(9999));
    EXPECT_TRUE(HistoryBook::Entry(11001));
    EXPECT_FALSE(HistoryBook::Entry(11002));
}

TEST_F(StoryTest, UnlocksWaitTheirTurnAndEachEndsOnceHoweverItIsClosed) {
    Play("message str_error str_error\n until PopupMessage");
    for (const int city : {2, 3, 4, 5})
        Check(HistoryUnLockType::StageOpen, city, 1);
    const auto awaitMessage = [this](int city) {
        Play(fmt::format("until text PopupMessage/textMessage contains tr str_city_name_{:02}\n wait 1", city));
    };

    // The error message was open first, so the four unlocks must wait behind it.
    Play("wait 1\n expect text PopupMessage/textMessage == tr str_error\n tap PopupMessage/YesBtn");
    awaitMessage(2);
    EXPECT_THAT(ended, IsEmpty());
    Play("back");
    awaitMessage(3);
    // Accepting the message for city 3 does not end its scene: the list still holds just 2 until
    // the conversation is closed as well.
    Play("tap PopupMessage/YesBtn\n wait 1");
    EXPECT_THAT(ended, ElementsAre(2));
    Play("back");
    awaitMessage(4);
    Play("tap PopupMessage/YesBtn\n tap PopupConversation/skipBtn");
    awaitMessage(5);
    // The last scene is cut off by leaving the stage, and it must still report its end.
    GameRoot::Instance().ChangeGameType(GameType::OutGame);
    Play("wait 5");
    EXPECT_THAT(ended, ElementsAre(2, 3, 4, 5));
}

TEST_F(StoryTest, AChatThatIsClosedEarlyStillEnds) {
    Check(HistoryUnLockType::Lumpet, 10, 1);
    Play("tap PopupMessage/YesBtn\n wait 1\n expect count PopupLumpetTalk/profile == 1\n"
         "wait 1.5\n expect count PopupLumpetTalk/profile == 2\n back\n wait 1\n back\n wait 6");
    EXPECT_THAT(ended, ElementsAre(10));
}

TEST_F(StoryTest, TheBookCountsEachPageAndTakesItsTitleFromTheRowThatNamesIt) {
    // A page is named by its row without a section, whatever group that row gives.
    Kestovan::Tables::Instance()->set.Replace("HistoryList", "idx,main_category,sub_category,group_id,type_name,icon\n"
                                                             "1,4,-1,5,str_history_page_2,\n");
    const int total = HistoryBook::TallyOf(4).total;
    Play("stage 6\n tap HistoryBtn\n until hiddenHistory");
    EXPECT_EQ(Find<Text>("hiddenHistory/textMax")->GetText(), fmt::format("/ {}", total));
    Play("tap hiddenHistory\n until PopupHistorySub/ItemHistory");
    EXPECT_EQ(Find<Text>("PopupHistorySub/textProgressMax")->GetText(), fmt::format("/{}", total));
    EXPECT_EQ(Find<Text>("PopupHistorySub/textTitle")->GetText(), Tr("str_history_page_2"));
}

} // namespace

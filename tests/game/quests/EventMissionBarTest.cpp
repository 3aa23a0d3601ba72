/*
 * Plays an event's mission bar from its first mission to the state after its last. The tables are
 * replaced and the current event is set before Init, so the bar is built from the test's three
 * missions. From then on the test writes the quest value and level into the event data itself, and
 * the bar is expected to follow those writes.
 */
#include "game/quests/screens/EventMissionBar.h"

#include "game/core/GameRoot.h"
#include "game/events/EventSystem.h"
#include "game/tables/TableSet.h"
#include "game/tables/Tables.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/EventData.h"
#include "support/GameTest.h"

using EventMissionBarTest = GameTest;

TEST_F(EventMissionBarTest, FollowsTheMissionsToTheLast) {
    Play("stage 2");
    Kestovan::TableSet& tables = Kestovan::Tables::Instance()->set;
    tables.Replace("EventDate", "idx,stage_idx\n1,10001");
    tables.Replace("EventMission",
                   "stage_idx,order,value,get_lumpet_popup\n10001,1,100,0\n10001,2,2000,1\n10001,3,5000,1");
    const GameRoot& root = GameRoot::Instance();
    root.EventSystem->CurStartedEventIdx.Set(1);
    EventData& event = *CurMode().EventData;

    Find("QuestProgressObj")->SetActive(false);
    const auto bar = Find("HUDQuest")->GetComponentInChildren<EventMissionBar>();
    bar->SetActive(true);
    bar->Init();
    event.QuestValue.Set(40);
    Play("expect text eventProgressText == \"40/100\"\n expect hidden getEventRewardBtn\n expect count nextLumpetMark "
         "== 1");

    event.QuestValue.Set(150);
    Play("until PopupToastmessage\n expect text getEventRewardBtnText == \"Claim mission 1\"");
    event.QuestLevel.Set(1);
    // At level 1 the second row's 2000 is the target, which the bar shortens to 2.0a, and the
    // marker moves to the dot of index 1.
    event.QuestValue.Set(50);
    Play("expect text eventProgressText == \"50/2.0a\"\n expect shown EventMissionDot[1]/eventCurQuestPos");

    // The second mission opens a Lumpet slot, which its claim announces; the free Lumpet shop follows, and the pass
    // after it.
    root.EventSystem->CurOpendStage = 10001;
    event.QuestLevel.Set(2);
    event.QuestValue.Set(5000);
    Play(
        "tap getEventRewardBtn\n until text PopupMessage/textTitle == tr str_shop_lumpet_slot_open_popup_title\n"
        "tap PopupMessage/YesBtn\n gone PopupMessage\n until PopupEventLumpetShop\n tap PopupEventLumpetShop/closeBtn\n"
        "until PopupEventEnter\n tap PopupEventEnter/passBtn\n gone PopupEventEnter");

    event.QuestLevel.Set(3);
    // The earlier toast must be gone first, or the wait after the tap could be met by it. Level 3
    // lies past the last index, 2, so the marker sits at the end anchor of that last dot.
    Play("gone PopupToastmessage 5\n tap getEventRewardBtn\n until PopupToastmessage\n"
         "expect text getEventRewardBtnText == tr str_event_gauge_done\n expect shown "
         "EventMissionDot[2]/endAnchor/eventCurQuestPos");
}

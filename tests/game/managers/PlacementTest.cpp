/*
 * Covers the placing of managers: who may work at a facility, in what order they are offered, and
 * how seats, previews, warnings and marks respond. Some tests call the Placement functions on
 * records directly, while others play the popup and read its texts. The popup edits a copy of the
 * team, and the facility's record changes only when ApplyBtn is tapped. Owned managers, seats and
 * table rows are set before a popup opens, so that it starts from them.
 */
#include "engine/base/Callback.h"
#include "engine/base/Format.h"
#include "engine/base/Ref.h"
#include "engine/widgets/Slider.h"
#include "game/core/Config.h"
#include "game/core/GameRoot.h"
#include "game/core/Utility.h"
#include "game/managers/placement/AutomationPopups.h"
#include "game/managers/placement/BuffPreview.h"
#include "game/managers/placement/ItemCardEquip.h"
#include "game/managers/placement/ManagerMarks.h"
#include "game/managers/placement/ManagerTeam.h"
#include "game/managers/placement/PopupManagerSituate.h"
#include "game/stage/StageLookups.h"
#include "game/stage/facilities/InGameFacilityBase.h"
#include "game/ui/UISystem.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/EventData.h"
#include "game/userdata/records/RouletteData.h"
#include "support/ManagerFixture.h"

namespace {

class PlacementTest : public ManagerFixture {
protected:
    // Keeps the order of the rows, which is what the sorting tests compare.
    static std::vector<int> Indexes(const ManagerRows& managers) {
        std::vector<int> indexes;
        for (const auto* manager : managers)
            indexes.push_back(manager->manager_idx);
        return indexes;
    }

    /// The bakery's popup, with all three seats open.
    PopupManagerSituate& OpenBakery() {
        // Seats 2 and 3 depend on a stage condition. It is lowered to 1 before the popup opens, so
        // that all seats are usable from the start.
        Replace("ContentsOpen", "idx,condition_stage\nmanager_equip_slot2,1\nmanager_equip_slot3,1");
        Play("floors 1\n placement 1000\n wait 1");
        return *Screens().GetUI<PopupManagerSituate>();
    }
};

} // namespace

TEST_F(PlacementTest, AutoEquipGoesByHomeSpeedLevelLowGradeAndHighIndex) {
    // 1 has a home bonus that must not count, 8 works elsewhere, 9 is for the roulette, 10 for events, 11 is not owned.
    Replace("ManagerBasic", "manager_idx,facility_idx,buff_idx,skill_buff_idx,manage_type,manage_grade,show_type\n"
                            "1,1000,2,9,3,1,0\n2,1000,1,0,3,1,0\n3,0,4,0,3,1,0\n4,0,1,0,3,2,0\n5,0,1,0,3,1,0\n"
                            "6,0,1,0,3,1,0\n7,0,1,0,3,2,0\n8,1000,4,0,3,1,0\n9,1000,4,0,4,1,0\n10,1000,4,0,3,1,1\n"
                            "11,1000,4,0,3,1,0");
    Replace("ManagerUpgrade", "grade,level\n100,1\n200,1\n200,2");
    // Manager 11 is left out on purpose, and 4 is the only one at level 2, so that level alone
    // puts it ahead of 5, 6 and 7.
    for (int manager = 1; manager <= 10; ++manager)
        Own(manager, manager == 4 ? 2 : 1);
    Record(Exit).EquipManager(0, 8);
    Record(Bakery).EquipManager(0, 3);

    // 2 and 1 come first as the bakery's own, the faster one leading. Then 3 wins by speed and 4
    // by level, 6 and 5 have the lower grade with the higher index first, and 7 comes last.
    // Already sitting in this bakery does not rule 3 out.
    EXPECT_EQ(Indexes(Placement::AutoEquipOrder(Bakery)), (std::vector{2, 1, 3, 4, 6, 5, 7}));
    // The flag chooses between owned and not owned. Manager 10 turns up in neither list, because
    // its show_type belongs to the events.
    EXPECT_EQ(Indexes(Placement::Fitting(Bakery, false)), std::vector{11});
    EXPECT_EQ(Indexes(Placement::Fitting(Config::RouletteIdx, true)), std::vector{9});
}

TEST_F(PlacementTest, TheListsPutHomeThenFreeBeforeSpeed) {
    // Manager 3 is at home in the bakery but busy elsewhere, so it falls behind the free ones 1, 2
    // and 6, yet stays ahead of 4, which has no home there.
    Record(Exit).EquipManager(0, 3);
    ManagerRows managers = Placement::Fitting(Bakery, false);
    Placement::SortForList(managers, Bakery, true);
    EXPECT_EQ(Indexes(managers), (std::vector{1, 2, 6, 3, 4}));
    // The flag turns only the order by speed around: 1, 2, 6 becomes 6, 2, 1, while 3 and 4 stay
    // where they are.
    Placement::SortForList(managers, Bakery, false);
    EXPECT_EQ(Indexes(managers), (std::vector{6, 2, 1, 3, 4}));
}

TEST_F(PlacementTest, SeatingEndsWithTheTeamHoweverItsMembersMove) {
    Record(Exit).EquipManager(1, 4);
    // Each team is seated over the previous one, so the steps cover a swap, a move across seats,
    // an emptied seat and a manager fetched from another facility. A move that clears a manager's
    // old seat too late would wipe out its new one.
    for (const ManagerTeam& team : {ManagerTeam{1, 2, 3}, {2, 1, 3}, {3, 2, 1}, {-1, 3, 2}, {2, 4, -1}}) {
        Placement::Seat(team, Record(Bakery));
        EXPECT_EQ(Placement::TeamOf(Record(Bakery)), team);
    }
    // Manager 4 was taken into the bakery by the last team, and a manager holds one seat at a
    // time, so the exit ends up empty.
    EXPECT_EQ(Placement::TeamOf(Record(Exit)), Placement::EmptyTeam);
}

TEST_F(PlacementTest, TheFiguresFollowTheCopyAndCountOnlyASetBonusOfSpeed) {
    for (const int manager : {1, 2, 3})
        Own(manager);
    OpenBakery();
    // Three at home give a bonus of another kind.
    Play("tap AutoEquipBtn\n expect text textBuffValue == \"75%\"\n expect text textAutoValue contains \"75/\"\n"
         "expect text textSynergyValue == \"0%\"");
    // Taking one manager out changes the copy, and the figures are worked out from the two that
    // remain. The total then reads 63% in one text and 62 in the other, so the two texts cannot be
    // expected to match digit for digit.
    Play("tap PopupManagerSituate/seat1/btn\n tap unEquipBtn\n expect text textBuffValue == \"63%\"\n"
         "expect text textAutoValue contains \"62/\"\n"
         "expect shown productTimeValue/upRoot\n expect shown PopupManagerSituate/seat1/notiIcons\n"
         "tap synergyBtn\n expect text synergyBuffTexts[1] contains \"25.9%\"");
    // Leaving without ApplyBtn drops the copy, so the record still has no one seated.
    Play("back\n gone PopupManagerSituate");
    EXPECT_EQ(Placement::TeamOf(Record(Bakery)), Placement::EmptyTeam);
}

TEST_F(PlacementTest, TheNewsOfAChangeStaysOverItsFacilityWhileTheCameraMoves) {
    for (const int manager : {1, 2, 3})
        Own(manager);
    OpenBakery();
    Play("tap AutoEquipBtn\n tap ApplyBtn\n until PopupProduction/valueMessageImg\n wait 0.5");
    // The same message node is kept across the drag, so the later check is about this message
    // moving and not about a new one appearing.
    const Ref<Node> message = Find({"PopupProduction/valueMessage"});
    const Ref<Canvas> canvas = message->GetComponentInParents<Canvas>();
    // Worked out afresh on each call from the facility's place in the world, so it follows the
    // camera.
    const auto overBakery = [&] {
        return Kestovan::Utility::worldToUISpace(canvas, FacilityOnStage(Bakery)->GetNode().Position()).y;
    };
    const float before = overBakery();
    EXPECT_NEAR(message->Position().y, before, 1);

    Play("drag 540 900 540 1300\n wait 0.3");
    // Without a real camera move the next check would hold even for a message that never follows,
    // so the test stops here if the shift is too small.
    ASSERT_GT(std::abs(overBakery() - before), 50) << "the camera did not move";
    EXPECT_NEAR(message->Position().y, overBakery(), 1);
}

TEST_F(PlacementTest, AManagerIsTakenFromAnotherFacilityOnlyOnConfirmationAndApply) {
    Own(4);
    Record(Exit).EquipManager(0, 4);
    OpenBakery();
    const auto card = Find<ItemCardEquip>({"haveScrollRect/0"});
    // Manager 4 works elsewhere, so the click only asks. Closing the question must leave nothing
    // selected.
    card->OnClickEquip();
    Play("tap PopupManagerChange/closeBtn\n gone PopupManagerChange\n expect hidden SelectDim");
    card->OnClickEquip();
    // Scripts count seats from 1. After OK and the choice of a seat, the other facility still has
    // manager 4 in its record; ApplyBtn makes both changes, emptying seat 1 there and filling seat
    // 3 here.
    Play("tap PopupManagerChange/OkBtn\n tap PopupManagerSituate/seat3/btn\n expect seated 200 1 == 4\n"
         "tap ApplyBtn\n expect seated 200 1 == -1\n expect seated 1000 3 == 4");
}

TEST_F(PlacementTest, ASeatMarksALevelUpOnlyWithACardToSpare) {
    ManagerData& manager = Own(1);
    Record(Bakery).EquipManager(0, 1);
    OpenBakery();
    const std::string seat = "PopupManagerSituate/seat1/";
    // The level takes two cards; the seat waits for a third.
    for (const auto& [cards, mark] : {std::pair{2, "hidden"}, {3, "shown"}}) {
        manager.ManagerCntProperty.Set(cards);
        Play(Format("expect {0} {1}upgradePossible\n expect text {1}textManagerCnt == \"{2}\"\n"
                    "expect text {1}textManagerCntMax == \"/2\"",
                    mark, seat, cards));
    }

    // At the top level nine cards bring no mark. The count gives way to MAX, the need is hidden
    // and the gauge is full.
    manager.ManagerLvProperty.Set(2);
    manager.ManagerCntProperty.Set(9);
    Play(Format(R"(expect text {0}textManagerCnt == "MAX"
                   expect text {0}textManagerLv == "2"
                   expect hidden {0}textManagerCntMax
                   expect hidden {0}upgradePossible)",
                seat));
    EXPECT_EQ(Find<Slider>({seat + "sliderManagerCnt"})->Value(), 1);
}

TEST_F(PlacementTest, ZeroDivisorsGiveFullGauges) {
    // A table with a header and no rows leaves the automation condition without a figure to divide
    // by, and the next one gives a level that needs zero cards.
    Replace("FacilityStage", "stage,facility_floor");
    Replace("ManagerUpgrade", "grade,level,need_card_count\n100,1,0");
    Own(1);
    Own(2);
    Record(Bakery).EquipManager(0, 1);
    OpenBakery();
    EXPECT_EQ(Find<Slider>({"PopupManagerSituate/seat1/sliderManagerCnt"})->Value(), 1);
    // The seat is emptied first, so that the full condition gauge cannot come from the manager who
    // sat there.
    Play("tap PopupManagerSituate/seat1/btn\n tap unEquipBtn");
    EXPECT_EQ(Find<Slider>({"autoConditionSlider"})->Value(), 1);
    EXPECT_FALSE(Placement::ProductTime(Bakery, 1, -1));
}

TEST_F(PlacementTest, AMissingFacilityObjectBreaksNothing) {
    // Losing its facility closes the popup, and asking for placement at 1009, which is not on the
    // stage, must leave none open.
    OpenBakery().SetFacility(nullptr);
    Play("gone PopupManagerSituate\n placement 1009\n wait 1\n expect popups == 0");

    // The roulette has a record here, but nothing on the stage.
    Replace("EventGacha", "level,auto_manager_buff_value\n1,15");
    const auto roulette = std::make_shared<FacilityData>(Config::RouletteIdx, true);
    CurMode().EventData->RouletteData = std::make_shared<RouletteData>(roulette, 0, 0, 0);
    Own(5);
    // The preview is prepared while the seat is still empty and run once manager 5 sits there. The
    // new team is passed in because the record does not hold it yet at this point.
    const Callback<> preview = ProjectUtility::DiffBuffCheck(Config::RouletteIdx, {5, -1, -1}, -1);
    roulette->EquipManager(0, 5);
    preview();
    Play("until text PopupProduction/value contains \"runs by itself\"\n gone PopupProduction");

    // The returned callback has to be callable even for a facility that is not there, and it then
    // shows nothing.
    ProjectUtility::DiffBuffCheck(1009, {1, 2, 3}, -1)();
    ProjectUtility::PreviewManagerLevelUp(5, 1009);
    Play("wait 1\n expect hidden PopupProduction");
}

TEST_F(PlacementTest, TheCardOfAManagerOnTheCoinMachineSaysWhereItSits) {
    const auto roulette = std::make_shared<FacilityData>(Config::RouletteIdx, true);
    CurMode().EventData->RouletteData = std::make_shared<RouletteData>(roulette, 0, 0, 0);
    Own(5);
    // The record is shared with the RouletteData made above, so seating the manager here is seen
    // by the popup that opens next.
    roulette->EquipManager(0, 5);
    Play(R"(manager-info 5
            until PopupManagerUpgrade/equipObj
            expect text PopupManagerUpgrade/textEquipFacility == "Coin Machine")");
}

TEST_F(PlacementTest, TheWarningJudgesTheTargetLevelAndUpgradesOnlyOnOk) {
    // Manager 5 gives 15%, which meets the first target and falls one short of the second.
    Replace("EventGacha", "level,auto_manager_buff_value\n1,15\n2,16");
    const auto roulette = std::make_shared<FacilityData>(Config::RouletteIdx, true, 1, 1, 5);
    CurMode().EventData->RouletteData = std::make_shared<RouletteData>(roulette, 0, 0, 0);
    Own(5);
    int upgrades = 0;
    const auto warn = [&](int level) {
        // The level is copied because the popup may be set up after warn has returned. The counter
        // is held by reference, which works since it lives as long as the test and the popups are
        // closed before the end.
        Screens().OpenUI<PopupManagerAutomation>(&Screens(), [&, level](const auto& popup) {
            popup->Show(Config::RouletteIdx, level, [&] { ++upgrades; });
        });
    };

    warn(0);
    Play("until text condition/complete contains \"15%\"\n tap PopupManagerAutomation/closeBtn\n gone "
         "PopupManagerAutomation");
    // Closing the warning must not start the upgrade; only OkBtn calls the function handed to
    // Show.
    EXPECT_EQ(upgrades, 0);
    warn(2);
    Play("until text condition/normal contains \"16%\"\n tap OkBtn\n gone PopupManagerAutomation");
    EXPECT_EQ(upgrades, 1);
}

TEST_F(PlacementTest, TheAlarmJudgesAGivenTeamInPlaceOfTheSeatsAndThenOffersNoWayThere) {
    Replace("EventGacha", "level,auto_manager_buff_value\n1,15");
    const auto roulette = std::make_shared<FacilityData>(Config::RouletteIdx, true, 1, 1, 5);
    CurMode().EventData->RouletteData = std::make_shared<RouletteData>(roulette, 0, 0, 0);
    Own(5);
    // The team is captured by value, so it is still there if the popup is filled in after this
    // call has returned.
    const auto alarm = [](const std::optional<ManagerTeam>& team) {
        Screens().OpenUI<PopupManagerAutoAlarm>(
            &Screens(), [team](const auto& popup) { popup->SetData(Config::RouletteIdx, team); });
    };

    alarm(std::nullopt);
    Play("until PopupManagerAutoAlarm/complete\n expect hidden PopupManagerAutoAlarm/normal\n expect shown GoBtnRoot\n "
         "tap PopupManagerAutoAlarm/closeBtn\n gone PopupManagerAutoAlarm");
    // An empty team is still a given team, unlike nullopt. It is judged instead of the seats, so
    // the condition fails although manager 5 sits in the record, and the button that leads there
    // is hidden.
    alarm(Placement::EmptyTeam);
    Play("until PopupManagerAutoAlarm/normal\n expect hidden PopupManagerAutoAlarm/complete\n expect hidden GoBtnRoot");
}

TEST_F(PlacementTest, TheMarksAreTickedWhenMet) {
    Play("spawn UI/Managers/AutoMark\n spawn UI/Managers/BestMark\n wait 0.1");
    const Ref<Node> root = GameRoot::Instance().GetMainCanvasTR();
    // One out of two is not enough for a tick, while two out of two is. The count covers both
    // marks, so the final 1 also shows that the other mark has stayed unticked.
    root->GetComponentInChildren<ManagerAutoComponent>()->Init(3, 1, 2);
    root->GetComponentInChildren<ManagerBestComponent>()->Init({}, false);
    Play("expect count completeCheck == 0");
    root->GetComponentInChildren<ManagerAutoComponent>()->Init(3, 2, 2);
    Play("expect count completeCheck == 1");
}

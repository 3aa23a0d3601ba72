/*
 * Plays hiring and the manager exchange through the game's own popups and systems, then checks the
 * records and card counts they leave. The fixture starts on stage 7 with managers and cards
 * granted, so a trade has something to give. Tests that need a known outcome write the offered
 * facilities, table rows or start times straight into the data instead of waiting for chance or
 * the clock. Values remembered by one script, such as $held and $given, are read by later scripts
 * of the same test, so the calls must keep their order.
 */
#include "game/core/GameRoot.h"
#include "game/core/GameType.h"
#include "game/core/TimeSystem.h"
#include "game/managers/ExchangeSystem.h"
#include "game/managers/HireSystem.h"
#include "game/managers/ReviseHireSystem.h"
#include "game/managers/cards/ManagerCards.h"
#include "game/managers/exchange/PopupManagerExchangeCheck.h"
#include "game/stage/InGameSystem.h"
#include "game/tables/ManagerTables.h"
#include "game/tables/Tables.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/ExchangeData.h"
#include "game/userdata/records/HireCardData.h"
#include "support/GameTest.h"

namespace {

// The record is looked up through the current mode on each call, so after a switch to the event it
// is the event's own.
ExchangeData& Exchange() {
    return *CurMode().ExchangeData;
}

class HiringTest : public GameTest {
protected:
    void SetUp() override { Play("stage 7\n all-managers\n see-stories\n grant 3 1001 40\n make-vip"); }

    void OpenExchange() {
        Play("include setup/open-stage-menu.play\n tap HUD/Exchange_btn\n until PopupManagerExchange");
    }
    // Needs the exchange popup open and stops at the final check, before anything is paid. The
    // counts are remembered ahead of ApplyBtn so that the caller can compare against the state
    // before the trade.
    void Confirm() {
        Play(R"(tap PopupManagerExchange/exchangeBtn
                tap PopupManagerExchangeSelect/autoEquipBtn
                remember given text PopupManagerExchangeSelect/cntText
                remember held cards
                tap PopupManagerExchangeSelect/ApplyBtn
                until reachable PopupManagerExchangeCheck/ExchangeBtn)");
    }
};

TEST(HireGradeTest, ARollFindsItsGradeByPosition) {
    struct Case {
        std::vector<int> weights;
        int roll;
        int grade;
    };
    // Weights add up to upper bounds that belong to their own grade: 60, 30, 10 give 1-60, 61-90
    // and 91-100. The sum need not be 100, since 14 falls in the last third of 5, 5, 5. Grades
    // count from 1, and 0 means that nothing was found.
    const Case cases[] = {{{60, 30, 10}, 60, 1},
                          {{60, 30, 10}, 61, 2},
                          {{60, 30, 10}, 90, 2},
                          {{60, 30, 10}, 91, 3},
                          {{50, 50, 0}, 51, 2},
                          {{5, 5, 5}, 14, 3},
                          {{}, 0, 0}};
    for (const auto& [weights, roll, grade] : cases) {
        ReviseHireSystem board;
        board.GachaRatioList = weights;
        EXPECT_EQ(board.GradeOfRoll(roll), grade) << "roll " << roll;
    }
}

TEST_F(HiringTest, AnEmptyPoolDrawsNobody) {
    GameRoot::Instance().ReviseHireSystem->GachaRatioList.clear();
    Play("include setup/open-stage-menu.play\n tap HUD/Candidates_btn\n until PopupReviseHire\n expect candidate 0 0 "
         "== 0");
}

TEST_F(HiringTest, EachGameOffersOnlyItsOwnManagersOfTheFacilitiesThatTheyShare) {
    // The fair's stalls are the main game's kinds of facility, each with managers of both.
    constexpr int IceCream = 1006;
    EXPECT_EQ(ManagerCards::OfFacility(IceCream, 1)->show_type, 0);
    GameRoot::Instance().InGameSystem->ChangeInGameMode(GameType::Event);
    Play("until stage-playable");
    EXPECT_EQ(ManagerCards::OfFacility(IceCream, 1)->show_type, 1);
    // Drawn again after the switch, so the slots hold the event's choice, which must come from
    // rows of type 2.
    GameRoot::Instance().ExchangeSystem->Refresh();
    for (const int facility : Exchange().SelectFacilities)
        EXPECT_TRUE(Kestovan::Tables::GetTable<Kestovan::ManagerCardFacility>()->GetData(facility, 2)) << facility;
}

TEST_F(HiringTest, TheExchangeIsDrawnAgainOnlyAfterItsWholePeriod) {
    ExchangeSystem& exchange = *GameRoot::Instance().ExchangeSystem;
    // Three slots of -1 make a set of one value, and a fresh draw makes three different ones. At
    // exactly the period the old slots stay; one second more replaces them.
    for (const int late : {0, 1}) {
        Exchange().AllocFacilities({-1, -1, -1});
        Exchange().RefreshTime = TimeSystem::GetCurTime().AddSeconds(-exchange.manager_card_exchange_time - late);
        exchange.UpdateOneSeconds();
        EXPECT_EQ(std::set(Exchange().SelectFacilities.begin(), Exchange().SelectFacilities.end()).size(),
                  late ? 3u : 1u);
    }
}

TEST_F(HiringTest, AFacilityIsDrawnOnceAndNeverWithoutWeight) {
    // In the main game only type 1 counts, so 200 is passed over despite its large weight. That
    // leaves 1000 as the one choice, and once it is taken the other slots stay at -1.
    Kestovan::Tables::Instance()->set.Replace("ManagerCardFacility",
                                              "idx,type,probability\n100,1,0\n1000,1,5\n200,2,900");
    GameRoot::Instance().ExchangeSystem->Refresh();
    EXPECT_EQ(Exchange().SelectFacilities[0], 1000);
    EXPECT_EQ(Exchange().SelectFacilities[1], -1);
    EXPECT_EQ(Exchange().SelectFacilities[2], -1);
}

TEST_F(HiringTest, AnExchangeWithNothingOnOfferTakesNothing) {
    OpenExchange();
    Play("tap PopupManagerExchange/exchangeBtn\n tap PopupManagerExchangeSelect/closeBtn");
    // Emptied while the popup is already open, so the refusal has to come at the last button, with
    // a toast and no card taken.
    Exchange().AllocFacilities({-1, -1, -1});
    Confirm();
    Play("tap PopupManagerExchangeCheck/ExchangeBtn\n until PopupToastmessage\n expect cards == $held");
}

TEST_F(HiringTest, ATradeIsPaidOnceAndDrawsAFilledSlot) {
    OpenExchange();
    // With -1 on both sides, 1001 is the only facility the draw can use, so it must skip the empty
    // slots.
    Exchange().AllocFacilities({-1, 1001, -1});
    Confirm();
    const auto check = Find<PopupManagerExchangeCheck>("PopupManagerExchangeCheck");
    check->OnClickExchange();
    // The second click arrives before any frame has run in between. The count may fall by $given
    // only once and rise by the one card drawn: 40 held and 10 given would leave 31.
    check->OnClickExchange();
    Play("until PopupGacha\n expect cards == $held - $given + 1\n expect cards-of 1004 == 2");
}

TEST_F(HiringTest, ATradeJustAfterAClearIsReportedForTheClearedStage) {
    OpenExchange();
    Confirm();
    // The stage is still 7 here, but with the flag set the trade belongs to the stage just
    // cleared, hence 6 in the log.
    MainData().StageClearFlag.Set(true);
    Play(R"(tap PopupManagerExchangeCheck/ExchangeBtn
            until file services/analytics.jsonl contains "\"stage\":6")");
}

TEST_F(HiringTest, ASeatFindsAManagerWhenItsTimeIsUp) {
    Play("grant 1 2 100\n hire-seats\n include setup/search-first-seat.play\n until PopupHire/seat0/SearchObj");
    HireSystem& seats = *GameRoot::Instance().HireSystem;
    // Moving the start back by the whole hire_time makes the search due without a real wait. The
    // seat still needs updates to notice it, so frames are run before the hire button is tapped.
    HireSeat(0).createTime = TimeSystem::GetCurTime().AddSeconds(-seats.hire_time);
    for (int frame = 0; frame < 70; ++frame) {
        session.Step();
        seats.Update();
    }
    Play("remember held cards\n tap PopupHire/seat0/Hire_btn\n expect cards == $held + 1\n expect shown "
         "PopupHire/seat0/EmptyObj");
}

} // namespace

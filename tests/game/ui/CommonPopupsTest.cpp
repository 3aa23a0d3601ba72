/*
 * Opens popups that the game shares between many callers, fills or finishes them by hand on stage
 * 2, and checks that nothing of an earlier use is left over.
 */
#include "engine/base/Callback.h"
#include "engine/base/Math.h"
#include "game/core/Config.h"
#include "game/core/ProjectUtility.h"
#include "game/ui/GoodEffect.h"
#include "game/ui/UISystem.h"
#include "game/ui/screens/PopupMessage.h"
#include "game/ui/screens/PopupOption.h"
#include "game/ui/screens/PopupToastmessage.h"
#include "support/GameTest.h"

namespace {

using Config::RewardType;

class CommonPopups : public GameTest {
protected:
    void SetUp() override { Play("stage 2"); }
};

TEST_F(CommonPopups, EachFillingOfTheMessageReplacesTheLast) {
    Play("message str_error str_error 25\n until PopupMessage/RewardText\n expect shown PopupMessage/NoBtn");
    const auto message = Screens().GetUI<PopupMessage>();
    std::string answers;
    const Callback<> yes = [&] { answers += "yes "; };
    const Callback<> no = [&] { answers += "no "; };

    // Refills the popup while it is still open. The reward text of the first filling must vanish
    // and yes moves to the other button. Both answers are tapped, and the popup still stays open.
    message->Show("", "", PopupMessage::Type::TWO_BTN, yes, no, "str_button_confirm", "str_button_cancel", false, true);
    Play("expect hidden PopupMessage/RewardText\n expect hidden PopupMessage/YesBtn\n"
         "tap PopupMessage/YesOtherBtn\n tap PopupMessage/NoBtn\n expect popups == 1");

    // This filling passes no callbacks, so the tap on yes must only close the popup. Had the old
    // callback been kept, answers would end in a second yes.
    message->Show("", "");
    Play("expect hidden PopupMessage/NoBtn\n tap PopupMessage/YesBtn\n gone PopupMessage");
    EXPECT_EQ(answers, "yes no ");
}

TEST_F(CommonPopups, ASecondToastGetsItsFullTimeUnlessItIsHurried) {
    // Four seconds after the first toast the second has had only two, so it must still be shown.
    Play("toast str_error\n wait 2\n toast str_error\n wait 2\n expect shown PopupToastmessage\n toast str_error");
    Screens().GetUI<PopupToastmessage>()->SetAnimSpeed(4);
    Play("wait 1\n expect hidden PopupToastmessage");
}

TEST_F(CommonPopups, TheOptionsShowASavesTimeOrCloseOnItsFailure) {
    Play("tap HUD/MenuBtn\n until PopupOption/BgmBtn");
    const auto options = Screens().GetUI<PopupOption>();
    // Set by hand in place of a real save, because Success(true) writes this string to the label.
    options->saveDateTimeString = "noon";
    options->Success(true);
    Play("expect text PopupOption/LastSaveTime_save == \"noon\"");
    options->Success(false);
    Play("gone PopupOption");
}

TEST_F(CommonPopups, ATitledFlightLingersAndACardShrinksAway) {
    int arrivals = 0;
    const Callback<> arrive = [&] { ++arrivals; };
    ProjectUtility::PlayGoodsEffect(RewardType::Card, 1, 0, {.OnEnd = arrive, .viewText = "Gift", .reward = false});
    // The title is still up after 2.4 seconds and nothing has arrived. Half a second later the
    // card has shrunk to zero scale but its node still exists, and the arrival is counted once by
    // the time it is gone.
    Play("wait 2.4\n expect text GoodEffect/titleText == \"Gift\"\n expect text GoodEffect/itemCnt == \"\"");
    EXPECT_EQ(arrivals, 0);

    Play("wait 0.5");
    EXPECT_EQ(Find<GoodEffect>("GoodEffect")->GetNode().Scale(), Vec2{});
    Play("gone GoodEffect");
    EXPECT_EQ(arrivals, 1);
}

} // namespace

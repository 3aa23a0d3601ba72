/*
 * Checks rewarded adverts, interstitials, banners and the advert that flies across a stage. For
 * rewarded adverts, a request carries a lifetime and a callback, and the tests record what the
 * callback is told and whether the loading spinner is left on. The flying advert takes its timing,
 * its kind of reward and its amounts from a remote configuration file, so a test writes that file
 * before it starts the stage that should use it.
 */
#include "engine/base/Lifetime.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "game/core/GameRoot.h"
#include "game/core/Loading.h"
#include "game/services/KsMaxProp.h"
#include "game/services/screens/FlyAds.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/EventData.h"
#include "game/userdata/records/ShopData.h"
#include "support/GameTest.h"

namespace {

class AdvertsTest : public GameTest {
protected:
    void SetUp() override { Play("stage 2"); }

    void Request() {
        Adverts().ShowRewardAD(KsMaxProp::AdRewardType::Boost, asker, [this](bool paid) { results.push_back(paid); });
    }
    static bool IsSpinning() { return GameRoot::Instance().Loading->IsActive(); }

    // Requests are bound to this lifetime; renewing it orphans the one that is pending.
    Lifetime asker;
    // One entry for each answer, so a missing, wrong or doubled answer shows in the list.
    std::vector<bool> results;
};

TEST_F(AdvertsTest, OnlyAnAdvertWatchedToItsEndPaysAndIsReported) {
    Request();
    Play("include setup/close-advert.play");
    Request();
    Play("wait 1\n back\n gone StandInAdvert\n expect hidden PopupMessage");
    // Checked before the third request, because the advert watched to its end writes the very
    // entry that must be absent until then.
    Play(R"(expect not file services/analytics.jsonl contains "m_reward_ads")");
    Request();
    Play("include setup/watch-advert.play\n wait 1");

    EXPECT_EQ(results, (std::vector{false, false, true}));
    EXPECT_FALSE(IsSpinning());
    Play(R"(expect file services/analytics.jsonl contains "{\"stage\":2,\"adtype\":\"Boost\",\"level\":-1}"
            expect file services/attribution.jsonl contains "\"event\":\"m_reward_ads\"}")");
}

TEST_F(AdvertsTest, AServiceThatIsDownGivesAToastAndIsTriedAgainLater) {
    Play("advert interstitial\n fail adverts\n include setup/close-advert.play");
    Request();
    // A wait of 60 is still too short for another try, and the further 5 below are enough.
    Play("until PopupToastmessage\n mend adverts\n wait 60 10\n advert interstitial\n expect hidden StandInAdvert");
    EXPECT_EQ(results, std::vector{false});
    EXPECT_FALSE(IsSpinning());

    Play("wait 5 10\n advert interstitial\n until StandInAdvert");
}

TEST_F(AdvertsTest, ARequestThatIsReplacedOrOrphanedIsNeverAnswered) {
    Request();
    // The second advert takes the place of the pending request. It pays its own gem, while the
    // callback of the first must stay silent.
    Play("advert rewarded\n remember before gems\n include setup/watch-advert.play\n expect gems == $before + 1");
    Request();
    // The advert is already requested when its asker goes, so it can still be watched, but nobody
    // is left to be told.
    asker.Renew();
    Play("include setup/watch-advert.play");

    EXPECT_TRUE(results.empty());
    EXPECT_FALSE(IsSpinning());
}

TEST_F(AdvertsTest, ARequestMadeInTheAnswerToAnotherKeepsTheSpinnerAndIsReported) {
    Adverts().ShowRewardAD(KsMaxProp::AdRewardType::Offline, asker, [this](bool paid) {
        results.push_back(paid);
        // This request starts while the first is still being answered. If the first cleared the
        // spinner or its state after the callback, it would wipe out what the second has just set
        // up.
        Request();
    });
    Play("include setup/close-advert.play");
    EXPECT_TRUE(IsSpinning());
    Play("include setup/watch-advert.play\n wait 1");

    EXPECT_EQ(results, (std::vector{false, true}));
    EXPECT_FALSE(IsSpinning());
    Play(R"(expect file services/analytics.jsonl contains "\"adtype\":\"Boost\"")");
}

TEST_F(AdvertsTest, AVipIsPaidAtOnceAndSeesNoAdvert) {
    Play("advert banner\n until StandInBanner\n make-vip\n advert no-banner");
    Request();
    // The answer is there without any wait, so it is given within the call itself. It also counts
    // as an advert in AdCount.
    EXPECT_EQ(results, std::vector{true});
    EXPECT_FALSE(IsSpinning());
    EXPECT_EQ(CurMode().ShopData->AdCount, 1);

    Play("advert banner\n advert interstitial\n wait 1\n expect hidden StandInBanner\n expect hidden StandInAdvert");
}

using FlyingAdvertTest = GameTest;

TEST_F(FlyingAdvertTest, StaysAwayWhenItHasNothingToCarry) {
    ASSERT_TRUE(session.Machine().files.Write("remote-config.json", R"({"adfly_showup_time": 1,
        "adfly_reward_coin_ratio": 0, "adfly_reward_button_ratio": 0,
        "adfly_reward_silverkey_ratio": 0, "adfly_reward_goldkey_ratio": 0})"));
    // The flyer would be due after 1, so a wait of 4 leaves it ample time to appear wrongly.
    Play("stage 3\n wait 4\n expect hidden flyingAdvert");
}

TEST_F(FlyingAdvertTest, CarriesTicketsOrTheEarningsOfTheStageAsItIsWhenTapped) {
    // Setting one ratio to 1 and the others to 0 fixes which reward is carried. The doubled braces
    // are how fmt writes a single brace of the JSON.
    const auto flyWith = [this](int money, int silver, int gold) {
        ASSERT_TRUE(session.Machine().files.Write(
            "remote-config.json",
            fmt::format(R"({{"adfly_showup_time": 1, "adfly_reward_coin_ratio": {}, "adfly_reward_button_ratio": 0,
                "adfly_reward_silverkey_ratio": {}, "adfly_reward_goldkey_ratio": {}, "adfly_reward_coin_value": 240,
                "adfly_reward_silverkey_value": 3, "adfly_reward_goldkey_value": 1}})",
                        money, silver, gold)));
        // The file is written before the relaunch, so the game starts with the new values.
        Play("relaunch\n stage 3\n grant 1 3 100\n until flyingAdvert\n wait 3");
    };
    constexpr auto TakeDouble = "poke flyingAdvert\n tap CashBtn\n gone PopupAdsCurrency";
    Play("stage 3");

    flyWith(0, 1, 0);
    Play(TakeDouble);
    flyWith(0, 0, 1);
    Play(TakeDouble);
    // The amounts of 3 and 1 are taken doubled, which gives 6 and 2.
    Play("expect items 50001 == 6\n expect items 50002 == 2");

    flyWith(1, 0, 0);
    // The second floor raises the earnings while the advert is in the air. Since the payment is
    // compared with the value after that, an amount fixed at take-off would be too small.
    Play("remember atTakeOff offline-value 240\n floors 2\n expect offline-value 240 > $atTakeOff");
    Play(TakeDouble);
    Play("expect money == 2 * offline-value 240");
}

TEST_F(FlyingAdvertTest, TheFairFliesItsOwnAndAMainStageItsOwnAgain) {
    ASSERT_TRUE(session.Machine().files.Write("remote-config.json", R"({"adfly_showup_time": 1})"));
    const auto flyer = [] { return Find("flyingAdvert")->GetComponentInParents<FlyAds>(); };
    Play("include setup/event-stage.play\n until flyingAdvert");
    const Ref<FlyAds> fairs = flyer();
    EXPECT_EQ(fairs->GetNode().Name(), fmt::format("{:02}", CurMode().EventData->EventIdx));
    Play("expect shown flyingAdvert/lantern");

    Play("stage 7\n until flyingAdvert");
    // The Ref turns false once its object is destroyed, which shows that the event's flyer is gone
    // and not merely hidden.
    EXPECT_FALSE(fairs);
    EXPECT_EQ(flyer()->GetNode().Name(), "Main");
}

TEST_F(FlyingAdvertTest, CanBeHeldAndSentDownItsLastLeg) {
    Play("stage 3\n pause 170\n until flyingAdvert\n wait 3");
    const Ref<FlyAds> flyer = Find("flyingAdvert")->GetComponentInParents<FlyAds>();
    const Vec2 held = flyer->Position();
    flyer->Pause(true);
    // A new leg is ordered during the pause: the position must not change now, and the leg must
    // still be flown once the pause ends.
    flyer->MiddleMove();
    Play("wait 3");
    EXPECT_EQ(flyer->Position(), held);

    flyer->Pause(false);
    Play("gone flyingAdvert 2.5");
    EXPECT_LT(flyer->Position().y, 0);
}

TEST_F(FlyingAdvertTest, AHeldFlyerWaitsEvenWhereItsLegEnds) {
    // With a flying time of 0 a leg is over as soon as it starts, so nothing but the pause can
    // keep the flyer on screen.
    ASSERT_TRUE(
        session.Machine().files.Write("remote-config.json", R"({"adfly_showup_time": 1, "adfly_flying_time": 0})"));
    Play("stage 3\n until flyingAdvert");
    const Ref<FlyAds> flyer = Find("flyingAdvert")->GetComponentInParents<FlyAds>();
    flyer->Pause(true);
    flyer->StartMove();
    Play("wait 1\n expect shown flyingAdvert");

    flyer->Pause(false);
    Play("gone flyingAdvert 0.2");
}

} // namespace

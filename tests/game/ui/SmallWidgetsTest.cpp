/*
 * Checks small widgets by placing their markup on a running stage: buttons, lists, gauges,
 * coloured and animated parts, and sounds named by key. The fixture wraps the markup, spawns it
 * and waits briefly, after which a test finds the parts under Widgets/ and uses them by script or
 * from code. The template check and the amount formatting are tested without spawning anything.
 */
#include "engine/assets/Assets.h"
#include "engine/assets/TemplateCheck.h"
#include "engine/base/Math.h"
#include "engine/draw/Image.h"
#include "engine/motion/Animator.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Slider.h"
#include "game/core/Config.h"
#include "game/core/ConfigAsset.h"
#include "game/ui/widgets/ButtonIconText.h"
#include "game/ui/widgets/ColorSettings.h"
#include "game/ui/widgets/ItemReward.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

namespace {

class SmallWidgetsTest : public GameTest {
protected:
    // Starts stage 2 afresh and puts the markup in a column. Its order of 20000 lies well above
    // the popups, which begin at 10000, so that they do not cover the widgets.
    void Show(const std::string& xml) {
        Play("stage 2");
        Assets::AddTemplate("Test/Widgets", R"(<Column order="20000">)" + xml + "</Column>");
        Play("spawn Test/Widgets\n wait 0.1");
    }
};

TEST_F(SmallWidgetsTest, APriceButtonAnswersOnceForEachFilling) {
    Show(R"(<PriceButton id="buy" component="ButtonIconText" priceId="label" OneClick="true"/>)");
    const auto buy = Find<ButtonIconText>("Widgets/buy");
    int bought = 0;
    // 12345 is shown in thousands with the digits after the first decimal cut off: 12.345 becomes
    // 12.3a.
    buy->SetData(Config::RewardType::Currency, Config::CurrencyID::Cash, 12345, true);
    buy->OnClick = [&] { ++bought; };
    Play("expect text Widgets/buy == \"12.3a\"\n tap Widgets/buy\n expect disabled Widgets/buy");

    // Enabling the button does not make it answer again: without another SetData, the second tap
    // leaves the count at 1.
    buy->SetBtnEnable(true);
    Play("tap Widgets/buy");
    EXPECT_EQ(bought, 1);
}

TEST_F(SmallWidgetsTest, AKitPiecesPartGoesByTheNameThatItsUserGivesIt) {
    // Scripts find a node by the first of its names, and the code that fills a list or a gauge by the user's name.
    Show(R"(<List contentId="cells" size="600 300"><Text id="line" literal="one"/></List>
            <Gauge id="meter" barId="fill"/>)");
    Play("expect text Widgets/cells/line == \"one\"");
    const Ref<Node> cells = Find("Widgets/cells");
    // The name given as contentId belongs to the node that holds the rows, and its parent carries
    // the ScrollView.
    EXPECT_EQ(cells->Parent()->GetComponent<ScrollView>()->Content(), cells);
    const Ref<Node> fill = Find("Widgets/meter/fill");
    // The next line uses this node, so the test ends here if it was not found.
    ASSERT_TRUE(fill);
    EXPECT_EQ(Find<Slider>("Widgets/meter")->Bar().Get(), fill->GetComponent<Image>().Get());
}

TEST_F(SmallWidgetsTest, TemplatesFollowTheGameTypeAndTheNamedColours) {
    Show(R"(<Node id="eventOnly" component="EnableByGameMode" targetType="Event"/>
            <Node id="notInEvent" component="EnableByGameMode" targetType="Event" reverse="true"/>
            <Image id="frame" component="ImageColorSetting TileComponent" keyColor="Card_Rare_Frame" SetEventMode="true"
                   eventKeyColor="Card_Normal_Frame" direction="RightBottom_To_LeftlTop"/>
            <Text id="progress" component="ProgressText" frontTextColorKey="Default_Yellow" backTextColorKey="Default_White"/>)");
    // Stage 2 is no event, so the node meant for events is hidden and the reversed one is shown.
    Play("expect hidden Widgets/eventOnly\n expect shown Widgets/notInEvent");

    const auto frame = Find<Image>("Widgets/frame");
    // The frame has an event colour too, but outside an event the ordinary key decides.
    EXPECT_EQ(frame->color, Config::GetManagerGradeFrameColor(Config::ManagerGrade::Rare));
    // The tiles have been moving since the widget was spawned, so only the difference from this
    // value is compared.
    const Vec2 before = frame->tileOffset;
    Play("wait 1");
    // One second moves the offset by 0.1 on each axis, and the tolerance leaves room for the
    // length of a frame.
    EXPECT_NEAR((frame->tileOffset - before - Vec2{0.1f, -0.1f}).Length(), 0, 0.005f);

    Find<ProgressText>("Widgets/progress")->SetValue("3", "10");
    EXPECT_EQ(Find<Text>("Widgets/progress")->GetText(), "<color=#FFC93C>3</color><color=#FFFFFF>/10");
}

TEST_F(SmallWidgetsTest, AClipIsPlayedAtEachEnabling) {
    Show(R"(<Node id="waver" component="PlayAnimationOnEnable" animationClip="Wave">
              <Animator><State name="Rest"/><State name="Wave" seconds="0.5" next="Rest"/></Animator>
            </Node>)");
    const auto animator = Find<Animator>("Widgets/waver");
    // One second outlasts the clip's 0.5, so the animator is back in Rest, and a Wave seen later
    // can only come from the new enabling.
    Play("wait 1");
    ASSERT_EQ(animator->CurrentState(), "Rest");
    animator->SetActive(false);
    animator->SetActive(true);
    Play("wait 0.1");
    EXPECT_EQ(animator->CurrentState(), "Wave");
}

TEST_F(SmallWidgetsTest, ADropDownAsksForItsSoundAtAChange) {
    // An unknown key is the one way to hear of it without a sound device.
    Show(R"(<Dropdown id="sort"><With component="PlaySoundTmpToggleClick" keySound="unheard"/></Dropdown>)");
    const auto sort = Find<Dropdown>("Widgets/sort");
    sort->SetOptions({"a", "b"});
    // The error is announced beforehand because the change on the next line is what raises it.
    Play("expect-error \"unheard\"");
    sort->SetValue(1);
}

TEST_F(SmallWidgetsTest, ContentChecksThatEverySoundKeyHasASound) {
    Launch();
    Assets::AddTemplate("Test/Heard", R"(<Node><Button sound="btn"/><Toggle sound="popup"/>
        <Node component="PlaySoundEnable" keySound="bgm_island" BGM="true"/></Node>)");
    // The line breaks put each bad key on a line of its own, 2 to 4, so the line number in a
    // problem tells which key it is about. An empty key counts as bad too.
    Assets::AddTemplate("Test/Unheard",
                        "<Node>\n<Button sound='bttn'/>\n<Node component='PlaySoundEnable' keySound='bgm_x'/>"
                        "\n<Dropdown><With component='PlaySoundTmpToggleClick' keySound=''/></Dropdown></Node>");

    std::set<std::string> problems = TemplateCheck::Run().problems;
    // The check also reports on templates from outside this test, and those are dropped. The rest
    // stay sorted, as a set keeps them, so they can be compared in line order.
    std::erase_if(problems, [](const std::string& problem) { return !problem.starts_with("Test/"); });
    EXPECT_THAT(problems, testing::ElementsAre(testing::HasSubstr(":2: there is no sound \"bttn\""),
                                               testing::HasSubstr(":3: there is no sound \"bgm_x\""),
                                               testing::HasSubstr(":4: there is no sound \"\"")));
}

TEST(ItemRewardTest, OnlyMoneyIsShortened) {
    using Config::RewardType;
    EXPECT_EQ(ItemReward::AmountText(RewardType::Currency, 1, 12345), "x12.3a");
    EXPECT_EQ(ItemReward::AmountText(RewardType::Item, 101, 12345), "x12.3a");
    // The type alone does not decide: currency 1 is shortened, while currency 3 is written in
    // full.
    EXPECT_EQ(ItemReward::AmountText(RewardType::Currency, 3, 12345), "x12345");
    EXPECT_EQ(ItemReward::AmountText(RewardType::Manager, 101, 12345), "x12345");
}

} // namespace

// The small pieces that no facility loads by itself.

#include "engine/assets/Assets.h"
#include "engine/base/Format.h"
#include "engine/base/Ref.h"
#include "engine/draw/ColorTag.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/draw/Text.h"
#include "engine/scene/Node.h"
#include "game/core/ConfigAsset.h"
#include "game/stage/InGameStage.h"
#include "game/stage/InGameTycoon.h"
#include "game/stage/UtilityInGame.h"
#include "game/stage/effects/OutlineObject.h"
#include "game/stage/facilities/InGameFacilityBase.h"
#include "game/stage/facilities/InGameManager.h"
#include "game/stage/screens/FullScreenUI.h"
#include "game/stage/screens/InGameAddSlot.h"
#include "game/stage/screens/InGameFacilityTimeUI.h"
#include "game/ui/PanAndZoom.h"
#include "game/ui/UISystem.h"
#include "game/userdata/records/FacilityData.h"
#include "support/GameTest.h"

namespace {

class StagePiecesTest : public GameTest {
protected:
    void SetUp() override { Play("stage 2"); }

    // Loads a floating piece and returns it. The callback writes to a local variable, so it has to
    // come within the 0.1 second wait; a piece that is not there by then comes back null.
    template <class T>
    Ref<T> Load() {
        Ref<T> piece;
        Screens().LoadFloatingUI<T>(&Screens(), [&piece](const Ref<T>& loaded) { piece = loaded; });
        session.Wait(0.1);
        return piece;
    }
};

// The old time is still shown half a second into the swell and the new one after a second, so the
// number does not jump the moment ShowAni is called.
TEST_F(StagePiecesTest, TheTimeLabelChangesDuringItsSwell) {
    const auto label = Load<InGameFacilityTimeUI>();
    label->SetTime(3);
    label->ShowAni(2.5f);
    Play("wait 0.5\n expect text InGameFacilityTimeUI/text == \"3.0s\"");
    Play("wait 0.5\n expect text InGameFacilityTimeUI/text == \"2.5s\"");
}

TEST_F(StagePiecesTest, AGreyPlusButtonStillAnswers) {
    const auto button = Load<InGameAddSlot>();
    int presses = 0;
    // The button only looks disabled: SetBtnEnable(false) must not keep the press from OnClick,
    // and neither Init nor the grey look may drop the handler set before them.
    button->OnClick = [&presses] { ++presses; };
    button->Init(1000);
    button->SetBtnEnable(false);
    Play("tap InGameAddSlot/plusBtn");
    EXPECT_EQ(presses, 1);
}

TEST_F(StagePiecesTest, AFullScreenPopupWaitsForTheCameraAndSendsItBack) {
    Assets::AddTemplate("Focused",
                        R"(<Overlay component="FullScreenUI"><Node><Image id="BGImg" size="fill"/></Node></Overlay>)");
    const auto popup = Assets::InstantiateNow("Focused", Screens().UIRootT())->GetComponent<FullScreenUI>();
    PanAndZoom& camera = *InGameTycoon::Current()->ingameCamera;
    // Show comes before the camera starts to move, and the background must still stay hidden until
    // the camera has arrived.
    popup->Show();
    camera.FocusPosition({}, camera.zoomOutSize / 2);
    Play("wait 0.2\n expect hidden FullScreenUI/BGImg\n until FullScreenUI/BGImg");

    popup->Hide();
    // The way back takes focusMoveDuration, and the extra 0.1 covers the last frame. The size must
    // then be exactly the zoomed-out one.
    session.Wait(camera.focusMoveDuration + 0.1);
    EXPECT_FLOAT_EQ(camera.cam->size, camera.zoomOutSize);
}

// Figures load with a delay, so each result has to match the latest call and not the load that
// finishes last. The shine belongs to the pair of manager and floor: 1001 shines on floor 1, 1004
// does not.
TEST_F(StagePiecesTest, ASeatShowsOnlyTheLastManagerChosenAndShinesForItsOwn) {
    const Ref<InGameManager> seat = InGameTycoon::Current()->curInGameStage->GetFacilityByIdx(1000)->GetManager(0);
    const Ref<SpriteRenderer> stand = Find<SpriteRenderer>("floor1/Managers/srChararctorBtm");
    const Ref<Node> holder = Find("floor1/Managers/charactorTrans");
    // Lists only the figures that are switched on, so one that stays under the holder but is
    // hidden does not count as seated.
    const auto figures = [&holder] {
        std::vector<std::string> names;
        for (const Ref<Node>& figure : holder->Children())
            if (figure->IsActiveSelf())
                names.push_back(figure->Name());
        return names;
    };
    // Nobody has sat here yet, so emptying the seat leaves it unseen.
    seat->SetManagerAni(FacilityData::NoManager);
    EXPECT_FALSE(stand->sprite);

    // Bruno works here and Digby next door. The first choice is overtaken before its figure has loaded.
    seat->SetManagerAni(1001);
    seat->SetManagerAni(1004);
    Play("wait 0.5\n expect hidden floor1/Managers/bestEffect");
    EXPECT_EQ(figures(), std::vector<std::string>{"Digby"});

    seat->SetManagerAni(1001);
    Play("wait 0.5\n expect shown floor1/Managers/bestEffect");
    EXPECT_EQ(figures(), std::vector<std::string>{"Bruno"});

    seat->SetManagerAni(FacilityData::NoManager);
    Play("wait 0.5\n expect hidden floor1/Managers/bestEffect");
    EXPECT_TRUE(figures().empty());
    // Once somebody has sat here, an emptied seat shows the empty place, unlike the untouched seat
    // above, whose stand has no sprite.
    EXPECT_EQ(stand->sprite, Config::GetDynamicImg("Dynamic_Bg_ManagerPlace_Empty"));

    // Taken off again before his figure has come, Bruno leaves neither his figure nor his shine behind.
    seat->SetManagerAni(1001);
    seat->SetManagerAni(FacilityData::NoManager);
    Play("wait 0.5\n expect hidden floor1/Managers/bestEffect");
    EXPECT_TRUE(figures().empty());
    EXPECT_EQ(stand->sprite, Config::GetDynamicImg("Dynamic_Bg_ManagerPlace_Empty"));
}

// A locked part is grey and shows no outline; an open one keeps its outline when it is opened again, as the slots are
// whenever their number changes.
TEST_F(StagePiecesTest, AnOutlineKeepsToOpenPartsAndSurvivesTheirOpeningAgain) {
    const Ref<OutlineObject> outline = Find<OutlineObject>("floor1/Outline");
    const Ref<Node> part = Find("floor1/Outline/target");
    outline->Enable(false);
    // Switching on a locked part has no effect and is not remembered: when the part opens it looks
    // normal, and the outline has to be switched on again.
    outline->SwitchOn(true);
    EXPECT_EQ(part->look, Look::Grey);

    outline->Enable(true);
    EXPECT_EQ(part->look, Look::Normal);
    outline->SwitchOn(true);
    outline->Enable(true);
    EXPECT_EQ(part->look, Look::Outline);
    outline->SwitchOn(false);
    EXPECT_EQ(part->look, Look::Normal);
}

// Below the limit only the count is coloured, by a tag inside white text. At the limit the tag is
// gone and the whole text turns red; a yellow tag left in would keep the count from turning with
// it.
TEST_F(StagePiecesTest, TheWalkerCounterTurnsRedOnceTheStageIsFull) {
    const Ref<Text> counter = Find<Text>("totalLumpetCnt");
    const int room = InGameTycoon::Current()->MaxLumpetCnt.Get();
    EXPECT_EQ(counter->GetText(), Format("{0}/{1}", Colored("0", Config::GetTextColor("Default_Yellow")), room));
    EXPECT_EQ(counter->color, Config::GetTextColor("Default_White"));

    Play(Format("send {0}\n until walkers == {0}\n wait 0.1", room));
    EXPECT_EQ(counter->GetText(), Format("{0}/{0}", room));
    EXPECT_EQ(counter->color, Config::GetTextColor("Default_Red"));
}

TEST(UtilityInGameTest, OnlyLargeQuestValuesAreShortened) {
    const std::string text = "{quest_object_idx}#{quest_object_idx_origin}: {quest_value}";
    // The first placeholder comes out empty for 7, while the origin one gives the bare number. A
    // value of exactly 10000 is still written out in full; 12345 becomes thousands with one
    // decimal.
    EXPECT_EQ(UtilityInGame::GetChangePromiseString(text, 7, 10000), "#7: 10000");
    EXPECT_EQ(UtilityInGame::GetChangePromiseString(text, 7, 12345), "#7: 12.3a");
}

} // namespace

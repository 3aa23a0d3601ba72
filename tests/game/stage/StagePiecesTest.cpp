// The small pieces that no facility loads by itself.

#include "game/stage/InGameTycoon.h"
#include "game/stage/UtilityInGame.h"
#include "game/stage/screens/FullScreenUI.h"
#include "game/stage/screens/InGameAddSlot.h"
#include "game/stage/screens/InGameFacilityTimeUI.h"
#include "game/ui/PanAndZoom.h"
#include "game/ui/UISystem.h"
#include "support/GameTest.h"

namespace {

class StagePiecesTest : public GameTest {
protected:
    void SetUp() override { Play("stage 2"); }

    template <class T>
    Ref<T> Load() {
        Ref<T> piece;
        Screens().LoadFloatingUI<T>(&Screens(), [&piece](const Ref<T>& loaded) { piece = loaded; });
        session.Wait(0.1);
        return piece;
    }
};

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
    popup->Show();
    camera.FocusPosition({}, camera.zoomOutSize / 2);
    Play("wait 0.2\n expect hidden FullScreenUI/BGImg\n until FullScreenUI/BGImg");

    popup->Hide();
    session.Wait(camera.focusMoveDuration + 0.1);
    EXPECT_FLOAT_EQ(camera.cam->size, camera.zoomOutSize);
}

TEST(UtilityInGameTest, OnlyLargeQuestValuesAreShortened) {
    const std::string text = "{quest_object_idx}#{quest_object_idx_origin}: {quest_value}";
    EXPECT_EQ(UtilityInGame::GetChangePromiseString(text, 7, 10000), "#7: 10000");
    EXPECT_EQ(UtilityInGame::GetChangePromiseString(text, 7, 12345), "#7: 12.3a");
}

} // namespace

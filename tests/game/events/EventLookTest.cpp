/*
 * Checks the components that recolour an image or swap its picture while an event is open. The
 * player is on the island while event 3 is opened, so a changer applies its entry only when
 * `force` is set. The changers act when their node becomes active, so a test builds the node
 * inactive, fills in the fields and then activates it.
 */
#include "engine/assets/Sprite.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/draw/Image.h"
#include "engine/scene/Node.h"
#include "game/core/ConfigAsset.h"
#include "game/core/GameRoot.h"
#include "game/events/EventColorChanger.h"
#include "game/events/EventSystem.h"
#include "support/GameTest.h"

#include <string_view>

namespace {

class EventLookTest : public GameTest {
protected:
    /// An image that shows `Icon/Star`, under the root.
    static Ref<Node> Picture() {
        // Added inactive, so that a changer can be configured before it is first enabled.
        const Ref<Node> node = GameRoot::Instance().GetNode().AddChild("picture", false);
        node->AddComponent<Image>()->SetSprite(Sprite::Find("Icon/Star"));
        return node;
    }
    static Sprite Shown(const Ref<Node>& node) { return node->GetComponent<Image>()->GetSprite(); }
};

TEST_F(EventLookTest, AnImageTakesTheFirstEntryOfTheOpenedEventOnlyInItsStageOrWhenForced) {
    Play("island 1");
    GameRoot::Instance().EventSystem->CurOpendStage = 10003;
    // Two entries for event 3: the first one wins. White is the image's own colour.
    const struct {
        // With both entries for event 3 the first colour wins; without force the image keeps its
        // own; with the first entry for event 2 it is passed over and the second applies.
        bool force;
        int firstIdx;
        std::string_view colour;
    } cases[] = {{true, 3, "TowerGray"}, {false, 3, ""}, {true, 2, "TowerTimer_01"}};
    for (const auto& [force, firstIdx, colour] : cases) {
        SCOPED_TRACE(testing::Message() << force << " " << firstIdx);
        const Ref<Node> tinted = Picture();
        auto& changer = *tinted->AddComponent<EventColorChanger>();
        changer.force = force;
        changer.eventDatas.resize(2);
        changer.eventDatas[0].eventIdx = firstIdx;
        changer.eventDatas[0].colorKey = "TowerGray";
        changer.eventDatas[1].eventIdx = 3;
        changer.eventDatas[1].colorKey = "TowerTimer_01";
        tinted->SetActive(true);
        EXPECT_EQ(tinted->GetComponent<Image>()->color, colour.empty() ? Color{} : Config::GetImageColor(colour));
    }
}

TEST_F(EventLookTest, APictureGoesBackToItsOwnWhenShownAgainOutsideTheEvent) {
    Play("island 1");
    GameRoot::Instance().EventSystem->CurOpendStage = 10003;
    for (const bool force : {true, false}) {
        SCOPED_TRACE(force);
        const Ref<Node> node = Picture();
        auto& changer = *node->AddComponent<EventImageChanger>();
        changer.force = force;
        // Makes the changer look again each time it is enabled, which the switching off and on
        // below depends on.
        changer.allEnableCheck = true;
        changer.eventDatas.resize(1);
        changer.eventDatas[0].eventIdx = 3;
        changer.eventDatas[0].img = Sprite::Find("Icon/Moon");
        node->SetActive(true);
        EXPECT_EQ(Shown(node).Key(), force ? "Icon/Moon" : "Icon/Star");

        // A foreign picture is put in between. Enabled again, the changer overrides it either way:
        // with the event's picture when forced, and otherwise with the image's first one.
        node->GetComponent<Image>()->SetSprite(Sprite::Find("Icon/Heart"));
        node->SetActive(false);
        node->SetActive(true);
        EXPECT_EQ(Shown(node).Key(), force ? "Icon/Moon" : "Icon/Star");
        // The original is remembered from the first time and must not be replaced by the heart or
        // by the event's own picture.
        EXPECT_EQ(changer.originSprite.Key(), "Icon/Star");
    }
}

} // namespace

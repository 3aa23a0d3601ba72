// How the boost popup reads.

#include "engine/base/DateTime.h"
#include "engine/base/Ref.h"
#include "engine/draw/Text.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "game/core/GameRoot.h"
#include "game/core/TimeSystem.h"
#include "game/skills/BoostSystem.h"
#include "game/skills/screens/PopupBoost.h"
#include "game/tables/LocalizeExtention.h"
#include "game/userdata/UserDataSystem.h"
#include "support/GameTest.h"

#include <fmt/core.h>

#include <optional>

namespace {

using BoostPopupTest = GameTest;

TEST_F(BoostPopupTest, TheCapReadsAsOnePhrase) {
    Play("stage 3\n tap BoostBtn\n until PopupBoost\n wait 1");
    const Ref<Node> hours = Find("PopupBoost/textMaxTime");
    const Node* upTo = nullptr;
    for (const auto& sibling : hours->Parent()->ChildNodes())
        if (const auto text = sibling->GetComponent<Text>(); text && text->GetText() == Tr("str_boost_up_to"))
            upTo = sibling.get();
    ASSERT_NE(upTo, nullptr);
    // A word's space is about a third of the letters' height; the gap between the two must not look like two.
    const float gap = hours->WorldRect().min.x - upTo->WorldRect().max.x;
    EXPECT_LT(gap, 0.3f * upTo->WorldRect().Size().y) << fmt::format("a gap of {}", gap);
    EXPECT_GE(gap, 0);
}

TEST_F(BoostPopupTest, ItsButtonsCountTheStepsLeftAndAreOffOnceTheLastWouldAddUnderAMinute) {
    Play("stage 3\n tap BoostBtn\n until PopupBoost\n wait 1");
    const auto offer = Find<PopupBoost::RedDotObject>("PopupBoost/adBtn");
    // Ten-minute steps up to an hour. With no boost every step is there to take, also straight after one at the cap:
    // the other record set's boost may be over when this one's is full.
    const struct {
        std::optional<double> left;
        const char* count;
        bool on;
    } cases[] = {
        {3600, "0", false}, {std::nullopt, "6", true}, {599, "5", true},
        {3539, "1", true},  {3545, "0", false},        {-2, "6", true},
    };
    for (const auto& [left, count, on] : cases) {
        SCOPED_TRACE(left.value_or(-1));
        CurMode().BoostEndTime = left ? TimeSystem::GetCurTime().AddSeconds(*left) : DateTime();
        GameRoot::Instance().BoostSystem->UpdateOneSeconds();
        EXPECT_EQ(offer->textCnt->GetText(), count);
        EXPECT_EQ(offer->btn->IsInteractable(), on);
    }
}

} // namespace

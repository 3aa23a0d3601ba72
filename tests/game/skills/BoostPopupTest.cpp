// How the boost popup reads.

#include "engine/base/Ref.h"
#include "engine/draw/Text.h"
#include "engine/scene/Node.h"
#include "game/tables/LocalizeExtention.h"
#include "support/GameTest.h"

#include <fmt/core.h>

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

} // namespace

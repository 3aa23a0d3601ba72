/*
 * Keeps a current/maximum label in step with two observable counts of the running stage. Each
 * callback stores its own count and redraws the whole label.
 */
#include "game/stage/screens/InGameTotalLumpet.h"

#include "engine/base/Format.h"
#include "engine/base/Ref.h"
#include "engine/draw/ColorTag.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "game/core/ConfigAsset.h"
#include "game/stage/InGameTycoon.h"
#include "game/ui/InGameFloatingUI.h"

REGISTER_COMPONENT(InGameTotalLumpet)

void InGameTotalLumpet::Init(const Ref<Node>& parent) {
    InGameFloatingUI::Init(parent);
    const Ref<InGameTycoon> mode = InGameTycoon::Current();
    if (!mode)
        return;
    // Ends the subscriptions of an earlier Init, so a second one does not leave two sets of
    // callbacks.
    counting.Renew();
    mode->MaxLumpetCnt.Subscribe(counting, [this](int count) {
        maxLumpetCnt = count;
        Redraw();
    });
    mode->CurLumpetCnt.Subscribe(counting, [this](int count) {
        curLumpetCnt = count;
        Redraw();
    });
}

void InGameTotalLumpet::Redraw() const {
    // At 3 of 5 the label is white with a yellow 3; at 5 of 5 it is all red.
    const bool hasRoom = curLumpetCnt < maxLumpetCnt;
    const std::string walking = std::to_string(curLumpetCnt);
    totalLumpetCnt->SetText(
        Format("{0}/{1}", hasRoom ? Colored(walking, Config::GetTextColor("Default_Yellow")) : walking, maxLumpetCnt));
    totalLumpetCnt->color = Config::GetTextColor(hasRoom ? "Default_White" : "Default_Red");
}

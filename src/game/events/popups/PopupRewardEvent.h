#pragma once

#include "engine/assets/Assets.h"
#include "engine/base/Ref.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "game/ui/UIBase.h"

/// The pass reward that a claim is about to pay. Its opener credits the reward when it closes.
class PopupRewardEvent : public Kestovan::UIBase {
public:
    static constexpr Kestovan::UIPathAttribute UIPath{"UI/Popup/PopupRewardEvent"};

    void Set(int reward_type, int reward_idx, int reward_value);

protected:
    void OnShowBefore() override;
    void OnHideAfter() override;

private:
    Ref<Image> rewardImg;
    Ref<Text> rewardText;
    /// Says that the claim is listed again when the event stage is left.
    Ref<Node> InfoObj;
    TEMPLATE_FIELDS(rewardImg, rewardText, InfoObj)
};

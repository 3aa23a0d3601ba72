#pragma once

#include "engine/base/Ref.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "game/ui/UIBase.h"

class Image;
class Text;

/// Shows the monument that the city gives, and carries the player from a finished stage to the island.
class PopupStageClear : public Kestovan::UIBase {
public:
    static constexpr Kestovan::UIPathAttribute UIPath{"UI/Popup/PopupStageClear"};

    /// `justReward` makes it a preview, with no way on.
    void Init(bool justReward);
    void OnClickNext();

private:
    void OnCreate() override;
    void ShowRewardNotice() const;

    Ref<Button> NextBtn;
    Ref<Button> CloseBtn2;
    Ref<Image> rewardImg;
    Ref<Text> rewardText;
    Ref<Text> rewardDescText;
    Ref<Text> titleText;
    /// Shown only when moving on.
    std::vector<Ref<Node>> nextStageArea;
    /// Warns of quest rewards that would be left behind.
    Ref<Node> rewardNoti;
    TEMPLATE_FIELDS(NextBtn, CloseBtn2, rewardImg, rewardText, rewardDescText, titleText, nextStageArea, rewardNoti)
};

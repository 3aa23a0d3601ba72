#pragma once

#include "engine/base/BigInt.h"
#include "engine/base/Lifetime.h"
#include "engine/base/Ref.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/motion/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Slider.h"

/// One slot of the quest panel. A tap opens its quest's details.
class HUDQuestComponent : public Component {
public:
    /// With `questinit` the slot appears only once the stage has had time to open.
    void Set(int order, bool questinit);
    void Clear();
    void RefreshText() const;

    void btnIconclick() const;
    /// Claims the quest without the detail popup.
    void CompleteQuest() const;
    void CloseReward() const;

private:
    void OnCreate() override;
    void InitSlider(const BigInt& value, bool firstinit);
    void QuestValueCheck(const BigInt& value);
    void ShowProgress(const BigInt& value);

    int questOrder = 0;
    bool IsComplete = false;
    Lifetime disposables;

    Ref<Animator> activeAnimator;
    Ref<Button> HUDquestbtn;
    Ref<Image> questIconFront;
    Ref<Image> questIconBack;
    Ref<Text> questTitle;
    Ref<Text> questProgressText;
    Ref<Slider> questProgress;
    /// The running look and the finished one.
    Ref<Node> baseinfo;
    Ref<Node> Completeinfo;
    Ref<Text> rewardText;
    Ref<Image> QuestRewardIcon;
    Ref<Node> CompleteEffect;
    TEMPLATE_FIELDS(activeAnimator, HUDquestbtn, questIconFront, questIconBack, questTitle, questProgressText,
                    questProgress, baseinfo, Completeinfo, rewardText, QuestRewardIcon, CompleteEffect)
    TEMPLATE_ACTION(CompleteQuest)
};

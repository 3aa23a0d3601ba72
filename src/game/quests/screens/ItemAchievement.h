#pragma once

#include "engine/base/Ref.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/motion/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Slider.h"

class AchievementModel;

/// The current step of one daily mission or achievement, and its claim.
class ItemAchievement : public Component {
public:
    void Init(const Shared<AchievementModel>& shown);
    void Refresh() const;
    void OnClickReward();

private:
    void OnCreate() override;

    /// Only for its rows: midnight may replace a daily mission's model while the cell is on show.
    Shared<AchievementModel> model;

    Ref<Image> icon;
    Ref<Text> text;
    Ref<Slider> slider;
    Ref<Node> sliderTextObj;
    Ref<Text> current;
    Ref<Text> max;
    /// Stands in for the button while there is nothing to claim.
    Ref<Node> disableObject;
    Ref<Button> rewardButton;
    Ref<Image> rewardIcon;
    Ref<Text> rewardText;
    Ref<Animator> rewardAni;
    Ref<Node> rewardCompleteObject;
    TEMPLATE_FIELDS(icon, text, slider, sliderTextObj, current, max, disableObject, rewardButton, rewardIcon,
                    rewardText, rewardAni, rewardCompleteObject)
};

/// A heading, with its achievements below it.
class ItemAchievementGroup : public Component {
public:
    void Init(int idx) const;

private:
    Ref<Text> title;
    TEMPLATE_FIELDS(title)
};

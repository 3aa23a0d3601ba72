#pragma once

#include "engine/base/BigInt.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/motion/TweenAnimation.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"
#include "engine/widgets/Button.h"
#include "game/ui/InGameFloatingUI.h"
#include "game/ui/UIBase.h"

class CeoHouseModel;
class MonumentModel;

/// The bubble over a built monument: it fills with each period, shows what has piled up and collects it.
class OutGameMonumentReward : public InGameFloatingUI {
public:
    static constexpr Kestovan::UIPathAttribute UIPath{"UI/OutGame/MonumentReward"};
    static constexpr Kestovan::FloatingDepthAttribute FloatingDepth{40};

    using InGameFloatingUI::Init;
    virtual void Init(const Ref<Node>& parent, Vec2 Offset);
    virtual void Init(const Ref<Node>& parent, Vec2 Offset, const Ref<MonumentModel>& _model);
    virtual void Init(const Ref<Node>& parent, Vec2 Offset, const Ref<CeoHouseModel>& _model);

    void ToggleImg(bool isRewardOn) const;
    /// `amount` is in periods, of which the fraction is shown.
    void SetProcessingImg(float amount, bool isMax) const;
    void SetProcessingText(const BigInt& value, bool isMax) const;

    /// Collects, unless there is nothing or a collection is under way.
    void OnClickBtn();
    /// The bubble pops, and then the reward is granted.
    void TweenReward();

    Ref<MonumentModel> model;
    /// A collection is under way.
    bool isLock = false;

private:
    void OnCreate() override;

    void ShowReward(int rewardType, int rewardIdx) const;
    Routine coTweenReward();
    void FinishCollecting();

    /// In units, on top of the caller's.
    Vec2 offset;
    Ref<Button> openBtn;
    Ref<Node> amountObject;
    Ref<Text> amountText;
    Ref<Text> amountMaxText;
    Ref<Image> processingImg;
    Ref<Image> rewardImg;
    Ref<Node> maxTextObj;
    Ref<TweenAnimation> mainFloatingTween;
    Ref<TweenAnimation> getRewardTween;
    Ref<Node> textEffectGetMoney;
    Ref<Text> textGetMoney;
    Ref<Image> textGetRewardImg;
    TEMPLATE_FIELDS(offset, openBtn, amountObject, amountText, amountMaxText, processingImg, rewardImg, maxTextObj,
                    mainFloatingTween, getRewardTween, textEffectGetMoney, textGetMoney, textGetRewardImg)
};

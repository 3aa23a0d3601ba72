#pragma once

#include "engine/base/BigInt.h"
#include "engine/base/Callback.h"
#include "engine/base/Lifetime.h"
#include "engine/base/Ref.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/motion/Animator.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"
#include "engine/widgets/Button.h"
#include "game/ui/UIBase.h"

class Image;
class Text;

/// The figures of a finished stage, which taps count down into a chest and then open it. The clear itself goes by
/// `PopupStageClear` alone; an opener of this one must call `SetData` while the stage still stands.
class PopupStageClearReward : public Kestovan::UIBase {
public:
    static constexpr Kestovan::UIPathAttribute UIPath{"UI/Popup/PopupStageClearReward"};

    /// The figures, in the order of their count-downs.
    enum class DeclineAnimStatus { ClearTime, SumFacility, SumManagerLv, FacilityBenefit, ProductMoneySum };
    /// How a figure is written.
    enum class MarKingTextStatus { None, Money, Time };

    void SetData();
    /// One tap: start the count, open the chest, close.
    void NextStageClear();
    /// What the managers multiply that facility's output by.
    static float FacilityBenefit(int facilityindex);

private:
    void OnCreate() override;
    void SumUp();
    void ShowBonus(int stage) const;
    void DeclineAnim(DeclineAnimStatus status);
    static Routine TextDeclineValue(float time, BigInt value, Ref<Text> field, MarKingTextStatus status,
                                    Callback<> action, Callback<> closeaction);
    void InvokeDeclineAnimTime();
    void InvokeRewardAnim() const;

    /// Taps so far, from 1.
    int StageFlowCount = 1;
    int64_t CurStageClearTime = 0;
    int FacilityLvSum = 0;
    int ManagerLvSum = 0;
    float FacilityBenefitSum = 0;
    BigInt ProdcutMoneySum;
    /// The count-downs and their delays.
    Lifetime counting;

    Ref<Text> ClearStageText;
    Ref<Text> ClearStageText2;
    Ref<Text> StageClearTimeText;
    Ref<Text> SumFacilityLvText;
    Ref<Text> SumUserManagerLevelText;
    Ref<Text> SumProductMoneyText;
    Ref<Text> ProfitSumText;
    Ref<Text> BenefitValueText;
    Ref<Text> BenefitDescValueText;
    Ref<Text> RewardValueText;
    Ref<Text> NextStageBtnText;
    Ref<Text> AdFrontText;
    Ref<Image> StageClearImg;
    Ref<Button> NextToBtn;
    Ref<Button> TapToContinueBtn;
    Ref<Button> TapToContinueBtn2;
    /// Turns the pages: "Figures", "Switch", "Insert", "Reward".
    Ref<Animator> pages;
    Ref<Animator> starChest;
    Ref<Node> EffectObj;
    /// Seconds: of one count-down, between the starts of two, and from the first tap to the first.
    float DeclineTime = 0.8f;
    float ActionGapTime = 0.4f;
    float SwitchCloseAnimTime = 1.4f;
    TEMPLATE_FIELDS(ClearStageText, ClearStageText2, StageClearTimeText, SumFacilityLvText, SumUserManagerLevelText,
                    SumProductMoneyText, ProfitSumText, BenefitValueText, BenefitDescValueText, RewardValueText,
                    NextStageBtnText, AdFrontText, StageClearImg, NextToBtn, TapToContinueBtn, TapToContinueBtn2, pages,
                    starChest, EffectObj, DeclineTime, ActionGapTime, SwitchCloseAnimTime)
};

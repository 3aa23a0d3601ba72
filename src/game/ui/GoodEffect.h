#pragma once

#include "engine/base/BigInt.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/motion/Animator.h"

/// One reward's icon, which shows itself, flies to its counter and goes. `ProjectUtility::PlayGoodsEffect` makes it.
class GoodEffect : public Component {
public:
    void Set(Vec2 worldStartPos, Vec2 worldMiddlePos, Vec2 worldEndPos, int goodsType, int goodsIdx,
             const BigInt& goodsCnt, const Callback<>& OnEnd = {}, float delay = 0, const std::string& viewText = "");

private:
    Routine RevealAtEndOfFrame();
    void Arrive();

    Ref<Image> icon;
    OptionalRef<Image> Bg;
    OptionalRef<Image> Frame;
    Ref<Animator> animator;
    OptionalRef<Text> itemCnt;
    OptionalRef<Node> hitEffect;
    OptionalRef<Text> titleText;
    float firstMoveTime = 0.5f;
    float secondMoveTime = 1.3f;
    float firstEffectTime = 0.5f;
    Vec2 iconIdleScale;
    TEMPLATE_FIELDS(icon, Bg, Frame, animator, itemCnt, hitEffect, titleText, firstMoveTime, secondMoveTime,
                    firstEffectTime, iconIdleScale)
};

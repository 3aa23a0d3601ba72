/*
 * Declares a reward icon whose references and times come from its template, and whose single
 * public call, `Set`, drives it from the reveal to its release.
 */
#pragma once

#include "engine/base/BigInt.h"
#include "engine/base/Callback.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/motion/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"

/// One reward's icon, which shows itself, flies to its counter and goes. `ProjectUtility::PlayGoodsEffect` makes it.
class GoodEffect : public Component {
public:
    void Set(Vec2 worldStartPos, Vec2 worldMiddlePos, Vec2 worldEndPos, int goodsType, int goodsIdx,
             const BigInt& goodsCnt, const Callback<>& OnEnd = {}, float delay = 0, const std::string& viewText = "");

private:
    Routine RevealAtEndOfFrame();
    void Arrive();

    // The icon and `animator` must be there, as they are used unchecked; each `OptionalRef` is
    // tested before use.
    Ref<Image> icon;
    OptionalRef<Image> Bg;
    OptionalRef<Image> Frame;
    Ref<Animator> animator;
    OptionalRef<Text> itemCnt;
    OptionalRef<Node> hitEffect;
    OptionalRef<Text> titleText;
    float firstMoveTime = 0.5f;
    float secondMoveTime = 1.3f;
    // The pause at the middle point, in seconds, before any extra time for a title.
    float firstEffectTime = 0.5f;
    // Put on the icon's node at arrival, and only when there is a `hitEffect`.
    Vec2 iconIdleScale;
    TEMPLATE_FIELDS(icon, Bg, Frame, animator, itemCnt, hitEffect, titleText, firstMoveTime, secondMoveTime,
                    firstEffectTime, iconIdleScale)
};

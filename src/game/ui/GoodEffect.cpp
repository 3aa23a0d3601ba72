/*
 * Flies a reward's icon from a start point by way of a middle point to its end point, then reports
 * back and releases itself. `Set` fills in picture and texts, starts the reveal routine and builds
 * one tween for the whole flight. The tween's last step runs `Arrive`, which shows the hit effect
 * and starts the countdown to the release.
 */
#include "game/ui/GoodEffect.h"

#include "engine/assets/Assets.h"
#include "engine/base/Callback.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/draw/Image.h"
#include "engine/motion/Ease.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "game/core/Config.h"
#include "game/core/ProjectUtility.h"
#include "game/core/TimeSystem.h"
#include "game/core/Utility.h"

REGISTER_COMPONENT(GoodEffect)

namespace {

/// A title is given this much longer to be read.
constexpr float TitleSeconds = 1.5f;

std::string AmountText(int type, int idx, const BigInt& count) {
    using Config::CurrencyID;
    const bool isBig = idx == CurrencyID::Money || idx == CurrencyID::KorvatCoin || idx == CurrencyID::KorvatRice ||
                       idx == CurrencyID::EventMoney || idx == CurrencyID::GachaCoin;
    // The index counts only together with the type: a reward of another type whose index equals
    // `Money` still gets the plain number below.
    if (type == Config::RewardType::Currency && isBig)
        return Kestovan::Utility::CalculateMoneyToString(count);
    // A count of zero leaves the text empty instead of showing "0".
    return count == 0 ? "" : count.ToString();
}

} // namespace

void GoodEffect::Set(Vec2 worldStartPos, Vec2 worldMiddlePos, Vec2 worldEndPos, int goodsType, int goodsIdx,
                     const BigInt& goodsCnt, const Callback<>& OnEnd, float delay, const std::string& viewText) {
    StartRoutine(RevealAtEndOfFrame());
    SetPosition(worldStartPos);
    icon->SetSprite(ProjectUtility::GetRewardIconImg(goodsType, goodsIdx));
    if (titleText) {
        titleText->SetActive(!viewText.empty());
        titleText->SetText(viewText);
    }
    if (itemCnt)
        itemCnt->SetText(AmountText(goodsType, goodsIdx, goodsCnt));
    animator->Play("Show");

    const Ref<Node> self = &GetNode();
    // With the default times and no `delay` this lasts 0.5 + 0.5 + 1.3 = 2.3 seconds, or 3.8 with
    // a title.
    Tween& flight = Tween::Start(this)
                        .Delay(delay)
                        .Append(Tweens::Move(self, worldMiddlePos, firstMoveTime, Ease::InQuart))
                        .Delay(firstEffectTime + (viewText.empty() ? 0 : TitleSeconds))
                        .Call([this] { animator->Play("Hide"); })
                        .Append(Tweens::Move(self, worldEndPos, secondMoveTime, Ease::InQuart));
    // Joined to the move appended last, so a card shrinks to nothing during the second leg.
    if (goodsType == Config::RewardType::Card)
        flight.Join(Tweens::Scale(self, {}, secondMoveTime, Ease::InQuart));
    // `Arrive` only schedules the release, so the node still exists while `OnEnd` runs.
    flight.Call([this, OnEnd] {
        Arrive();
        OnEnd();
    });
}

Routine GoodEffect::RevealAtEndOfFrame() {
    co_await Wait::EndOfFrame();
    icon->SetActive(true);
    if (itemCnt)
        itemCnt->SetActive(true);
}

void GoodEffect::Arrive() {
    if (hitEffect) {
        hitEffect->SetActive(true);
        icon->GetNode().SetScale(iconIdleScale);
        if (itemCnt)
            itemCnt->SetActive(false);
    }
    for (const Ref<Image>& backing : {Bg, Frame})
        if (backing)
            backing->SetActive(false);
    TimeSystem::CreateCountDownObservable(this, 1, {}, [this] { Assets::Release(&GetNode()); });
}

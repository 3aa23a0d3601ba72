#pragma once

#include "engine/assets/Assets.h"
#include "engine/base/BigInt.h"
#include "engine/base/Ref.h"
#include "engine/draw/Text.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "game/ui/UIBase.h"
#include "game/ui/widgets/ItemReward.h"

#include <vector>

/// The end of an event: the pass rewards that it paid, then the event material converted into material, and, on the
/// event stage, the way back to the island. Everything on it has been credited already; it only shows and flies it.
class PopupEventStageReward : public Kestovan::UIBase {
public:
    static constexpr Kestovan::UIPathAttribute UIPath{"UI/Popup/PopupEventStageReward"};

    enum class State { Reward = 0, Convert = 1, End = 2 };

    void OnShowBefore() override;
    void Hide() override;

    /// The event material that was left, and the material it made.
    void Set(int _originMaterial, int _convertMaterial);
    void ChangeState(State state);
    void OnClickConfirm();
    /// Flies each listed reward to its counter, and empties the list.
    void RewardGetAll();
    void RewardExpCoin() const;
    static void RewardGetting(float delay, int rewardType, int rewardIdx, const BigInt& rewardCnt, float pos);

    State CurState() const { return curState; }

private:
    void OnCreate() override;

    Ref<Button> confirmBtn;
    Ref<Node> Reward;
    Ref<Node> Convert;
    Ref<Node> End;
    Prototype<ItemReward> rewardInst;
    Ref<Node> InstRoot;
    Ref<Text> textEventMaterial;
    Ref<Text> textMaterial;
    std::vector<Ref<ItemReward>> loadedObjects;
    State curState = State::Reward;
    int convertMaterial = 0;
    TEMPLATE_FIELDS(confirmBtn, Reward, Convert, End, rewardInst, InstRoot, textEventMaterial, textMaterial)
};

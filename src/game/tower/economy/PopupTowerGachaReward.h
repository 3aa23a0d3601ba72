#pragma once

#include "engine/assets/Assets.h"
#include "engine/base/BigInt.h"
#include "engine/base/Ref.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/scene/Fields.h"
#include "game/managers/cards/ItemCard.h"
#include "game/ui/UIBase.h"

/// An opened capsule: it springs open on what it held. The draw has granted it already; closing only flies it to its
/// counter.
class PopupTowerGachaReward : public Kestovan::UIBase {
public:
    static constexpr Kestovan::UIPathAttribute UIPath{"UI/Popup/TowerGachaReward"};

    /// Dresses the capsule that opens as the one of the group.
    void SetCapsule(int groupId) const;
    /// What came out: a manager shows as its card, anything else as its icon.
    void Set(int _rewardType, int _rewardIdx, const BigInt& _rewardCnt);
    void Hide() override;

    int RewardType() const { return rewardType; }
    int RewardIdx() const { return rewardIdx; }
    const BigInt& RewardCount() const { return rewardCnt; }

    /// The amount as the popup shows it: money text for a currency, whole digits for anything else.
    static std::string CountText(int type, const BigInt& cnt);

private:
    Ref<Image> icon;
    Ref<ItemCard> card;
    Ref<Text> count;
    Ref<Image> capsuleTop;
    int rewardType = 0;
    int rewardIdx = 0;
    BigInt rewardCnt;
    TEMPLATE_FIELDS(icon, card, count, capsuleTop)
};

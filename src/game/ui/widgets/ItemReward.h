#pragma once

#include "engine/base/BigInt.h"
#include "engine/base/Ref.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"

/// One reward of a list: its icon and amount, and perhaps a lock or a tick. "UI/Component/ItemReward" is the usual
/// cell.
class ItemReward : public Component {
public:
    /// "x30", or in the short form for the kinds of money: "x1.2a".
    static std::string AmountText(int rewardType, int rewardIdx, const BigInt& rewardValue);

    void Set(int rewardType, int rewardIdx, const BigInt& rewardValue, bool isCheck = false, bool isLock = false) const;
    void SetText(std::string text) const;
    void SetLock(bool value) const;
    void UnLock() const { SetLock(false); }
    void Checked(bool value) const;

private:
    Ref<Image> rewardIcon;
    OptionalRef<Text> rewardText;
    /// Takes the colour of a manager's grade.
    OptionalRef<Image> frameBG;
    OptionalRef<Node> checkObj;
    OptionalRef<Node> lockObj;
    TEMPLATE_FIELDS(rewardIcon, rewardText, frameBG, checkObj, lockObj)
};

#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/motion/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "game/lumpets/screens/ItemLumpetShopList.h"

#include <optional>

/// The page that offers three Lumpets at a time, and the shop's level, which sets the odds of their grades.
class LumpetShopComponent : public Component {
public:
    static DateTime GetNextRefreshTime();

    void Init();
    /// Draws new offers and restarts the timer; `noti` says so in a toast.
    void Refresh(bool noti);
    /// The same, with the tutorial's Lumpet first.
    void TutorialRefresh();
    /// A Lumpet's index, or -1 when there is none to draw.
    static int LumpetGacha();
    void SetProbabilityText() const;
    void CheckShopUpgradable() const;
    void SetRefreshText() const;
    Ref<ItemLumpetShopList> GetItem(int i) const { return i >= 0 && i < Count(slot) ? slot[i] : nullptr; }

    void OnClickRefreshBtn();
    void OnClickUpgradeBtn();
    static void OnClickInfo();

private:
    void OnCreate() override;
    void Update() override;
    void Restock(std::optional<int> firstOffer);
    /// A slot without a Lumpet shows as `whenEmpty`.
    void ShowOffer(int position, ItemLumpetShopList::ELumpetShopSlot whenEmpty) const;
    void BuyRefresh();

    std::vector<Ref<ItemLumpetShopList>> slot;
    /// The chances at this level and at the next, best grade first.
    std::vector<Ref<Text>> beforeValue;
    std::vector<Ref<Text>> afterValue;
    std::vector<Ref<Node>> arrow;
    Ref<Text> shopLvText;
    Ref<Button> upgradeBtn;
    std::vector<Ref<Image>> upgradeCostImg;
    std::vector<Ref<Text>> upgradeCostText;
    Ref<Animator> upgradeAnim;
    Ref<Node> upgardeMaxRoot;
    Ref<Node> upgardeNoMaxRoot;
    Ref<Text> refreshText;
    Ref<Button> refreshBtn;
    Ref<Button> infoBtn;
    TEMPLATE_FIELDS(slot, beforeValue, afterValue, arrow, shopLvText, upgradeBtn, upgradeCostImg, upgradeCostText,
                    upgradeAnim, upgardeMaxRoot, upgardeNoMaxRoot, refreshText, refreshBtn, infoBtn)
};

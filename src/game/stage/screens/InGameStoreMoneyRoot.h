#pragma once

#include "engine/base/Lifetime.h"
#include "engine/base/Ref.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "game/ui/InGameFloatingUI.h"
#include "game/ui/UIBase.h"

/// One look of the claw's display: an amount, and how full that makes the claw.
class InGameStoreMoney : public Component {
public:
    void UpdateValue(float fill, const std::string& money) const;
    /// The bag of a load on its way, or the coin of one that has been paid.
    void ChangeIcon(bool product) const;

private:
    Ref<Text> text;
    Ref<Image> progress;
    Ref<Node> productIcon;
    Ref<Node> moneyIcon;
    TEMPLATE_FIELDS(text, progress, productIcon, moneyIcon)
};

/// Follows the claw and shows its load. It is empty until a look has been loaded.
class InGameStoreMoneyRoot : public InGameFloatingUI {
public:
    static constexpr Kestovan::UIPathAttribute UIPath{"UI/InGame/StoreMoney"};

    /// An index with no look changes nothing.
    void Load(int index);
    void UpdateValue(float fill, const std::string& money) const;
    void ChangeIcon(bool product) const;

private:
    /// The claw moves after the updates.
    void LateUpdate() override { UpdatePos(); }

    std::vector<AssetKey> refLIst;
    TEMPLATE_FIELDS(refLIst)

    Ref<Node> inst;
    Ref<InGameStoreMoney> curStoreMoney;
    Lifetime loading;
};

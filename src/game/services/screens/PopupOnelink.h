#pragma once

#include "engine/assets/Assets.h"
#include "engine/base/Callback.h"
#include "engine/base/Ref.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "game/services/OneLinkData.h"
#include "game/ui/UIBase.h"

/// One banner of the list.
class ItemOnelink : public Component {
public:
    /// Both of its buttons run `onClick`.
    void Set(const OneLinkData& row, const Callback<>& onClick);
    void ShowRewarded() const;

private:
    Ref<Image> icon;
    Ref<Button> button;
    Ref<Button> imageButton;
    Ref<Text> text;
    /// The gem beside the amount.
    Ref<Node> goods;
    TEMPLATE_FIELDS(icon, button, imageButton, text, goods)
};

/// Lists our other games. The first visit to each pays gems.
class PopupOnelink : public Kestovan::UIBase {
public:
    static constexpr Kestovan::UIPathAttribute UIPath{"UI/Popup/PopupOnelink"};

private:
    void OnCreate() override;
    void InitSetting();
    static void OnClickButton(const ItemOnelink& item, const OneLinkData& row);
    static void CheckGetReward(const ItemOnelink& item, const OneLinkData& row);

    Prototype<ItemOnelink> oneLinkIcon;
    Ref<Node> parent;
    /// Shown in place of an empty list.
    Ref<Node> emptyNote;
    TEMPLATE_FIELDS(oneLinkIcon, parent, emptyNote)
};

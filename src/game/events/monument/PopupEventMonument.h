#pragma once

#include "engine/base/Ref.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Slider.h"
#include "game/events/monument/EventMonumentModel.h"
#include "game/ui/UIBase.h"

#include <vector>

/// An event monument's card: the cards held against those that the next level takes, what it makes now and after,
/// and the buttons that build and upgrade it.
class PopupEventMonument : public Kestovan::UIBase {
public:
    static constexpr Kestovan::UIPathAttribute UIPath{"UI/Popup/PopupEventMonument"};

    /// `_isOn` says whether the monument stands. Leaves the popup as it is for a monument that has no model.
    void Init(int _idx, bool _isOn);
    /// Takes the cards and raises the level; nothing without enough cards or at the top level.
    void MonumentUpgrade();
    /// Sends the builders, after the monument's story if it has one.
    void MonumentGet();
    /// Until the popup is next hidden.
    void ShowCloseBtn(bool isShow) const;

    void OnHideAfter() override;

private:
    void OnCreate() override;

    void ShowCards() const;
    void ShowValues() const;
    void ShowNext() const;

    int idx = 0;
    bool isOn = false;
    Ref<EventMonumentModel> monument;

    Ref<Text> title;
    Ref<Image> img;
    Ref<Text> titleLevel;
    Ref<Node> arrow;
    Ref<Text> gaugelevel;
    Ref<Text> curAmountText;
    Ref<Node> slashText;
    Ref<Text> totalAmountText;
    Ref<Slider> amountGauge;
    Ref<Node> infoObj;
    std::vector<Ref<Image>> rewardImgs;
    Ref<Text> curValueText;
    Ref<Text> curMaxValueText;
    Ref<Text> curProduceTimeText;
    Ref<Node> nextTextHolderObj;
    Ref<Text> nextValueText;
    Ref<Text> nextMaxValueText;
    Ref<Text> nextProduceTimeText;
    Ref<Button> upgradeBtn;
    Ref<Node> upgradeDisableBtn;
    Ref<Text> upgradeDisableText;
    Ref<Button> getBtn;
    Ref<Node> noneBtn;
    TEMPLATE_FIELDS(title, img, titleLevel, arrow, gaugelevel, curAmountText, slashText, totalAmountText, amountGauge,
                    infoObj, rewardImgs, curValueText, curMaxValueText, curProduceTimeText, nextTextHolderObj,
                    nextValueText, nextMaxValueText, nextProduceTimeText, upgradeBtn, upgradeDisableBtn,
                    upgradeDisableText, getBtn, noneBtn)
};

/*
 * The card of one monument at a time: Init sets which one it is and whether it stands, and the
 * button handlers work from that state until the next Init.
 */
#pragma once

#include "engine/base/Ref.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/motion/Animator.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "game/island/MonumentModel.h"
#include "game/island/screens/ProductionPanel.h"
#include "game/ui/UIBase.h"

/// A monument's card, from which it is built and upgraded.
class PopupMonument : public Kestovan::UIBase {
public:
    static constexpr Kestovan::UIPathAttribute UIPath{"UI/Popup/PopupMonument"};

    /// `built` says whether the monument stands.
    void Init(int monumentIdx, bool built);
    /// Until the popup is next hidden.
    void ShowCloseBtn(bool isShow) const { closeBtn->SetActive(isShow); }

    void OnHideAfter() override;

private:
    void OnCreate() override;

    void ShowOrigin() const;
    // Reads `monument`, so Init calls it once the model is found.
    void ShowUpgrade() const;
    void OnClickUpgrade();
    void OnClickBuild();

    int idx = 0;
    // Taken from the caller as it is; the redraw after an upgrade passes it on unchanged.
    bool isOn = false;
    // Empty when Init finds no model for the index.
    Ref<MonumentModel> monument;

    Ref<Text> titleText;
    Ref<Text> levelText;
    Ref<Image> monumentImg;
    Ref<Image> flagImg;
    Ref<ProductionPanel> production;
    Ref<Animator> upgradeAnimator;
    Ref<Button> upgradeBtn;
    Ref<Image> costImg;
    Ref<Text> costText;
    // A plain node, not a button, so unlike its twin on the house's card it has no press handler.
    Ref<Node> upgradeDisableBtn;
    Ref<Image> disableCostImg;
    Ref<Text> disableCostText;
    Ref<Node> disableCaption;
    Ref<Button> getBtn;
    // Shown while the monument is neither built nor buildable.
    Ref<Node> noneBtn;
    Ref<Text> noneText;
    TEMPLATE_FIELDS(titleText, levelText, monumentImg, flagImg, production, upgradeAnimator, upgradeBtn, costImg,
                    costText, upgradeDisableBtn, disableCostImg, disableCostText, disableCaption, getBtn, noneBtn,
                    noneText)
};

#pragma once

#include "engine/base/Ref.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Button.h"
#include "game/managers/hire/seats/SeatCard.h"

class SelectHire;

/// The manager that a seat has found, to be hired or sent away.
class HireCardResult : public SeatCard {
public:
    void SetData(int cardidx, const Ref<SelectHire>& parent);
    /// In a tutorial, adds a card and waives the price.
    void OnClickAd();
    void OnClickHire();
    void OnClickGiveUp() const { HireInit(); }
    /// Empties the seat.
    void HireInit() const;

private:
    void OnCreate() override;
    void ShowRewardCount() const;

    Ref<SelectHire> ParentSelectHire;
    int RewardCnt = 1;

    /// The price in material.
    int Coast = 0;
    Ref<Button> Ad_btn;
    Ref<Button> GiveupManager_btn;
    Ref<Button> Hire_btn;
    Ref<Text> RewardNumberText;
    Ref<Text> CostText;
    Ref<Image> AdImg;
    TEMPLATE_FIELDS(Coast, Ad_btn, GiveupManager_btn, Hire_btn, RewardNumberText, CostText, AdImg)
};

#pragma once

#include "engine/draw/Text.h"
#include "engine/widgets/Slider.h"
#include "game/managers/cards/ItemCard.h"

/// A candidate's card: the player's level and spare cards of that manager, or a mark that it is new.
class ReviseItemCardInventory : public Component {
public:
    /// Answers whether the manager is owned, and follows its record until the card is disabled.
    bool SetData(int _managerIdx, Callback<> onLevelupCallback = {});
    void UpdateLv(int lv) const;
    void UpdateSlider(int cur, int max) const;

private:
    void OnDisable() override { disposables.Renew(); }
    void ShowOwned(bool owned) const;

    int managerIdx = 0;
    Callback<> OnLevelUpRefresh;
    Lifetime disposables;

    Ref<ItemCard> card;
    OptionalRef<Text> textName;
    Ref<Text> textLv;
    Ref<Text> textProgressCurLv;
    Ref<Text> textProgressMaxLv;
    Ref<Slider> sliderCnt;
    Ref<Node> lvUpPossible;
    Ref<Node> NewObj;
    Ref<Node> StarBgObj;
    Ref<Image> imgFacilityProperty;
    Ref<Image> imgProperty;
    TEMPLATE_FIELDS(card, textName, textLv, textProgressCurLv, textProgressMaxLv, sliderCnt, lvUpPossible, NewObj,
                    StarBgObj, imgFacilityProperty, imgProperty)
};

#pragma once

#include "engine/base/Ref.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Slider.h"
#include "game/managers/cards/ItemCard.h"

/// A manager's card as the hire seats show it, with the figures of the moment.
class SeatCard : public Component {
protected:
    void ShowManager(int idx);

    int manageridx = 0;

private:
    Ref<ItemCard> card;
    Ref<Slider> sliderCnt;
    Ref<Text> textLevel;
    Ref<Text> textProgressCurLv;
    Ref<Text> textProgressMaxLv;
    Ref<Text> ManagerNametext;
    Ref<Image> ImgFacilityProperty;
    Ref<Image> ImgProperty;
    TEMPLATE_FIELDS(card, sliderCnt, textLevel, textProgressCurLv, textProgressMaxLv, ManagerNametext,
                    ImgFacilityProperty, ImgProperty)
};

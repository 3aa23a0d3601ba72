/*
 * Opens the notice and fills it with the draw chances of the shop's previous and present level.
 * The level comes from the user's shop record, so it must be raised before `Open` is called.
 */
#include "game/lumpets/screens/PopupToastLumpetLvUp.h"

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "game/lumpets/LumpetDraw.h"
#include "game/lumpets/screens/LumpetDisplay.h"
#include "game/tables/LocalizeExtention.h"
#include "game/tables/LumpetTables.h"
#include "game/ui/UISystem.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/LumpetShopData.h"

REGISTER_COMPONENT(PopupToastLumpetLvUp)

namespace {

LumpetDraw::Weights PlainWeights(const Kestovan::ShopLumpetGachaData& row) {
    // The order runs from c to a, and the lists of texts must follow it.
    return {static_cast<float>(row.c_class), static_cast<float>(row.b_class), static_cast<float>(row.a_class)};
}

} // namespace

void PopupToastLumpetLvUp::Open() {
    Screens().OpenUI<PopupToastLumpetLvUp>(&Screens(), [](const Ref<PopupToastLumpetLvUp>& toast) {
        toast->ShowLevel();
        // The notice of the level before may still be up.
        toast->ShowImediately();
    });
}

void PopupToastLumpetLvUp::ShowLevel() const {
    const int level = MainData().LumpetShopData->level;
    // The first level has none before it to compare with.
    if (level < 2)
        return;
    const auto before = LumpetDraw::Level(level - 1);
    const auto now = LumpetDraw::Level(level);
    // If either row is missing, the chances stay as they were, but the level text is still set; at
    // level 3 it names 2 and 3.
    if (before && now) {
        LumpetDisplay::ShowChances(beforeValue, PlainWeights(*before));
        LumpetDisplay::ShowChances(afterValue, PlainWeights(*now));
    }
    levelText->SetText(Tr("str_shop_lumpet_level_up_popup_desc1", level - 1, level));
}

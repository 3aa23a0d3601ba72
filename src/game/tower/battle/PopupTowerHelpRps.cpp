/*
 * Fills the popup's single text with a localized description, into which the constant
 * `lumpet_type_buff` is put.
 */
#include "game/tower/battle/PopupTowerHelpRps.h"

#include "engine/scene/Component.h"
#include "game/tables/LocalizeExtention.h"
#include "game/tables/Tables.h"

REGISTER_COMPONENT(PopupTowerHelpRps)

void PopupTowerHelpRps::Init() {
    text->SetText(Tr("str_lumpet_form_popup_desc", DefineValue("lumpet_type_buff")));
}

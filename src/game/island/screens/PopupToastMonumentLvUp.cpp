/*
 * Plays the toast's animation and shows a monument's level before and after a gain. The model must
 * already hold the new level: at level 12 with `amt` 3, the texts get 9 and 12.
 */
#include "game/island/screens/PopupToastMonumentLvUp.h"

#include "engine/scene/Component.h"
#include "game/island/MonumentModel.h"
#include "game/tables/LocalizeExtention.h"

REGISTER_COMPONENT(PopupToastMonumentLvUp)

void PopupToastMonumentLvUp::Init(const MonumentModel& model, int amt) const {
    activeAnimator->Play("Show Toast");
    nameText->SetText(Tr(model.tbMonument->name));
    beforeText->SetText(Tr("str_manager_auto_condition", model.level.Get() - amt));
    afterText->SetText(Tr("str_manager_auto_condition", model.level.Get()));
}

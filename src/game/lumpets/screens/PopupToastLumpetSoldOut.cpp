/*
 * Shows the draw chances before and after a grade ran out. It starts from the present counts, so
 * the hire must already be recorded.
 */
#include "game/lumpets/screens/PopupToastLumpetSoldOut.h"

#include "engine/scene/Component.h"
#include "game/lumpets/LumpetDraw.h"
#include "game/lumpets/LumpetUtility.h"
#include "game/lumpets/screens/LumpetDisplay.h"
#include "game/tables/LocalizeExtention.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/LumpetShopData.h"

REGISTER_COMPONENT(PopupToastLumpetSoldOut)

void PopupToastLumpetSoldOut::Init(int grade) const {
    gradeSoldOut->SetText(Tr("str_shop_lumpet_grade_max_hire_desc", ProjectUtility::GetLumpetGradeText(grade)));
    const auto& level = *LumpetDraw::Level(MainData().LumpetShopData->level);
    LumpetDraw::Counts counts = LumpetDraw::CountUnowned();
    LumpetDisplay::ShowChances(afterValue, ProjectUtility::GetLumpetShopCalcRatio(level, counts));
    // Putting the hired Lumpet back restores the earlier counts: for grade 3, index 2 goes from 0
    // to 1. Grades start at 1.
    ++counts.at(grade - 1);
    LumpetDisplay::ShowChances(beforeValue, ProjectUtility::GetLumpetShopCalcRatio(level, counts));
}

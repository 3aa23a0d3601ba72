/*
 * Draws one reward of a package: background, amount, picture and name, plus a grade tag that only
 * managers carry. Set does all the work in one pass and keeps no state beyond the widgets.
 */
#include "game/shop/screens/PackageFrame.h"

#include "engine/assets/Sprite.h"
#include "engine/scene/Component.h"
#include "game/core/Config.h"
#include "game/core/ConfigAsset.h"
#include "game/core/ProjectUtility.h"
#include "game/core/Utility.h"
#include "game/managers/ManagerUtility.h"
#include "game/tables/ManagerTables.h"
#include "game/tables/Tables.h"

REGISTER_COMPONENT(PackageFrame)

void PackageFrame::Set(int type, int idx, const Sprite& _bg, int _price, const Sprite& _reward) const {
    CardBg->SetSprite(_bg);
    // Currency amounts pass through the same conversion that the package uses when it grants them;
    // other rewards show the plain number.
    Price->SetText(type == Config::RewardType::Currency ? Kestovan::Utility::CalculateMoneyToString(
                                                              ProjectUtility::CheckGetTimerReward(type, idx, _price))
                                                        : std::to_string(_price));
    Reward_Value->SetSprite(_reward);
    PackageName->SetText(ProjectUtility::GetRewardString(type, idx));
    if (PopupPackageBottomName)
        PopupPackageBottomName->SetText(PackageName->GetText());

    gradeTagObj->SetActive(type == Config::RewardType::Manager);
    // For other reward types idx is not a manager's index, so the grade lookup below must not run.
    if (type != Config::RewardType::Manager)
        return;
    const int grade = Kestovan::Tables::GetTable<Kestovan::ManagerBasic>()->GetData(idx)->manage_grade;
    // Frame and image share one colour, chosen by the grade.
    gradeTagFrame->color = gradeTagImage->color = Config::GetManagerGradeBGColor(grade);
    gradeTagText->SetText(ProjectUtility::GetManagerGradeTextNoColor(grade));
}

/*
 * Draws a monument's card and handles its building and upgrading. Init stores the index and the
 * built flag, picks the buttons to show and fills in the figures. Both handlers finish in a
 * callback from CheckMonumentHistory: an upgrade redraws the card through Init, while a build
 * starts the building animation and hides the popup.
 */
#include "game/island/screens/PopupMonument.h"

#include "engine/assets/Sprite.h"
#include "engine/base/Format.h"
#include "engine/scene/Component.h"
#include "game/core/ConfigAsset.h"
#include "game/core/GameRoot.h"
#include "game/core/ProjectUtility.h"
#include "game/core/Utility.h"
#include "game/island/IslandUtility.h"
#include "game/island/MonumentManager.h"
#include "game/island/OutGameSystem.h"
#include "game/island/scene/OutGameBuildingAnimation.h"
#include "game/tables/IslandTables.h"
#include "game/tables/LocalizeExtention.h"
#include "game/tables/StageTables.h"
#include "game/ui/UIBase.h"
#include "game/userdata/UserDataSystem.h"

REGISTER_COMPONENT(PopupMonument)

void PopupMonument::OnCreate() {
    UIBase::OnCreate();
    upgradeBtn->OnClick.Subscribe(this, [this] { OnClickUpgrade(); });
    getBtn->OnClick.Subscribe(this, [this] { OnClickBuild(); });
}

void PopupMonument::OnHideAfter() {
    UIBase::OnHideAfter();
    // Undoes an earlier ShowCloseBtn(false), so that it does not carry over to the next showing.
    ShowCloseBtn(true);
}

void PopupMonument::Init(int monumentIdx, bool built) {
    idx = monumentIdx;
    isOn = built;
    monument = Monuments().GetMonumentModel(idx);
    // An index without a model leaves the card undrawn.
    if (!monument)
        return;

    const Kestovan::MonumentListData& row = *monument->tbMonument;
    monumentImg->SetSprite(Config::GetStageBgImg(row.resource_img));
    titleText->SetText(Tr(row.name));
    levelText->SetText(Format("Lv.{0}", monument->level.Get()));
    ShowOrigin();
    production->Show(row.reward_type, row.reward_id,
                     {monument->calcRewardValue, monument->calcRewardMaxValue, monument->calcProduceTime});

    // The saved set alone decides on getBtn, while the other three also look at `isOn`. Outside
    // the set, an unbuilt monument shows noneBtn, and a built one shows upgradeBtn or its disabled
    // twin.
    const bool isBuildable = MainData().BuildableMonument.contains(idx);
    getBtn->SetActive(isBuildable);
    noneBtn->SetActive(!isOn && !isBuildable);
    const bool canUpgrade = isOn && monument->CheckUpgrade();
    upgradeBtn->SetActive(canUpgrade);
    upgradeDisableBtn->SetActive(isOn && !canUpgrade);
    if (canUpgrade)
        production->ShowNext(monument->GetNextLevelValue());
    if (isOn)
        ShowUpgrade();
}

void PopupMonument::ShowOrigin() const {
    const auto city = ProjectUtility::GetCityOfMonument(idx);
    // A monument that belongs to no city leaves the caption and the flag as they were.
    if (!city)
        return;
    noneText->SetText(Tr(city->city_name) + " " + Tr("str_stage_clear_reward"));
    flagImg->SetSprite(Config::GetDynamicImg(city->resource_icon));
}

// Fills the live button and the disabled one alike, whichever is visible. At the last level the
// disabled one drops its icon and caption and says so in place of a price.
void PopupMonument::ShowUpgrade() const {
    const Sprite icon =
        ProjectUtility::GetRewardIconImg(monument->tbMonument->cost_type, monument->tbMonument->cost_id);
    const std::string cost = Kestovan::Utility::CalculateMoneyToString(monument->calcCostValue);
    costImg->SetSprite(icon);
    costText->SetText(cost);

    const bool isMax = monument->IsMaxLevel();
    disableCostImg->SetSprite(icon);
    disableCostImg->SetActive(!isMax);
    disableCaption->SetActive(!isMax);
    disableCostText->SetText(isMax ? Tr("str_button_landmark_lv_max") : cost);
}

void PopupMonument::OnClickUpgrade() {
    // Tested again at the press, since the button's state dates from the last Init.
    if (!monument->CheckUpgrade())
        return;
    const Kestovan::MonumentListData& row = *monument->tbMonument;
    // Paid before UpgradeLevel, while the model still stands at the level being left.
    UserData().SetReward(row.cost_type, row.cost_id, -monument->calcCostValue);
    monument->UpgradeLevel();
    ProjectUtility::CheckMonumentHistory(idx, monument->level.Get(),
                                         {this, [this] {
                                              // Redraws first, so that the animation plays over
                                              // the new level's figures.
                                              Init(idx, isOn);
                                              GameRoot::Instance().OutGameSystem->CheckUpgrade();
                                              upgradeAnimator->Play("Outgame_lumpet_Levelup");
                                          }});
}

void PopupMonument::OnClickBuild() {
    // A new monument is reported at level 1, and the animation waits for the callback.
    ProjectUtility::CheckMonumentHistory(idx, 1, {this, [this] {
                                                      OutGameBuildingAnimation::StartAt(idx);
                                                      Hide();
                                                  }});
}

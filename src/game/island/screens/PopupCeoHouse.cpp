/*
 * Drives the two popups of the house, the card that upgrades it and the tutorial's offer to build
 * it, which both draw a level through ShowLevel. On the card, an upgrade takes the cost, raises
 * the level and reports it to CheckHistory, whose callback redraws the card and celebrates. Init
 * has to run before a press, as it fetches the model that the handlers use.
 */
#include "game/island/screens/PopupCeoHouse.h"

#include "engine/base/Ref.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/scene/Component.h"
#include "game/core/GameRoot.h"
#include "game/core/ProjectUtility.h"
#include "game/core/SoundPlayer.h"
#include "game/core/Utility.h"
#include "game/island/CeoHouseModel.h"
#include "game/island/IslandUtility.h"
#include "game/island/MonumentManager.h"
#include "game/island/MonumentModel.h"
#include "game/island/OutGameSystem.h"
#include "game/island/scene/OutGameIsland.h"
#include "game/quests/HistoryUnlock.h"
#include "game/quests/QuestSystem.h"
#include "game/services/KsMaxProp.h"
#include "game/shop/ShopUtility.h"
#include "game/tables/IslandTables.h"
#include "game/tables/LocalizeExtention.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/StageData.h"

REGISTER_COMPONENT(PopupCeoHouse)
REGISTER_COMPONENT(PopupCeoHouseTutorial)

namespace {

// Keeps the order that LevelValue expects: the reward, its ceiling, and the time to produce it.
MonumentModel::LevelValue FiguresOf(const Kestovan::CeoHouseData& row) {
    return {row.reward_value, row.reward_max_value, row.produce_time};
}

Ref<OutGameIsland> Island() {
    return GameRoot::Instance().OutGameSystem->Island();
}

} // namespace

void PopupCeoHouseBase::ShowLevel(const Kestovan::CeoHouseData& row) const {
    levelText->SetText(Tr("str_manager_auto_condition", row.level));
    monumentImg->SetSprite(ProjectUtility::GetCeoHouseSprite(row.level));
    plateText->SetText(std::to_string(row.level));
    production->Show(row.reward_type, row.reward_id, FiguresOf(row));
}

void PopupCeoHouse::OnCreate() {
    UIBase::OnCreate();
    upgradeBtn->OnClick.Subscribe(this, [this] { OnClickUpgrade(); });
    // Both buttons share one handler, which tests the cost itself and sends a player who is short
    // to the shop.
    upgradeDisableBtn->OnClick.Subscribe(this, [this] { OnClickUpgrade(); });
}

void PopupCeoHouse::Init() {
    ceoHouse = Monuments().GetCeoHouseModel();
    const Kestovan::CeoHouseData& row = *ceoHouse->ceoHouseData;
    ShowLevel(row);

    // Without a next row the house is at its last level, and the upgrade part is hidden. The cost
    // below comes from the current row, which holds the price of leaving its level.
    const auto next = ceoHouse->NextRow();
    upgradeHolder->SetActive(static_cast<bool>(next));
    if (next)
        production->ShowNext(FiguresOf(*next));

    for (const Ref<Image>& icon : costImg)
        icon->SetSprite(ProjectUtility::GetRewardIconImg(row.cost_type, row.cost_id));
    for (const Ref<Text>& label : costText)
        label->SetText(Kestovan::Utility::CalculateMoneyToString(row.cost_value));
    upgradeBtn->SetActive(ceoHouse->CanAffordNextLevel());
    upgradeDisableBtn->SetActive(!ceoHouse->CanAffordNextLevel());
}

void PopupCeoHouse::OnClickUpgrade() {
    if (!ceoHouse->NextRow())
        return;
    const Kestovan::CeoHouseData& row = *ceoHouse->ceoHouseData;
    if (!ceoHouse->CanAffordNextLevel()) {
        const std::string name = ProjectUtility::GetRewardString(row.cost_type, row.cost_id);
        ProjectUtility::ShowFailGoShopPopup(this, name, Tr("str_shop_lumpet_hire_popup_fail1", name), true);
        return;
    }

    // Paid before UpgradeLevel, so that the sum taken is that of the level being left.
    UserData().SetReward(row.cost_type, row.cost_id, -ceoHouse->calcCostValue);
    ceoHouse->UpgradeLevel();
    Island()->InitCruiseText();
    // The level is read after the upgrade, so the history gets the one just reached.
    ProjectUtility::CheckHistory(HistoryUnLockType::CeoHouse, ceoHouse->id, ceoHouse->level.Get(),
                                 {this, [this] { CelebrateUpgrade(); }});
}

void PopupCeoHouse::CelebrateUpgrade() {
    // Redraws the card for the new level before the animation plays.
    Init();
    Island()->MonumentOn(ceoHouse->id);
    upgradeAnimator->Play("Outgame_lumpet_Levelup");

    const GameRoot& root = GameRoot::Instance();
    // With a threshold of 5, stage 4 brings no advert and stage 5 does. It waits until the popup
    // has hidden, so as not to cover the celebration.
    if (MainData().StageData->StageIdx >= root.QuestSystem->interstitial_appear_stage)
        OnUIHideAfter += [] { Adverts().ShowInterstitialAD(KsMaxProp::EInterstitialType::CeoHouseUpgrade); };
}

void PopupCeoHouseTutorial::OnCreate() {
    UIBase::OnCreate();
    buildBtn->OnClick.Subscribe(this, [this] { OnClickBuild(); });
}

void PopupCeoHouseTutorial::Init() const {
    // The offer shows the row with key 1, which the table must hold.
    ShowLevel(*Kestovan::Tables::GetTable<Kestovan::CeoHouse>()->GetData(1));
}

void PopupCeoHouseTutorial::OnClickBuild() {
    ProjectUtility::InitCeoHouse(true);
    Island()->tutorialCeoHouse->SetActive(false);
    PlaySound("effect_facility_appear_popup");
    Hide();
}

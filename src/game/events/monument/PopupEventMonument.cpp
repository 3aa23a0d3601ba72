/*
 * Fills an event monument's popup from its model and carries out its two actions, building and
 * upgrading. Init picks the model and redraws everything: buttons first, then cards and current
 * values, and for a built monument the next level's values. An upgrade takes the cards, raises the
 * level and calls Init again, so the popup shows the new state while it stays open; building
 * starts the work on the island and hides the popup.
 */
#include "game/events/monument/PopupEventMonument.h"

#include "engine/base/Format.h"
#include "engine/base/Ref.h"
#include "engine/draw/Image.h"
#include "engine/scene/Component.h"
#include "game/core/ConfigAsset.h"
#include "game/core/GameRoot.h"
#include "game/core/ProjectUtility.h"
#include "game/core/Utility.h"
#include "game/events/monument/EventMonumentModel.h"
#include "game/island/IslandUtility.h"
#include "game/island/MonumentManager.h"
#include "game/island/MonumentModel.h"
#include "game/island/OutGameSystem.h"
#include "game/island/scene/OutGameBuildingAnimation.h"
#include "game/tables/IslandTables.h"
#include "game/tables/LocalizeExtention.h"
#include "game/ui/UIBase.h"
#include "game/userdata/UserDataSystem.h"

#include <string>

REGISTER_COMPONENT(PopupEventMonument)

namespace {

std::string Money(const BigInt& amount) {
    return Kestovan::Utility::CalculateMoneyToString(amount);
}

} // namespace

void PopupEventMonument::OnCreate() {
    UIBase::OnCreate();
    upgradeBtn->OnClick.Subscribe(this, [this] { MonumentUpgrade(); });
    getBtn->OnClick.Subscribe(this, [this] { MonumentGet(); });
}

void PopupEventMonument::OnHideAfter() {
    UIBase::OnHideAfter();
    // Undoes a ShowCloseBtn(false), so that a hidden close button does not carry over to the next
    // opening.
    ShowCloseBtn(true);
}

void PopupEventMonument::ShowCloseBtn(bool isShow) const {
    if (closeBtn)
        closeBtn->SetActive(isShow);
}

void PopupEventMonument::Init(int _idx, bool _isOn) {
    idx = _idx;
    isOn = _isOn;
    // The cast gives nothing for a monument of another kind, and the popup then keeps its earlier
    // contents. `idx` and `isOn` have changed by then, but both button actions that depend on the
    // model check it first.
    monument = Monuments().GetMonumentModel(idx).As<EventMonumentModel>();
    if (!monument)
        return;

    const Kestovan::MonumentListData& row = *monument->tbMonument;
    title->SetText(Tr(row.name));
    titleLevel->SetText(Format("Lv.{0}", monument->level.Get()));
    img->SetSprite(Config::GetStageBgImg(row.resource_img));
    img->SetNativeSize();

    const bool isBuildable = MainData().BuildableMonument.contains(idx);
    // Built shows the upgrade button, not built but buildable shows the get button, and neither
    // shows `noneBtn`. ShowNext may still swap the upgrade button for its disabled twin.
    getBtn->SetActive(isBuildable);
    noneBtn->SetActive(!isOn && !isBuildable);
    upgradeBtn->SetActive(isOn);
    upgradeDisableBtn->SetActive(false);

    // Comes before ShowNext, which at the top level overwrites the card texts and the gauge set
    // here.
    ShowCards();
    ShowValues();
    nextTextHolderObj->SetActive(isOn);
    nextValueText->SetActive(isOn);
    nextMaxValueText->SetActive(isOn);
    if (isOn)
        ShowNext();
}

// Built, the gauge fills towards the next level's cards; unbuilt, towards the one card that builds it.
void PopupEventMonument::ShowCards() const {
    const int cards = monument->GetCardCount();
    gaugelevel->SetText(std::to_string(monument->level.Get()));
    curAmountText->SetText(std::to_string(cards));
    slashText->SetActive(true);
    if (isOn) {
        const int need = monument->eventMonuemntData ? monument->eventMonuemntData->need_card_count : 0;
        totalAmountText->SetText(std::to_string(need));
        arrow->SetActive(cards >= need);
        // 3 cards of 5 fill the gauge to 0.6. A cost of 0, also used when the row is missing,
        // shows it full and avoids a division by zero.
        amountGauge->SetValue(need > 0 ? static_cast<float>(cards) / static_cast<float>(need) : 1.0f);
    } else {
        totalAmountText->SetText("1");
        arrow->SetActive(MainData().BuildableMonument.contains(idx));
        // No division is needed, as the goal is one card: 0 cards leave it empty and 1 fills it.
        amountGauge->SetValue(static_cast<float>(cards));
    }
}

void PopupEventMonument::ShowValues() const {
    curProduceTimeText->SetText(ProjectUtility::GetProductionTimeText(monument->calcProduceTime));
    curValueText->SetText(Money(monument->calcRewardValue));
    curMaxValueText->SetText(Money(monument->calcRewardMaxValue));
    // The icons follow the monument's list row and not the row of its level, so they stay the same
    // through all upgrades.
    const Kestovan::MonumentListData& row = *monument->tbMonument;
    for (const Ref<Image>& icon : rewardImgs)
        icon->SetSprite(ProjectUtility::GetRewardIconImg(row.reward_type, row.reward_id));
}

void PopupEventMonument::ShowNext() const {
    const MonumentModel::LevelValue next = monument->GetNextLevelValue();
    nextValueText->SetText(Money(next.reward));
    nextMaxValueText->SetText(Money(next.rewardMax));
    nextProduceTimeText->SetText(ProjectUtility::GetProductionTimeText(next.produceTime));

    const int need = monument->eventMonuemntData ? monument->eventMonuemntData->need_card_count : 0;
    const bool isMax = monument->IsMaxLevel();
    // The row is tested as well as the count, because a missing row makes `need` 0 and would
    // otherwise always enable the button. This is the same condition as in CheckUpgrade.
    if (monument->eventMonuemntData && monument->GetCardCount() >= need && !isMax) {
        upgradeBtn->SetActive(true);
        upgradeDisableBtn->SetActive(false);
        return;
    }
    upgradeDisableText->SetText(Tr("str_upgrade"));
    // At the top level there is nothing to compare with: the card count gives way to the "max"
    // text, the slash and the total disappear, and the gauge is full.
    if (isMax) {
        nextTextHolderObj->SetActive(false);
        curAmountText->SetText(Tr("str_upgrade_max"));
        upgradeDisableText->SetText(Tr("str_button_landmark_lv_max"));
        slashText->SetActive(false);
        totalAmountText->SetText("");
        amountGauge->SetValue(1);
    }
    upgradeBtn->SetActive(false);
    upgradeDisableBtn->SetActive(true);
}

void PopupEventMonument::MonumentUpgrade() {
    // Checked again at the tap, so the count written below cannot fall under 0.
    if (!monument || !monument->CheckUpgrade())
        return;
    auto& cards = UserData().EventMonumentCount;
    // The price is that of the level being left, so it is read before UpgradeLevel: 7 cards with a
    // price of 5 leave 2.
    cards.Set(idx, cards.ValueOr(idx) - monument->eventMonuemntData->need_card_count);
    UserData().Save(false);
    monument->UpgradeLevel();
    ProjectUtility::CheckMonumentHistory(idx, monument->level.Get(),
                                         {this, [this] {
                                              // Redraws with the raised level; the island's own
                                              // upgrade check follows, since fewer cards are left.
                                              Init(idx, isOn);
                                              GameRoot::Instance().OutGameSystem->CheckUpgrade();
                                          }});
}

void PopupEventMonument::MonumentGet() {
    // Asks for the story of level 1, the level that building leads to. The building starts and the
    // popup closes only in the callback; no card is taken here.
    ProjectUtility::CheckMonumentHistory(idx, 1, {this, [this] {
                                                      OutGameBuildingAnimation::StartAt(idx);
                                                      Hide();
                                                  }});
}

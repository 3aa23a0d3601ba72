/*
 * Animates a level-up that hasn't been applied yet. SetData reads the old level and the card cost,
 * OnShowAfter starts the count once the popup is fully open, and Update runs it for AniTime
 * seconds before it shows the new level and restarts the value tweens. Hide passes the new level
 * to the history check, which decides when the popup really closes.
 */
#include "game/managers/screens/PopupManagerLevelUp.h"

#include "engine/base/Format.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/motion/TweenAnimation.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "game/managers/cards/ManagerCards.h"
#include "game/quests/HistoryUnlock.h"
#include "game/tables/LocalizeExtention.h"
#include "game/ui/HUDAniBase.h"
#include "game/userdata/records/ManagerData.h"

REGISTER_COMPONENT(PopupManagerLevelUp)

void PopupManagerLevelUp::SetData(int _managerIdx) {
    managerIdx = _managerIdx;
    // Holds the count back until OnShowAfter, also when the popup is used again.
    startAni = false;
    const auto row = ManagerCards::Row(managerIdx);
    if (!row)
        return;

    item->SetData(managerIdx);
    celebration->SetActive(false);
    textCardName->SetText(Tr(row->name));
    textBuffValuePrev->SetText(ManagerCards::SpeedText(managerIdx, false));
    textBuffValueNext->SetText(ManagerCards::SpeedText(managerIdx, true));
    imgBuffIcon->SetSprite(ManagerCards::BuffIcon(row->buff_idx));

    // The manager must be owned by now. The record still holds the level before the upgrade,
    // because the opener raises it only as this popup closes.
    const int level = ManagerCards::Owned(managerIdx)->ManagerLv;
    nextLevel = level - 1 < row->max_level ? level + 1 : -1;
    if (const auto upgrade = ManagerCards::UpgradeRow(managerIdx, level))
        curMax = upgrade->need_card_count;
    item->UpdateSlider(0, curMax);
}

void PopupManagerLevelUp::OnShowAfter() {
    HUDAniBase::OnShowAfter();
    deltaTime = 0;
    startAni = true;
}

void PopupManagerLevelUp::Update() {
    if (!startAni)
        return;
    if (deltaTime < AniTime) {
        // The bar runs from 0 to 1 and the number follows it: with an AniTime of 2 and a curMax of
        // 20, half a second gives 0.25 and the text 5.
        sliderLevel->SetValue(deltaTime / AniTime);
        textProgressCurLv->SetText(std::to_string(RoundToInt(sliderLevel->Value() * static_cast<float>(curMax))));
        deltaTime += Time::Delta();
        return;
    }

    // Cleared first, so the closing steps below run only once.
    startAni = false;
    ShowNewLevel();
    celebration->SetActive(true);
    for (const Ref<Node>& node : listValueTweens)
        for (const auto& component : node->Components())
            if (auto* const tween = dynamic_cast<TweenAnimation*>(component.get()))
                tween->Restart();
}

void PopupManagerLevelUp::ShowNewLevel() const {
    const int top = ManagerCards::Row(managerIdx)->max_level;
    sliderLevel->SetValue(0);
    // The top level needs no more cards, so it reads as it will in the collection.
    if (nextLevel == -1 || nextLevel >= top) {
        textProgressCurLv->SetText("MAX");
        textProgressMaxLv->SetText("");
        textLv->SetText(std::to_string(top));
        return;
    }
    textProgressCurLv->SetText("0");
    // The row of the new level holds the cards needed for the level-up after this one.
    if (const auto upgrade = ManagerCards::UpgradeRow(managerIdx, nextLevel)) {
        textProgressMaxLv->SetText(Format("/{0}", upgrade->need_card_count));
        textLv->SetText(std::to_string(nextLevel));
    }
}

void PopupManagerLevelUp::Hide() {
    ProjectUtility::CheckHistory(HistoryUnLockType::Manager, managerIdx, nextLevel,
                                 {this, [this] { HUDAniBase::Hide(); }});
}

/*
 * Mirrors a running battle on the top bar by following reactive values. Init ties the boss's hit
 * points and the battle's clock to one lifetime, which the next Init or Clear renews, so that an
 * earlier battle stops writing here. The pause button follows the battle's state apart from that,
 * from creation on.
 */
#include "game/tower/battle/HudTowerGameTop.h"

#include "engine/base/BigInt.h"
#include "engine/scene/Component.h"
#include "game/core/ConfigAsset.h"
#include "game/tables/TowerTables.h"
#include "game/tower/battle/MiniGameBoss.h"
#include "game/tower/battle/MiniGameTower.h"
#include "game/tower/battle/TowerBattle.h"
#include "game/tower/battle/TowerSkillCut.h"

#include <cmath>

REGISTER_COMPONENT(HudTowerGameTop)

using namespace Kestovan;

void HudTowerGameTop::OnCreate() {
    HUDBar::OnCreate();
    pauseBtn->OnClick.Subscribe(this, [this] { OnClickPause(); });
    if (const Ref<MiniGameTower> tower = TowerBattle()) {
        tower->State().Subscribe(this, [this](MiniGameTower::TowerState state) {
            pauseBtn->SetInteractable(state == MiniGameTower::TowerState::Playing);
        });
    }
}

void HudTowerGameTop::Init(const Ref<MiniGameBoss>& battleBoss) {
    disposable.Renew();
    boss = battleBoss;

    hpText->SetText(boss->Hp().Get().ToString());
    boss->Hp().Subscribe(disposable, [this](const BigInt& value) {
        bossHp->SetValue(value.ToFloat() / boss->MaxHp().ToFloat());
        hpText->SetText(value > 0 ? value.ToString() : "0");
    });
    bossHp->SetValue(1);

    // A mark at each threshold where the boss uses a skill, one mark for every tenth of its hit points.
    for (const Ref<Node>& arrow : atSkillArrowObj)
        arrow->SetActive(false);
    // The boss must have had its own Init by now, as its row is read straight away.
    const TowerMonsterData& row = *boss->MonsterData();
    // The whole-number division picks the mark: a condition of 70 lights arrow 7, and so does 75.
    // A skill index of 0 or less lights none.
    for (size_t i = 0; i < row.skill_idx.size(); ++i)
        if (row.skill_idx[i] > 0)
            atSkillArrowObj.at(row.condition.at(i) / 10)->SetActive(true);

    const Ref<MiniGameTower> tower = TowerBattle();
    tower->GameTimeAmount().Subscribe(disposable, [this](float amount) { SetTimer(amount); });
    SetTimer(1);
    tower->GameTime().Subscribe(disposable, [this](float seconds) { SetTimerText(seconds); });
    CloseBossSkillInfo();
}

void HudTowerGameTop::ShowBossSkillInfo(const std::string& infoStr) {
    CloseBossSkillInfo();
    bossSkillText->SetText(infoStr);
    bossSkillObj->SetActive(true);
}

void HudTowerGameTop::CloseBossSkillInfo() {
    bossSkillObj->SetActive(false);
    bossSkillText->SetText("");
}

void HudTowerGameTop::SetTimer(float f) {
    if (timer)
        timer->SetFillAmount(f);
}

void HudTowerGameTop::SetTimerText(float f) {
    // The fraction is cut off, not rounded: 10.9 shows as 10 but stays white, as the colour turns
    // only when the value itself reaches 10.
    timerText->SetText(std::to_string(static_cast<long long>(std::trunc(f))));
    const bool hurry = f <= WarningSeconds;
    timerText->color = Config::GetTextColor(hurry ? "Default_Yellow" : "Default_White");
    if (timer)
        timer->color = hurry ? Config::GetImageColor("TowerTimer_01") : Color{};
}

void HudTowerGameTop::SetHpSlider(float f) {
    bossHp->SetValue(f);
}

void HudTowerGameTop::OnClickPause() {
    const Ref<MiniGameTower> tower = TowerBattle();
    // The method is public, so it checks the state itself and does not lean on the button being
    // disabled.
    if (tower && tower->State().Get() == MiniGameTower::TowerState::Playing)
        tower->Pause();
}

void HudTowerGameTop::Clear() {
    disposable.Renew();
}

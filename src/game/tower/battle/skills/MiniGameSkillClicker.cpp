/*
 * Counts down the object's battle time and hit points, and reports through `endAction` once the
 * hit points run out. Until `Init` has set `isInit`, and whenever the battle is not playing,
 * frames and taps change nothing. A tap goes from `touchArea` to `OnClick`, which takes the
 * damage, disables the object if that broke it, then hands the tap to the battle. Time running out
 * ends nothing here.
 */
#include "game/tower/battle/skills/MiniGameSkillClicker.h"

#include "engine/base/BigInt.h"
#include "engine/base/Callback.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "game/tower/battle/MiniGameTower.h"
#include "game/tower/battle/TowerBattle.h"
#include "game/ui/widgets/ClickCallback.h"

#include <algorithm>
#include <cmath>
#include <string>

REGISTER_COMPONENT(MiniGameSkillClicker)

MiniGameSkillClicker::MiniGameSkillClicker() = default;
MiniGameSkillClicker::~MiniGameSkillClicker() = default;

void MiniGameSkillClicker::OnCreate() {
    if (touchArea)
        touchArea->OnCallback.Subscribe(this, [this](Vec2 point) { OnClick(point); });
}

bool MiniGameSkillClicker::Playing() {
    const Ref<MiniGameTower> tower = TowerBattle();
    return tower && tower->State().Get() == MiniGameTower::TowerState::Playing;
}

float MiniGameSkillClicker::BattleDeltaTime() {
    const Ref<MiniGameTower> tower = TowerBattle();
    return tower ? tower->GetDeltaTime() : 0;
}

// The hit points are stored before `SetTimerText` runs because that call is virtual:
// `MiniGameSkillClickerDrop` writes `hp` there, not the time.
void MiniGameSkillClicker::Init(const BigInt& hp_, float timer_, Callback<> endAction_) {
    maxHp = hp = hp_;
    timer = MaxTime = timer_;
    endAction = std::move(endAction_);
    SetTimerText();
    ShowTimeLeft();
    isInit = true;
}

void MiniGameSkillClicker::Update() {
    if (!isInit || !Playing() || IsBroken())
        return;
    timer -= BattleDeltaTime();
    SetTimerText();
    ShowTimeLeft();
}

void MiniGameSkillClicker::ShowTimeLeft() const {
    // The object's time left is its ring's share, as it empties towards the skill's end.
    if (timerRing)
        timerRing->SetFillAmount(MaxTime > 0 ? timer / MaxTime : 0);
}

void MiniGameSkillClicker::OnClick(Vec2 touchPosition) {
    if (!isInit || !Playing())
        return;
    TakeTapDamage();
    PassTapOn(touchPosition);
}

// Needs a battle, which both callers ensure by checking `Playing` first. Damage is not capped: 30
// hit points less 50 leave -20, which counts as broken.
void MiniGameSkillClicker::TakeTapDamage() {
    hp -= TowerBattle()->GetDamage();
    if (IsBroken())
        ClickerDisable();
}

void MiniGameSkillClicker::PassTapOn(Vec2 touchPosition) {
    if (const Ref<MiniGameTower> tower = TowerBattle())
        tower->OnClick(touchPosition);
}

void MiniGameSkillClicker::ClickerDisable() {
    SetActive(false);
    endAction.RunOnce();
}

void MiniGameSkillClicker::InvokeAction() {
    endAction.RunOnce();
}

void MiniGameSkillClicker::SetTimerText() {
    if (timerText)
        timerText->SetText(std::to_string(std::max(0, static_cast<int>(std::trunc(timer)))));
}

// Callers return first when the object is broken, so one that starts with 0 hit points never
// reaches this division.
float MiniGameSkillClicker::HpRatio() const {
    return hp.ToFloat() / maxHp.ToFloat();
}

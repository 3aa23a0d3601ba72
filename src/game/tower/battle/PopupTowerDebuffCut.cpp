/*
 * Shows a banner for a boss's debuff and applies the debuff when the banner hides, not when it
 * opens. `Init` stores the data and the callback, then starts a routine that goes through an
 * optional delay, an optional warning and the text, and ends in `Hide`. The routine moves on only
 * while the battle is `Playing`. `ForceHide` takes the same way out but drops the callback first.
 */
#include "game/tower/battle/PopupTowerDebuffCut.h"

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "game/core/GameRoot.h"
#include "game/tables/LocalizeExtention.h"
#include "game/tower/battle/HudTowerGameTop.h"
#include "game/tower/battle/MiniGameTower.h"
#include "game/tower/battle/TowerBattle.h"
#include "game/ui/UISystem.h"

#include <utility>

REGISTER_COMPONENT(PopupTowerDebuffCut)

using namespace Kestovan;

namespace {

/// The wait that lets the units' own warnings play first.
constexpr float DelaySeconds = 1;
constexpr float WarningSeconds = 0.5f;
constexpr float ShowSeconds = 1;

constexpr int IceSkill = 7;
constexpr int JailSkill = 8;

// False also when there is no battle, so the waits on it hold then too.
bool Playing() {
    const Ref<MiniGameTower> tower = TowerBattle();
    return tower && tower->State().Get() == MiniGameTower::TowerState::Playing;
}

} // namespace

void PopupTowerDebuffCut::Init(const TowerSkillData& debuff, const TowerMonsterSkillData& skill, Callback<> apply,
                               bool _allWarning, bool delay) {
    debuffData = debuff;
    skillData = skill;
    initDebuff = std::move(apply);
    allWarning = _allWarning;
    isShow = true;
    Fit();
    // A banner asked for again while it is busy keeps its earlier waits: each ends in a hide.
    StartRoutine(routines, Run(delay));
}

// Without the top bar the banner keeps its present size and place.
void PopupTowerDebuffCut::Fit() const {
    const Ref<HudTowerGameTop> hud = Screens().GetUI<HudTowerGameTop>();
    if (!hud)
        return;
    // As wide as the top bar, from the top of the screen down to its middle.
    const float width = hud->BarRect()->Size().x;
    const float canvasHeight = GameRoot::Instance().GetMainCanvasTR()->Size().y;
    const Vec2 offsetMin{-width / 2, -canvasHeight / 2};
    const Vec2 offsetMax{width / 2, 0};
    const Vec2 size = offsetMax - offsetMin;
    Node& root = GetNode();
    root.SetSize(size);
    // Turns the lower left corner into a pivot position: for a width of 1000, a canvas height of
    // 2000 and a pivot of (0.5, 0.5), the corner (-500, -1000) and size (1000, 1000) give (0,
    // -500).
    root.SetAnchoredPosition(offsetMin + size * root.Pivot());
}

Routine PopupTowerDebuffCut::Run(bool delay) {
    if (delay) {
        co_await Wait::Until(Playing);
        co_await Wait::Seconds(DelaySeconds);
        // Checked again after the timed wait, since the battle may have left `Playing` meanwhile.
        co_await Wait::Until(Playing);
    }
    if (allWarning) {
        warning->SetActive(true);
        co_await Wait::Until(Playing);
        co_await Wait::Seconds(WarningSeconds);
        co_await Wait::Until(Playing);
    } else {
        warning->SetActive(false);
    }
    ShowText();
    co_await Wait::Until(Playing);
    co_await Wait::Seconds(ShowSeconds);
    co_await Wait::Until(Playing);
    Hide();
}

void PopupTowerDebuffCut::ShowText() {
    // Other skill types show neither picture, only the text.
    jail->SetActive(skillData.type == JailSkill);
    ice->SetActive(skillData.type == IceSkill);
    const std::string text = Tr(debuffData.in_game_text);
    for (const Ref<Text>& label : cutSceneTextList)
        label->SetText(text);
    if (band)
        band->SetActive(true);
}

void PopupTowerDebuffCut::Hide() {
    UIBase::Hide();
    ice->SetActive(false);
    jail->SetActive(false);
    for (const Ref<Text>& label : cutSceneTextList)
        label->SetText("");
    if (band)
        band->SetActive(false);
    // The debuff takes effect here, after the banner has been cleared; `isShow` stays true until
    // the callback returns.
    initDebuff.RunOnce();
    isShow = false;
}

void PopupTowerDebuffCut::ForceHide() {
    routines.Renew();
    // Must be emptied before `Hide`, which would otherwise apply the debuff.
    initDebuff = {};
    Hide();
}

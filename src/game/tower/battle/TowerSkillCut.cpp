/*
 * Shows the picture that announces a boss's skill and holds the skill's start action until the
 * banner hides. `Init` picks the picture by boss index for bosses of grade 3 and by skill type for
 * the rest, then writes the casting line and fits the area under the top bar. The timed pictures
 * close through `coHide`; either way the start action runs from `Hide`.
 */
#include "game/tower/battle/TowerSkillCut.h"

#include "engine/motion/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "game/core/GameRoot.h"
#include "game/tables/LocalizeExtention.h"
#include "game/tables/TowerTables.h"
#include "game/tower/battle/HudTowerGameTop.h"
#include "game/tower/battle/MiniGameTower.h"
#include "game/tower/battle/TowerBattle.h"
#include "game/ui/UISystem.h"

#include <algorithm>
#include <utility>

REGISTER_COMPONENT(TowerSkillCut)

using namespace Kestovan;

namespace {

/// The grade of the bosses that have banners of their own.
constexpr int BossGrade = 3;
/// How long a boss skill's banner stays, once the battle plays.
constexpr float CutSeconds = 1;

// False as well when there is no tower battle, so a wait on it lasts until one is being played.
bool Playing() {
    const Ref<MiniGameTower> tower = TowerBattle();
    return tower && tower->State().Get() == MiniGameTower::TowerState::Playing;
}

} // namespace

void TowerSkillCut::Init(const TowerMonsterSkillData& skill, const TowerMonsterData& boss, Callback<> onHide) {
    bossSkill = &skill;
    bossData = &boss;
    // A banner over another drops the skill that the first announced.
    initSkill = std::move(onHide);
    isShow = true;

    if (boss.monster_grade == BossGrade) {
        const Ref<Node> cuts[] = {boss01, boss02, boss03, boss04, boss05};
        // The table maps a boss to a slot and a side: 32026 gives slot 2, so `boss03` shows with
        // `Right` set to true.
        const auto cut = std::ranges::find(BossCuts, boss.idx, &BossCut::bossIdx);
        // Its own closing state hides it.
        if (cut != std::end(BossCuts)) {
            const Ref<Node>& shown = cuts[cut->slot];
            if (const auto animator = shown->GetComponent<Animator>())
                animator->SetBool("Right", cut->right);
            shown->SetActive(true);
        }
    } else {
        const Ref<Node> cuts[] = {skill01, skill02, skill03, skill04, skill05, skill06};
        // Types count from 1, so type 4 shows `skill04`. Any other type shows no picture, yet the
        // wait below still runs and the skill still starts.
        if (skill.type >= 1 && skill.type <= 6)
            cuts[skill.type - 1]->SetActive(true);
        StartRoutine(closing, coHide());
    }

    const std::string casting = Tr(boss.skill_casting_text);
    for (const Ref<Text>& text : textList)
        text->SetText(casting);
    FitUnderTop();
}

void TowerSkillCut::FitUnderTop() const {
    const Ref<HudTowerGameTop> hud = Screens().GetUI<HudTowerGameTop>();
    const Ref<Node> root = Screens().HUDUIRootT();
    if (!hud || !root)
        return;
    const Node& top = *hud->BarRect();
    const float canvasHeight = GameRoot::Instance().GetMainCanvasTR()->Size().y;
    const float height = top.Size().y;
    const float anchorTop = root->Anchors().max.y;
    // What remains of the canvas's upper half below the bar. With a canvas 1920 high, `anchorTop`
    // 1 and a bar 200 high at y -50, c is 960 - (200 + 50) = 710.
    const float c = anchorTop < 1 ? canvasHeight / 2 - (root->LocalPosition().y + height) * anchorTop
                                  : canvasHeight / 2 - (height - top.AnchoredPosition().y);

    // From the bottom of the bar down by c, as wide as the bar.
    const float width = top.Size().x;
    const Vec2 offsetMin{-width / 2, -c};
    const Vec2 offsetMax{width / 2, 0};
    const Vec2 size = offsetMax - offsetMin;
    boundRect->SetSize(size);
    // An anchored position is that of the pivot, so the pivot's share of the size is added to the
    // lower left corner: with c 710 and a pivot y of 1, y becomes -710 + 710 = 0.
    boundRect->SetAnchoredPosition(offsetMin + size * boundRect->Pivot());
}

Routine TowerSkillCut::coHide() {
    co_await Wait::Until(Playing);
    co_await Wait::Seconds(CutSeconds);
    // The battle may have stopped during the second; this keeps the skill from starting until it
    // plays again.
    co_await Wait::Until(Playing);
    Hide();
}

void TowerSkillCut::Hide() {
    for (const Ref<Node>& cut :
         {skill01, skill02, skill03, skill04, skill05, skill06, boss01, boss02, boss03, boss04, boss05})
        cut->SetActive(false);
    // Ends the wait of a banner hidden early, which could otherwise close the next one too soon.
    closing.Renew();
    // The action is taken out before it runs, so a further `Hide`, even from inside it, finds
    // nothing to start.
    if (initSkill)
        std::exchange(initSkill, {})();
    isShow = false;
}

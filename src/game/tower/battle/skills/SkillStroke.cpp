#include "game/tower/battle/skills/SkillStroke.h"

#include "engine/assets/Assets.h"
#include "engine/base/ContentError.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "game/tower/battle/MiniGameLumpet.h"
#include "game/tower/battle/MiniGameTower.h"
#include "game/tower/battle/TowerBattle.h"
#include "game/tower/battle/skills/CounterTapSkill.h"
#include "game/tower/battle/skills/MiniGameSkillClicker.h"
#include "game/tower/battle/skills/MoveClicker.h"

REGISTER_COMPONENT(SkillStroke)

void SkillStroke::Check() const {
    CounterTapSkill::Check();
    const Ref<Node> probe = Assets::InstantiateNow(prefabObj, {});
    const bool moves = probe && probe->GetComponent<MoveClicker>();
    if (probe)
        probe->Destroy();
    if (!moves)
        throw ContentError("a travelling skill's object has no MoveClicker");
}

Ref<MiniGameLumpet> SkillStroke::AimOf(int index) const {
    if (index < static_cast<int>(targetList.size()))
        return targetList[index];
    if (!targetList.empty())
        return targetList.front();
    // A debuff aimed at a kind the team lacks threatens nobody: the objects still have somewhere to go.
    const Ref<MiniGameTower> tower = TowerBattle();
    if (tower && !tower->GetTowerLumpetList().empty())
        return tower->GetTowerLumpetList().front();
    return {};
}

void SkillStroke::Launch(int index, const Ref<MiniGameSkillClicker>& clicker) {
    const Ref<MiniGameLumpet> aim = AimOf(index);
    const Vec2 end = aim ? aim->GetNode().Position() : clicker->GetNode().Position();
    if (const Ref<MoveClicker> mover = clicker->GetNode().GetComponent<MoveClicker>())
        mover->Init(end, skillData.time);
}

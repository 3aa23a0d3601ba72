/*
 * Shows a slot's unit a second time in its skill pose: `Init` loads the figure hidden, then
 * `SkillOn` and `SkillOff` show and hide it. Loading is asynchronous, so the animation may still
 * be empty when either is called.
 */
#include "game/tower/battle/MiniGameLumpetMannequin.h"

#include "engine/assets/Assets.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "game/tables/LumpetTables.h"
#include "game/tables/Tables.h"
#include "game/ui/SpriteAnimation.h"

#include <cmath>
#include <utility>

REGISTER_COMPONENT(MiniGameLumpetMannequin)

using namespace Kestovan;

void MiniGameLumpetMannequin::Init(int idx, MiniGameLumpet::Direction direction) {
    lumpetIdx = idx;
    // The sign alone sets the facing. Taking the absolute width first lets a replay set it again:
    // -2 turned left stays -2.
    const Vec2 size = CharacterRoot->Scale();
    CharacterRoot->SetScale({std::abs(size.x) * (direction == MiniGameLumpet::Direction::Left ? -1.0f : 1.0f), size.y});

    // A replay brings a new figure, so the last one goes back first.
    Release();
    if (const auto row = Tables::GetTable<LumpetBasic>()->GetData(idx)) {
        Assets::Instantiate(row->lumpit_prefab, CharacterRoot, load, [this](const Ref<Node>& figure) {
            LoadCharactorInst = figure;
            curProductAni = figure->GetComponent<SpriteAnimation>();
            curProductAni->Play("Wait");
        });
    }
    SetActive(false);
}

void MiniGameLumpetMannequin::Release() {
    // Renewed before the release, so that a load still under way cannot bring in a figure
    // afterwards.
    load.Renew();
    Assets::Release(std::exchange(LoadCharactorInst, nullptr));
    curProductAni = nullptr;
}

void MiniGameLumpetMannequin::SkillOn() {
    SetActive(true);
    if (curProductAni)
        curProductAni->Play("Skill");
}

void MiniGameLumpetMannequin::SkillOff() {
    if (curProductAni)
        curProductAni->Play("Wait");
    SetActive(false);
}

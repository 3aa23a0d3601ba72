/*
 * Hands the skill buttons their units and pulses a button on request, finding it by its unit's
 * index and not by its place in the bar.
 */
#include "game/tower/battle/HudTowerBottom.h"

#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"
#include "game/tower/battle/MiniGameSkillBtn.h"

#include <algorithm>

REGISTER_COMPONENT(HudTowerBottom)

void HudTowerBottom::Init(const std::vector<int>& lumpetIdx) {
    // The shorter list sets the bound, so buttons beyond the units given are left as they were.
    const size_t count = std::min(lumpetIdx.size(), skillBtnArray.size());
    for (size_t i = 0; i < count; ++i)
        skillBtnArray[i]->Init(lumpetIdx[i]);
}

void HudTowerBottom::SetScale(int idx) {
    const auto button = std::ranges::find(skillBtnArray, idx, &MiniGameSkillBtn::Idx);
    if (button == skillBtnArray.end())
        return;
    // Swells and settles once.
    const Ref<Node> node = &(*button)->GetNode();
    Tween::Start(this).Append(Tweens::Scale(node, {1.2f, 1.2f}, 0.5f)).Loops(2, Tween::Loop::Yoyo);
}

#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Fields.h"
#include "game/tower/battle/MiniGameSkillBtn.h"
#include "game/ui/UIBase.h"
#include "game/ui/hud/HUDBar.h"

#include <array>
#include <vector>

/// A bar of the four units' skill buttons under the battle.
class HudTowerBottom : public HUDBar {
public:
    static constexpr Kestovan::UIPathAttribute UIPath{"UI/Page/HUDTowerBottom"};

    void Init(const std::vector<int>& lumpetIdx);
    /// Pulses the button of that unit.
    void SetScale(int idx);

private:
    std::vector<Ref<MiniGameSkillBtn>> skillBtnArray;
    TEMPLATE_FIELDS(skillBtnArray)
};

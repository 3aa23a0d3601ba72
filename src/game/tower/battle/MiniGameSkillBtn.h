#pragma once

#include "engine/base/Lifetime.h"
#include "engine/base/Ref.h"
#include "engine/draw/Image.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

/// One unit's tower skill icon, dimmed while the skill charges.
class MiniGameSkillBtn : public Component {
public:
    void Init(int idx);
    int Idx() const { return idx; }

private:
    Ref<Image> img;
    /// Filled over the icon: full for a fresh skill, empty once it is ready.
    Ref<Image> dim;
    int idx = 0;
    Lifetime dispose;
    TEMPLATE_FIELDS(img, dim)
};

#pragma once

#include "engine/base/Ref.h"
#include "engine/draw/Image.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "game/core/Config.h"

/// The badge of a Lumpet's battle type.
class LumpetRpsIcon : public Component {
public:
    void Init(Config::Rps rpsType) const;

private:
    Ref<Image> icon;
    Ref<Image> bg;
    TEMPLATE_FIELDS(icon, bg)
};

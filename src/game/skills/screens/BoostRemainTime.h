#pragma once

#include "engine/base/Ref.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

class Image;
class Text;

/// Shows what is left of the boost, wherever a screen places it.
class BoostRemainTime : public Component {
public:
    void UpdateTime(int time) const;

private:
    void OnCreate() override;

    Ref<Text> remainText;
    OptionalRef<Image> FillAmount;
    TEMPLATE_FIELDS(remainText, FillAmount)
};

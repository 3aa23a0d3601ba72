#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/draw/Image.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

/// A manager's portrait in the colours of its grade: `<Use template="UI/Managers/ItemCard"/>`.
class ItemCard : public Component {
public:
    /// For an index that is no manager, the caller sets the picture.
    virtual void SetData(int idx);

    Ref<Image> Icon;

private:
    /// The portrait's size in the template, once something else has shrunk it.
    std::optional<Vec2> originIconSize;

    Ref<Image> Bg;
    OptionalRef<Image> Frame;
    TEMPLATE_FIELDS(Icon, Bg, Frame)
};

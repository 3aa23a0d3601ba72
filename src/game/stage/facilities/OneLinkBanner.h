#pragma once

#include "engine/base/Ref.h"
#include "engine/draw/Image.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"
#include "game/services/OneLinkData.h"

/// The poster on the exit's wall: it shows our other games in turn, and a gem while one of them still pays.
class OneLinkBanner : public Component {
public:
    /// Shows it, if the feature is open.
    void Init();

private:
    Routine ChangeOnelinkImage() const;
    Routine CheckOneLinkMana() const;

    Ref<Image> picture;
    Ref<Node> oneLinkMana;
    TEMPLATE_FIELDS(picture, oneLinkMana)

    std::vector<OneLinkData> _oneLinkData;
};

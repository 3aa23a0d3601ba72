#pragma once

#include "engine/base/Ref.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Routine.h"

/// The building site that raises a monument, and then clears itself away.
class OutGameBuildingAnimation : public Component {
public:
    /// Puts a site on that monument's place.
    static void StartAt(int monumentIdx);

    /// Builds the monument, if it is still waiting to be built.
    void InitMonument() const;

    int monumentIdx = 0;

private:
    void OnStart() override;

    Routine coDestroy();
    void CommentOnMonument() const;

    Ref<SpriteRenderer> rend;
    TEMPLATE_FIELDS(rend)
};

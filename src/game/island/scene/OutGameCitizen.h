#pragma once

#include "engine/assets/Sprite.h"
#include "engine/base/Callback.h"
#include "engine/base/Ref.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

class InGamePath;

/// An islander who strolls up the road as far as it is open, and back.
class OutGameCitizen : public Component {
public:
    /// `_endAction` runs once it is back at the start.
    void Init(const Ref<InGamePath>& _mainPath, int endIdx, Callback<> _endAction);
    void UpdateEndIdx(int endIdx) { lastPoint = endIdx; }

private:
    void Update() override;

    /// Its place on the path: 0 to 1 on the way out, and on to 2 on the way back.
    float deltaTime = 0;
    Ref<InGamePath> mainPath;
    /// The vertex at which it turns.
    int lastPoint = 0;
    Callback<> endAction;
    bool returnPath = false;
    bool end = false;

    Ref<SpriteRenderer> figure;
    /// It takes one of these for each walk.
    std::vector<Sprite> looks;
    TEMPLATE_FIELDS(figure, looks)
};

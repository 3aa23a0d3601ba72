#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

class InGameFacilityAddUI;
class SpriteRenderer;

/// The building site of the next floor, which carries the build panel.
class InGameFacilityEmpty : public Component {
public:
    InGameFacilityEmpty();

    /// Loads the panel, unless there is one.
    void Init();
    /// After a move to the next floor.
    void UpdatePos(bool init = false);
    void NextFacility() const;
    void UpdateUI() const;
    /// Shows or hides the panel, now or when it has loaded.
    void UIActive(bool value);
    /// The panel says all there is to say, so its info button has nothing to open.
    void OnClickFacility() {}

    /// The build button and the panel; the panel's anchor until it has loaded.
    Ref<Node> GetAddUIBtnTrans() const;
    Ref<Node> GetAddUITrans() const;
    Vec2 GetAddUIWorldPos() const { return GetAddUIBtnTrans()->Position(); }

private:
    void OnDestroy() override;

    Ref<Node> BtnTrans;
    /// A picture of the facility to come.
    Ref<SpriteRenderer> spriteRenderer;

    Ref<InGameFacilityAddUI> addUI;
    bool active = true;
    bool panelRequested = false;
};

#pragma once

#include "engine/scene/Fields.h"
#include "game/ui/UIBase.h"

/// A full-screen popup, which moves some HUD bars away and lifts others above itself while it is open.
class HUDAniBase : public Kestovan::UIBase {
public:
    void Show() override;
    void Hide() override;

private:
    /// How the bars stood when it was last shown over another popup.
    bool originAniEnalbe = true;
    bool originTopEnalbe = false;

    /// The bars that are moved, and those that are lifted.
    HUDType anitype = HUDType::None;
    HUDType toptype = HUDType::None;
    /// False moves the `anitype` bars away.
    bool showUIAni = false;
    TEMPLATE_FIELDS(anitype, toptype, showUIAni)
};

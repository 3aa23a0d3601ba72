#pragma once

#include "engine/draw/Image.h"
#include "engine/scene/Fields.h"
#include "game/ui/HUDAniBase.h"

/// A popup that appears over a blurred stage once the camera has finished the move that its opener starts.
class FullScreenUI : public HUDAniBase {
public:
    void Show() override;
    void Hide() override;
    virtual void OnCameraMoveEnd();

protected:
    void OnCreate() override;

    /// Set before hiding, it leaves the camera where it has been sent.
    bool focusOutNoWhenHide = false;

private:
    OptionalRef<Image> BGImg;
    TEMPLATE_FIELDS(BGImg)
};

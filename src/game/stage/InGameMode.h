#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

class Camera;
class PanAndZoom;

class IInGameMode {
public:
    virtual void Load() = 0;
    virtual void UnLoad() = 0;
    virtual void SetCameraBoundMinY(float value) = 0;

protected:
    ~IInGameMode() = default;
};

/// The root of a stage's scene. When it is created it becomes `InGameSystem::CurInGame` and loads itself.
class InGameMode : public Component, public IInGameMode {
public:
    InGameMode();

    void SetCameraBoundMinY(float value) override;
    void Load() override;
    /// Also stops being the current mode.
    void UnLoad() override;

    const Ref<PanAndZoom>& IngameCamera() const { return ingameCamera; }
    Ref<Camera> MainCamera() const;

    Ref<PanAndZoom> ingameCamera;

protected:
    void OnCreate() override;
    virtual void LoadUI() {}
    virtual void UnLoadUI();
};

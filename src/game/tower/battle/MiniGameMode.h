#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "game/stage/InGameMode.h"

class PanAndZoom;

/// The root of a mini-game's template. When it is created it becomes the current mini-game and loads itself. It keeps
/// a clock of its own: frame time times `TimeScale`, which the mode sets to 0 to hold everything that runs on it.
class MiniGameMode : public Component, public IInGameMode {
public:
    void SetCameraBoundMinY(float value) override;
    /// Runs once, when the mode is created.
    void Load() override {}
    /// Unloads every screen.
    void UnLoad() override;

    float TimeScale() const { return timeScale; }
    void SetTimeScale(float value) { timeScale = value; }
    /// This frame's time on the mode's clock.
    float GetDeltaTime() const;

    const Ref<PanAndZoom>& GameCamera() const { return gameCamera; }

protected:
    void OnCreate() override;

    /// The main camera's controller; the mode's `Load` finds it.
    Ref<PanAndZoom> gameCamera;
    float timeScale = 0;
};

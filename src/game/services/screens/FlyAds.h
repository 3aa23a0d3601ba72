#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Lifetime.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Routine.h"
#include "engine/widgets/Button.h"

/// The advert that flies across the top of the stage, in legs between points near the screen's corners. A tap opens
/// its offer.
class FlyAds : public Component {
public:
    /// Starts a flight at the end of the frame.
    void Show();
    /// The long leg, across the screen.
    void StartMove();
    /// A last leg, enlarged, down to the bottom corner.
    void MiddleMove();
    /// Ends the flight and restarts the cool time.
    void Close();
    void ForceClose() { Close(); }
    void Pause(bool value) { IsStop = value; }
    void OnClick();

    /// The flight stands still.
    bool IsStop = false;

private:
    void OnCreate() override;
    Routine TakeOff();
    void Fly(Vec2 target, float seconds, Callback<> onArrived);
    Routine Leg(Vec2 target, float seconds, Callback<> onArrived);

    float MiddleMovetime = 0;
    /// On the screen: where it appears, and where each leg ends.
    Vec2 Instatantiatevec;
    Vec2 anchoredPositionStartvec;
    Vec2 anchoredPositionMiddlevec;
    Vec2 anchoredPositionEndvec;
    /// Owns the take-off or the leg under way.
    Lifetime flight;

    Ref<Button> ClickBtn;
    float StartMovtime = 0;
    float EndMovetime = 0;
    /// From the top left corner (twice), the top right and the bottom right.
    Vec2 InitMoveOffset;
    Vec2 StartMoveOffset;
    Vec2 MiddleMoveOffset;
    Vec2 EndMoveOffset;
    TEMPLATE_FIELDS(ClickBtn, StartMovtime, EndMovetime, InitMoveOffset, StartMoveOffset, MiddleMoveOffset,
                    EndMoveOffset)
};

#pragma once

// The player's hold on the camera. A drag moves the world with the finger and lets it glide on, a short tap clicks the
// `ClickCallback` under it, the wheel rolls up and down, and the view stays inside the bounds. Scripted moves take over
// from the player: following comes first, then focusing, then the glide. Sizes and bounds are world units; distances of
// a tap are screen pixels.

#include "engine/assets/Sprite.h"
#include "engine/base/Callback.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/draw/Camera.h"
#include "engine/reactive/Signal.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"

struct Touch;

/// Moves the camera on its node.
class PanAndZoom : public Component {
public:
    enum class FollowType { All, OnlyY };

    /// Glides to that point and size in `focusMoveDuration`. Set `OnFoucusEnd` right after.
    void FocusPosition(Vec2 worldPos, float size);
    /// Jumps there; a move that is under way goes on.
    void FocusPositionImmediately(Vec2 worldPos, float size);
    /// Zooms back out in place.
    void FocusOut();
    /// Stays over the node, bounds or not, until `EndFollow` or a focus.
    void FollowCameraPos(const Ref<Node>& worldTrans, float size, FollowType type = FollowType::All);
    void EndFollow() { follow = false; }
    bool IsFocusing() const { return focusing; }
    bool IsFollowing() const { return follow; }

    /// A picture of the world as it is seen now.
    Sprite TakeScreenShot(bool blur) const;

    /// Runs once, when the focus ends. One that is set while it runs is dropped with it.
    Callback<> OnFoucusEnd;
    /// Each step of a drag, in pixels, and of the glide after it, in units.
    Signal<Vec2> onSwipe;

    Ref<Camera> cam;
    /// The widest size that the bounds allow; known from the start hook on.
    float zoomOutSize = 15;
    float focusMoveDuration = 2;
    /// Drags are honoured.
    bool AllowMove = true;
    /// Drags move the camera, and the bounds apply.
    bool controlCamera = true;
    /// Presses start a drag wherever and whenever they come, and nothing is clicked.
    bool ignoreUI = false;
    bool useBounds = false;
    float boundMinX = -150;
    float boundMaxX = 150;
    float boundMinY = -150;
    float boundMaxY = 150;

private:
    void OnStart() override;
    void Update() override;
    void LateUpdate() override;

    void ReadFinger(const Touch& touch);
    void Press(Vec2 screen);
    void Drag(Vec2 delta);
    void Lift(Vec2 screen);
    void Release();
    void DampGlide();
    void Roll();
    void Shift(Vec2 pixels);

    void BeginZoom(float size);
    float MoveProgress() const;
    void StepFollow();
    void StepFocus();
    void EndFocus();
    void StepGlide();
    void LimitSize() const;
    void KeepInBounds() const;

    bool isTouching = false;
    bool multiTouch = false;
    Vec2 touch0StartPosition;
    double touch0StartTime = 0;

    /// The glide is on.
    bool moving = false;
    /// The world's, as the camera sees it: the camera goes the other way.
    Vec2 cameraScrollVelocity;
    double timeRealDragStop = 0;
    Vec2 camVelocity;
    Vec2 posLastFrame;
    /// Pixels that the wheel has asked for and the world has yet to travel.
    float wheelTravel = 0;

    bool focusing = false;
    bool follow = false;
    Ref<Node> followTrans;
    FollowType followType = FollowType::All;
    Vec2 focusTargetPos;
    Vec2 focusOriginPos;
    float focusSize = 15;
    float focusOriginCameraSize = 0;
    float focusDeltaTime = 0;

    float maxDistanceForTap = 60;
    float maxDurationForTap = 0.4f;
    TEMPLATE_FIELDS(cam, focusMoveDuration, AllowMove, controlCamera, ignoreUI, useBounds, boundMinX, boundMaxX,
                    boundMinY, boundMaxY, maxDistanceForTap, maxDurationForTap)
};

/*
 * Turns touches, the wheel and scripted moves into camera motion. `Update` reads the input, drags
 * or rolls the camera at once and brakes the glide. `LateUpdate` then makes the follow, focus or
 * glide step, clamps the view where bounds apply and measures the camera's velocity, which the
 * next `Release` turns into a glide. The flags `follow`, `focusing`, `moving` and `isTouching`
 * settle who has hold of the camera.
 */
#include "game/ui/PanAndZoom.h"

#include "engine/assets/Sprite.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Graphic.h"
#include "engine/input/Box.h"
#include "engine/input/Input.h"
#include "engine/motion/Ease.h"
#include "engine/scene/Component.h"
#include "engine/scene/Time.h"
#include "game/skills/Dust.h"
#include "game/ui/widgets/ClickCallback.h"

#include <array>

REGISTER_COMPONENT(PanAndZoom)

namespace {

/// The share of the drag's last speed that the glide starts with.
constexpr float GlideShare = 0.5f;
/// Units a second squared, reached half a second after the release.
constexpr float FullDeceleration = 300;
constexpr float DecelerationRampRate = 2;
/// From this speed on the braking is at its hardest.
constexpr float FastGlide = 60;
constexpr float WheelPixelsPerNotch = 220;
/// The share of the wheel's remaining travel that is made each second.
constexpr float WheelRate = 16;
/// Keeps the view strictly smaller than the bounds, so that there is always a place to clamp it to.
constexpr float SizeMargin = 0.001f;

struct CurveKey {
    float time;
    float value;
    float slope;
};

constexpr std::array<CurveKey, 3> AutoScrollDampCurve{{{0, 1, 0}, {0.7f, 0.9f, -0.5f}, {1, 0.01f, -0.85f}}};

/// The strength of the braking, from a fast glide (0) to a standstill (1): a Hermite spline through the keys.
float Damping(float slowness) {
    // Expects 0 to 1. At the keys the result is the key's own value, 0.9 at 0.7; at 0.35, `t` is
    // 0.5 and the result about 0.99, so braking stays strong until the glide is nearly over.
    const size_t first = slowness < AutoScrollDampCurve[1].time ? 0 : 1;
    const CurveKey& from = AutoScrollDampCurve[first];
    const CurveKey& to = AutoScrollDampCurve[first + 1];
    const float span = to.time - from.time;
    const float t = (slowness - from.time) / span;
    const float rest = 1 - t;
    // The slopes are per unit of slowness, so `span` converts them to the segment's own 0 to 1.
    return (1 + 2 * t) * rest * rest * from.value + t * rest * rest * span * from.slope +
           t * t * (3 - 2 * t) * to.value - t * t * rest * span * to.slope;
}

bool PressDust(Vec2 screen) {
    // A true result means that the dust has used up the press, which then starts no drag.
    const Ref<Box> box = Input::BoxUnder(screen);
    const Ref<Dust> dust = box ? box->GetComponent<Dust>() : nullptr;
    if (dust)
        dust->Pressd();
    return static_cast<bool>(dust);
}

void Tap(Vec2 screen) {
    const Ref<Box> box = Input::BoxUnder(screen);
    if (const Ref<ClickCallback> target = box ? box->GetComponent<ClickCallback>() : nullptr)
        target->Click(box->tag, screen);
}

} // namespace

void PanAndZoom::OnStart() {
    // Limited first, so that the size remembered for `FocusOut` is one that fits the bounds.
    LimitSize();
    zoomOutSize = cam->size;
    // Without this the first measured velocity would be a leap from the origin.
    posLastFrame = cam->Position();
}

void PanAndZoom::Update() {
    const std::span<const Touch> touches = Input::Touches();
    if (touches.size() == 1) {
        ReadFinger(touches.front());
    } else if (touches.size() > 1) {
        // Several fingers drum on the world: each one that lifts is a tap, and nothing drags.
        multiTouch = true;
        for (const Touch& touch : touches)
            if (touch.phase == Touch::Phase::Ended)
                Tap(touch.position);
    }
    DampGlide();
    Roll();
}

void PanAndZoom::ReadFinger(const Touch& touch) {
    switch (touch.phase) {
    case Touch::Phase::Began: return Press(touch.position);
    case Touch::Phase::Moved: return Drag(touch.delta);
    case Touch::Phase::Ended: return Lift(touch.position);
    case Touch::Phase::Cancelled: return Release();
    case Touch::Phase::Stationary: return;
    }
}

void PanAndZoom::Press(Vec2 screen) {
    multiTouch = false;
    // The order matters: dust is pressed only if no focus is running and the interface is not in
    // the way, and with `ignoreUI` it is not pressed at all.
    isTouching = ignoreUI || !(focusing || Input::IsOverInterface(screen) || PressDust(screen));
    if (!isTouching)
        return;
    touch0StartPosition = screen;
    touch0StartTime = Time::Game();
    moving = false;
}

void PanAndZoom::Drag(Vec2 delta) {
    if (!isTouching || !AllowMove || delta == Vec2{})
        return;
    Shift(delta);
}

void PanAndZoom::Roll() {
    wheelTravel -= Input::WheelOverWorld() * WheelPixelsPerNotch;
    // Travel left over while something else holds the camera is dropped, so it does not break out
    // later. A remainder under one pixel ends the roll.
    if (!AllowMove || focusing || follow || isTouching || std::abs(wheelTravel) < 1) {
        wheelTravel = 0;
        return;
    }
    // At 60 frames a second the share is 16 / 60, so of 220 pixels the first step makes about 59
    // and leaves 161. The clamp keeps a long frame from overshooting.
    const float step = wheelTravel * Clamp01(WheelRate * Time::UnscaledDelta());
    wheelTravel -= step;
    Shift({0, step});
}

void PanAndZoom::Shift(Vec2 pixels) {
    // A drag or a wheel step ends a glide that is still running.
    moving = false;
    onSwipe.Emit(pixels);
    // Subtracting the converted origin leaves only the distance in world units. The camera moves
    // against it, so the world goes with the finger.
    if (controlCamera)
        cam->SetPosition(cam->Position() - (cam->ScreenToWorld(pixels) - cam->ScreenToWorld({})));
}

void PanAndZoom::Lift(Vec2 screen) {
    // A tap must be both short and near its start: by default at most 0.4 seconds and 60 pixels.
    const bool isShort = Time::Game() - touch0StartTime <= maxDurationForTap &&
                         (screen - touch0StartPosition).Length() <= maxDistanceForTap;
    if (multiTouch || (isTouching && isShort && !ignoreUI && !focusing))
        Tap(screen);
    Release();
}

void PanAndZoom::Release() {
    multiTouch = false;
    // A finger whose press was not accepted starts no glide when it lifts.
    if (!std::exchange(isTouching, false))
        return;
    timeRealDragStop = Time::Real();
    moving = true;
    // `camVelocity` is the camera's, hence the minus: a camera that moved left at 40 units a
    // second lets the world glide right at 20.
    cameraScrollVelocity = camVelocity * -GlideShare;
}

void PanAndZoom::DampGlide() {
    const float speed = cameraScrollVelocity.Length();
    if (speed == 0) {
        moving = false;
        return;
    }
    const float ramp = Clamp01(DecelerationRampRate * static_cast<float>(Time::Real() - timeRealDragStop));
    // At 60 units a second, half a second after the release, a frame of 1/60 second takes off 5.
    const float loss = ramp * Damping(Clamp01(1 - speed / FastGlide)) * FullDeceleration * Time::Delta();
    // Stopping at exactly zero keeps the braking from turning the glide round, and lets the next
    // call switch `moving` off.
    cameraScrollVelocity = loss >= speed ? Vec2{} : cameraScrollVelocity - cameraScrollVelocity.Normalized() * loss;
}

void PanAndZoom::LateUpdate() {
    if (follow) {
        StepFollow();
    } else if (focusing && focusDeltaTime >= focusMoveDuration) {
        // The end gets a frame of its own, after the last focus step has been shown.
        EndFocus();
    } else {
        if (focusing)
            StepFocus();
        else if (moving)
            StepGlide();
        KeepInBounds();
    }

    const Vec2 position = cam->Position();
    // Measured after the clamping, so a drag that pushes against a bound leaves no speed to glide
    // with. A frame without time counts as standing still.
    camVelocity = Time::Delta() > 0 ? (position - posLastFrame) / Time::Delta() : Vec2{};
    posLastFrame = position;
}

void PanAndZoom::FocusPosition(Vec2 worldPos, float size) {
    BeginZoom(size);
    focusing = true;
    follow = false;
    focusTargetPos = worldPos;
    focusOriginPos = cam->Position();
}

void PanAndZoom::FocusPositionImmediately(Vec2 worldPos, float size) {
    cam->size = size;
    cam->SetPosition(worldPos);
}

void PanAndZoom::FocusOut() {
    // Start and target are the same point, so only the size changes; it is still a focus, which
    // ends following and runs `OnFoucusEnd`.
    FocusPosition(cam->Position(), zoomOutSize);
}

void PanAndZoom::FollowCameraPos(const Ref<Node>& worldTrans, float size, FollowType type) {
    BeginZoom(size);
    focusing = false;
    follow = true;
    followTrans = worldTrans;
    followType = type;
}

Sprite PanAndZoom::TakeScreenShot(bool blur) const {
    return cam->Snapshot(blur);
}

void PanAndZoom::BeginZoom(float size) {
    moving = false;
    focusDeltaTime = 0;
    focusSize = size;
    focusOriginCameraSize = cam->size;
}

float PanAndZoom::MoveProgress() const {
    // Shared by following and focusing. Half the time already brings 1 - 0.5^4, about 0.94 of the
    // way. Both users turn elsewhere once the duration is reached, so a duration of zero is not
    // divided by.
    return Eased(Ease::OutQuart, Clamp01(focusDeltaTime / focusMoveDuration));
}

void PanAndZoom::StepFollow() {
    // With the node gone the camera stays put, while the zoom still runs to its end.
    if (followTrans) {
        const Vec2 target = followTrans->Position();
        cam->SetPosition({followType == FollowType::OnlyY ? 0 : target.x, target.y});
    }
    if (focusDeltaTime >= focusMoveDuration) {
        cam->size = focusSize;
        return;
    }
    cam->size = Lerp(focusOriginCameraSize, focusSize, MoveProgress());
    focusDeltaTime += Time::Delta();
}

void PanAndZoom::StepFocus() {
    moving = false;
    cam->SetPosition(Lerp(focusOriginPos, focusTargetPos, MoveProgress()));
    cam->size = Lerp(focusOriginCameraSize, focusSize, MoveProgress());
    focusDeltaTime += Time::Delta();
}

void PanAndZoom::EndFocus() {
    // Cleared before the callback, so a focus begun inside it goes on.
    focusing = false;
    cam->size = focusSize;
    OnFoucusEnd.RunOnce();
    OnFoucusEnd = nullptr;
}

void PanAndZoom::StepGlide() {
    const Vec2 step = cameraScrollVelocity * Time::Delta();
    // The velocity is the world's, so the camera steps against it.
    cam->SetPosition(cam->Position() - step);
    onSwipe.Emit(step);
}

void PanAndZoom::LimitSize() const {
    const float byHeight = (boundMaxY - boundMinY) / 2 - SizeMargin;
    // `size` is half the view's height, so the width is converted by the screen's shape. With
    // bounds of 300 by 300 and a screen twice as wide as high, the limit is just under 75.
    const float byWidth = (boundMaxX - boundMinX) * ScreenSize.y / (2 * ScreenSize.x) - SizeMargin;
    cam->size = std::min({cam->size, byHeight, byWidth});
}

void PanAndZoom::KeepInBounds() const {
    if (!controlCamera || !useBounds)
        return;
    LimitSize();
    const Vec2 half = cam->View().Size() / 2;
    const Vec2 position = cam->Position();
    // With bounds from -150 to 150 and a half width of 40, x is held between -110 and 110.
    const Vec2 inside{std::max(boundMinX + half.x, std::min(position.x, boundMaxX - half.x)),
                      std::max(boundMinY + half.y, std::min(position.y, boundMaxY - half.y))};
    if (inside != position)
        cam->SetPosition(inside);
}

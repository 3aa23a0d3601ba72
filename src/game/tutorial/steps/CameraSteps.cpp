// The steps that move the camera.

#include "engine/base/EnumNames.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/draw/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Time.h"
#include "game/stage/InGameTycoon.h"
#include "game/stage/walkers/InGameLumpet.h"
#include "game/tutorial/TutorialEntity.h"
#include "game/tutorial/TutorialSystem.h"
#include "game/ui/PanAndZoom.h"

// Moves the camera for a lesson, either once to a point or along with a walker. The stage and
// island steps differ in where they get the camera and in whether they zoom in; CameraStep::Move
// does the rest and ends the step at once or when the camera reports its arrival. The follow step
// holds the camera from StartEntity until StopFollowing, which is reached from the walker's end,
// its state or a time limit.
ENUM_NAMES(PanAndZoom::FollowType, All, OnlyY)
ENUM_NAMES(InGameLumpet::State, Idle, Run, EndRun, Wait, EnterSlot, OutSlot, WaitFacility, WaitQueue, GotoWait)

namespace {

// A larger size shows more. With a zoomOutSize of 12, zooming out gives 14.4 and zooming in gives
// 10.
constexpr float ZoomFactor = 1.2f;
/// A followed Lumpet is watched this much longer once it has arrived.
constexpr float LingerSeconds = 0.5f;

/// Moves in on the target. Without one it zooms in place: out, or with `basicZoom` to the usual size.
class CameraStep : public TutorialAimedStep {
protected:
    void Move(const Ref<PanAndZoom>& camera, bool zoomsIn) {
        const bool isAimed = id != TutorialIdent::None;
        const Ref<Node> target = FindTarget();
        // A step that cannot move still has to report Done, or it would stay open with nothing
        // left to end it.
        if (!camera || (isAimed && !target && !TutorialSystem::IsDynamaicTarget(id)))
            return Done();

        // These values serve a step without an id: the camera stays in place and only the size
        // changes. An aimed step replaces both, so basicZoom has no effect on it.
        Vec2 point = camera->cam->Position();
        float size = basicZoom ? camera->zoomOutSize : camera->zoomOutSize * ZoomFactor;
        if (isAimed) {
            point = target ? target->Position() : Vec2{};
            size = zoomsIn ? camera->zoomOutSize / ZoomFactor : camera->zoomOutSize;
        }
        if (Immediately) {
            camera->FocusPositionImmediately(point, size);
            return Done();
        }
        camera->FocusPosition(point, size);
        // The step stays open until the camera calls back. The immediate move above sets no
        // callback and therefore calls Done itself.
        camera->OnFoucusEnd = WhenDone();
    }

private:
    bool basicZoom = false;
    bool Immediately = false;
    TEMPLATE_FIELDS(basicZoom, Immediately)
};

class TutorialEntityInGameCamera : public CameraStep {
    void StartEntity() override {
        TutorialEntity::StartEntity();
        const auto stage = InGameTycoon::Current();
        // Without a stage the camera is null, which Move answers with Done. noZoom counts only for
        // an aimed step, which then gets the plain zoomOutSize.
        Move(stage ? stage->IngameCamera() : nullptr, !noZoom);
    }

    bool noZoom = false;
    TEMPLATE_FIELDS(noZoom)
};

class TutorialEntityOutGameCamera : public CameraStep {
    void StartEntity() override {
        TutorialEntity::StartEntity();
        Move(Camera::Main() ? Camera::Main()->GetComponent<PanAndZoom>() : nullptr, true);
    }
};

/// Follows the first walker until it is in `waitState` or, with `End`, leaves the stage; at most for `waitTime`.
class TutorialEntityFollowProduct : public TutorialEntity {
    void StartEntity() override {
        TutorialEntity::StartEntity();
        const auto stage = InGameTycoon::Current();
        followProduct = stage ? stage->GetActiveProduct(0) : nullptr;
        if (!followProduct)
            return Done();
        // With End the walker's own event stops the step; without it, Update watches the walker's
        // state.
        if (End)
            followProduct->OnEnd += {this, [this] { StopFollowing(); }};
        camera = stage->IngameCamera();
        camera->FollowCameraPos(followProduct->CharacterRoot, zoomSize, followType);
    }

    void Update() override {
        if (!End && followProduct && followProduct->CurState() == waitState) {
            // Setting End also shuts this test, so the delayed stop is scheduled once even if the
            // walker stays in waitState for many frames.
            End = true;
            After(LingerSeconds, [this] { StopFollowing(); });
        }
        diffTime += Time::Delta();
        // Zero or less, as in the default of -1, means no time limit.
        if (waitTime > 0 && diffTime > waitTime)
            StopFollowing();
    }

    void StopFollowing() {
        // No camera has been taken if StartEntity found no walker.
        if (camera)
            camera->EndFollow();
        Done();
    }

    float zoomSize = 15;
    // Set by the template to wait for the walker's end, and set by Update once waitState has been
    // reached.
    bool End = false;
    float waitTime = -1;
    InGameLumpet::State waitState = InGameLumpet::State::Idle;
    PanAndZoom::FollowType followType = PanAndZoom::FollowType::All;
    TEMPLATE_FIELDS(zoomSize, End, waitTime, waitState, followType)

    Ref<InGameLumpet> followProduct;
    Ref<PanAndZoom> camera;
    float diffTime = 0;
};

REGISTER_COMPONENT(TutorialEntityInGameCamera)
REGISTER_COMPONENT(TutorialEntityOutGameCamera)
REGISTER_COMPONENT(TutorialEntityFollowProduct)

} // namespace

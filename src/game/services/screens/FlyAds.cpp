/*
 * Moves a tappable advert over the stage in timed legs. Show places it and starts TakeOff, which
 * flies it to the start point; StartMove then takes it to the middle point, and arriving there
 * closes it. Each leg is a routine owned by the flight lifetime, so renewing that lifetime cancels
 * whatever movement came before.
 */
#include "game/services/screens/FlyAds.h"

#include "engine/base/Callback.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/draw/Graphic.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Time.h"
#include "game/core/GameRoot.h"
#include "game/services/FlyADSystem.h"
#include "game/services/screens/PopupAdsCurrency.h"
#include "game/stage/StageValues.h"
#include "game/tables/Tables.h"
#include "game/ui/UISystem.h"

REGISTER_COMPONENT(FlyAds)

namespace {

constexpr float LastLegScale = 2.4f;

} // namespace

void FlyAds::OnCreate() {
    MiddleMovetime = static_cast<float>(DefineValue("adfly_flying_time"));
    ClickBtn->OnClick.Subscribe(this, [this] { OnClick(); });

    // The vertical axis points up. On a 1080 by 1920 screen with zero offsets, the first two
    // points are (0, 1920), the middle one is (1080, 1920) and the end one is (1080, 0).
    const Vec2 topLeft{0, ScreenSize.y};
    Instatantiatevec = topLeft + InitMoveOffset;
    anchoredPositionStartvec = topLeft + StartMoveOffset;
    anchoredPositionMiddlevec = ScreenSize + MiddleMoveOffset;
    anchoredPositionEndvec = Vec2{ScreenSize.x, 0} + EndMoveOffset;
    SetPosition(Instatantiatevec);
}

void FlyAds::Show() {
    // An offer that a scene change took away has never let go.
    IsStop = false;
    SetPosition(Instatantiatevec);
    flight.Renew();
    ::StartRoutine(flight, TakeOff());
}

Routine FlyAds::TakeOff() {
    co_await Wait::EndOfFrame();
    SetPosition(Instatantiatevec);
    SetActive(true);
    Fly(anchoredPositionStartvec, StartMovtime, [this] { StartMove(); });
}

void FlyAds::StartMove() {
    Fly(anchoredPositionMiddlevec, MiddleMovetime, [this] { Close(); });
}

void FlyAds::MiddleMove() {
    GetNode().SetScale(LastLegScale);
    Fly(anchoredPositionEndvec, EndMovetime, [this] { Close(); });
}

void FlyAds::Fly(Vec2 target, float seconds, Callback<> onArrived) {
    flight.Renew();
    StartRoutine(flight, Leg(target, seconds, std::move(onArrived)));
}

Routine FlyAds::Leg(Vec2 target, float seconds, Callback<> onArrived) {
    // Each leg begins from the actual position, so legs join without a jump.
    const Vec2 start = Position();
    // A flyer that is held stays, even where its leg would end: its offer may be open.
    for (float timer = 0;;) {
        // The hold is tested before the end of the leg, so onArrived cannot close a flyer whose
        // offer is open.
        co_await Wait::Until([this] { return !IsStop; });
        if (timer >= seconds)
            break;
        timer += Time::Delta();
        // With a leg of 2 seconds and frames of 0.5, the flyer covers 25, 50, 75 and then 100
        // percent. The cap stops a long last frame from overshooting, and a leg of zero seconds
        // ends above before the division.
        SetPosition(start + (target - start) * std::min(timer / seconds, 1.0f));
        co_await Wait::NextFrame();
    }
    onArrived();
}

void FlyAds::Close() {
    flight.Renew();
    SetActive(false);
    GameRoot::Instance().FlyADSystem->ResetCoolTime(false);
}

void FlyAds::OnClick() {
    Screens().OpenUI<PopupAdsCurrency>(
        this, [this](const Ref<PopupAdsCurrency>& popup) { popup->Set(this); }, {}, true,
        ProjectUtility::GetRunStage());
}

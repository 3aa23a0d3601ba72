#include "game/stage/screens/PageNavigator.h"

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/draw/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/widgets/Button.h"
#include "game/core/GameRoot.h"
#include "game/core/Utility.h"
#include "game/stage/InGameTycoon.h"
#include "game/stage/NavigatorSystem.h"
#include "game/stage/StageLookups.h"
#include "game/tutorial/TutorialSystem.h"
#include "game/ui/PanAndZoom.h"
#include "game/ui/UIBase.h"

REGISTER_COMPONENT(PageNavigator)

namespace {

/// The middle share of the view, in which a target needs no arrow.
constexpr float InSight = 0.7f;
/// The shares of the page that the arrow keeps clear of; the quests take more room at the top.
constexpr float Margin = 0.2f;
constexpr float TopMargin = 0.3f;
constexpr float DegreesPerRadian = 57.29578f;
/// From the arrow as it is drawn to one that points right.
constexpr float ArrowTurn = 270;

} // namespace

void PageNavigator::OnCreate() {
    UIBase::OnCreate();
    naviBtn->OnClick.Subscribe(this, [this] { GotoNavi(); });
    GameRoot::Instance().NavigatorSystem->OnChangeList = {this, [this] { Change(); }};
    // Something may have begun to wait while this page loaded.
    Change();
}

void PageNavigator::OnEnable() {
    UIBase::OnEnable();
    StartRoutine(MeasureBounds());
}

Routine PageNavigator::MeasureBounds() {
    co_await Wait::EndOfFrame();
    bounds = BoundsOf(GetNode().Size());
    naviRoot->SetActive(false);
}

Rect PageNavigator::BoundsOf(Vec2 size) {
    // Half the page less a margin, each a product of the page's size: 0.5 - 0.3 reckoned first falls a hair short of
    // the fifth of the height that the top bound is.
    const Vec2 half = size * 0.5f;
    return {size * Margin - half, half - size * Vec2{Margin, TopMargin}};
}

void PageNavigator::Change() {
    const auto target = GameRoot::Instance().NavigatorSystem->GetFirstElement();
    if (!target) {
        targetCollider = nullptr;
        naviRoot->SetActive(false);
        return;
    }
    targetCollider = target->collider;
    targetTrans = target->position;
    // A facility that is not known leaves the icon as it was; one without an icon clears it.
    if (HasFacilityIcon(target->facilityIdx))
        icon->SetSprite(FacilityIcon(target->facilityIdx));
}

void PageNavigator::LateUpdate() {
    const Ref<InGameTycoon> mode = InGameTycoon::Current();
    if (!targetCollider || !mode)
        return;

    const Rect view = mode->MainCamera()->View();
    const Vec2 reach = view.Size() * (InSight / 2);
    const bool unseen =
        targetCollider->WorldRect().Intersection({view.Center() - reach, view.Center() + reach}).IsEmpty();
    naviRoot->SetActive(unseen && !GameRoot::Instance().TutorialSystem->IsActive());
    if (!naviRoot->IsActiveSelf())
        return;

    const Vec2 target = targetTrans->Position();
    const Vec2 way = target - view.Center();
    bg->SetRotation(std::atan2(way.y, way.x) * DegreesPerRadian + ArrowTurn);
    naviRoot->SetLocalPosition(Confine(Kestovan::Utility::worldToLocalUISpace(&GetNode(), target), bounds));
}

Vec2 PageNavigator::Confine(Vec2 point, const Rect& bounds) {
    // The point is scaled by the share of the way to the side, so it may end a hair inside it.
    if (point.x < 0 && point.x < bounds.min.x)
        point = point * Clamp01(bounds.min.x / point.x);
    else if (point.x > 0 && point.x > bounds.max.x)
        point = point * Clamp01(bounds.max.x / point.x);
    return {std::clamp(point.x, bounds.min.x, bounds.max.x), std::clamp(point.y, bounds.min.y, bounds.max.y)};
}

void PageNavigator::GotoNavi() const {
    const Ref<InGameTycoon> mode = InGameTycoon::Current();
    if (mode && targetTrans)
        mode->IngameCamera()->FocusPosition(targetTrans->Position(), mode->IngameCamera()->zoomOutSize);
}

// The steps that cut an opening into the mask around a target, and pass on the taps made in it.

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Canvas.h"
#include "engine/draw/Graphic.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/input/Box.h"
#include "engine/input/Input.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Pressable.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Toggle.h"
#include "game/core/Utility.h"
#include "game/stage/InGameStage.h"
#include "game/stage/StageLookups.h"
#include "game/stage/facilities/InGameFacility.h"
#include "game/stage/facilities/InGameFacilityEnd.h"
#include "game/stage/facilities/InGameFacilityStart.h"
#include "game/tables/SharedTables.h"
#include "game/tables/Tables.h"
#include "game/tutorial/TutorialEntity.h"
#include "game/tutorial/TutorialSystem.h"
#include "game/ui/UIBase.h"
#include "game/ui/widgets/ButtonPressed.h"
#include "game/ui/widgets/ClickCallback.h"
#include "game/ui/widgets/PointingHand.h"

using Kestovan::Utility::SetActiveCheck;

/// "left bottom right top".
static bool ParseValue(std::string_view text, Rect& value) {
    std::vector<float> sides;
    if (!ParseValue(text, sides) || sides.size() != 4)
        return false;
    value = {{sides[0], sides[1]}, {sides[2], sides[3]}};
    return true;
}

namespace {

/// The target on the screen, grown about its middle. Nothing for one that has no extent or no camera to be seen by.
std::optional<Rect> OpeningOver(const Node& target, float padding) {
    if (!Canvas::IsOnScreen(target) && !Camera::Main())
        return std::nullopt;
    Rect rect = Canvas::ScreenRect(target);
    if (const auto picture = target.GetComponent<SpriteRenderer>(); picture && rect.IsEmpty())
        rect = (Camera::Main()->Projection() * target.LocalToWorld()).Apply(picture->LocalBounds());
    if (rect.IsEmpty())
        return std::nullopt;
    const Vec2 half = rect.Size() * padding / 2;
    return Rect{rect.Center() - half, rect.Center() + half};
}

/// Scrolls the list that holds the target, if one does, until the whole target shows: a lesson never points at what
/// the player cannot see, such as a stage of the tower's floor high above the first.
void BringIntoView(const Node& target) {
    for (Ref<Node> above = target.Parent(); above; above = above->Parent())
        if (const auto list = above->GetComponent<ScrollView>()) {
            const Rect shown = Canvas::ScreenRect(target);
            if (shown.Intersection(Canvas::ScreenRect(*above)) != shown)
                list->Reveal(target);
            return;
        }
}

/// Anchors a child of a full-screen node to that part of the screen.
void AnchorTo(Node& node, const Rect& screen) {
    const Vec2 perPixel{1 / ScreenSize.x, 1 / ScreenSize.y};
    node.SetAnchors({screen.min * perPixel, screen.max * perPixel});
}

/// The popup that holds the target, which a mask must not darken.
Ref<Kestovan::UIBase> PopupHolding(const Node& target) {
    for (const Node* node = &target; node; node = node->Parent().Get())
        if (const auto screen = node->GetComponent<Kestovan::UIBase>();
            screen && screen->UIType() == Kestovan::UIBaseType::Popup)
            return screen;
    return nullptr;
}

void OpenMask(Node& mask, const Rect& screen, const Node& target) {
    mask.SetActive(true);
    AnchorTo(mask, screen);
    mask.SetSizeDelta({});
    mask.SetAnchoredPosition({});
    // Drawn just before the popup, the shade darkens what lies under it and leaves the popup lit.
    if (const Ref<Node> shade = mask.Find("shade")) {
        const Ref<Kestovan::UIBase> popup = PopupHolding(target);
        shade->order = popup ? std::optional(popup->GetNode().SortingOrder() - 1) : std::nullopt;
    }
}

/// A real tap on it would be answered, were it not for the map's lock.
bool TakesTap(const Node& target) {
    const auto box = target.GetComponent<Box>();
    const auto button = target.GetComponent<Pressable>();
    const auto screen = target.GetComponentInParents<Kestovan::UIBase>();
    return target.IsActive() && (!box || box->IsEnabled()) && (!button || button->IsInteractable()) &&
           (!screen || (screen->IsShown() && !screen->IsAppearing()));
}

void ForwardTap(const Ref<Node>& target) {
    if (!target)
        return;
    if (const auto button = target->GetComponent<Button>()) {
        button->Click();
    } else if (const auto toggle = target->GetComponent<Toggle>()) {
        toggle->Click();
    } else if (const auto area = target->GetComponent<ClickCallback>()) {
        area->TutorialClick();
    } else if (const auto held = target->GetComponent<ButtonPressed>()) {
        held->OnPointerDown({});
        held->OnPointerUp({});
    }
}

/// What the two steps that take taps on a target share. The opening follows the target as it moves.
class TapStep : public TutorialAimedStep {
public:
    void StartEntity() override {
        TutorialEntity::StartEntity();
        if (const auto setting = Kestovan::Tables::GetTable<Kestovan::Define>()->GetData("tutorial_mask"))
            mask = setting->value != 0;
        HideMask();
    }

protected:
    void PointAt(Node& target) {
        BringIntoView(target);
        const std::optional<Rect> opening = OpeningOver(target, paddingValue);
        if (!opening || !clickobj)
            return;
        ClickAble = *opening;
        clickobj->SetActive(true);
        AnchorTo(*clickobj, ClickAble);
        if (const auto hand = clickobj->GetComponent<PointingHand>())
            hand->PointAt(target);
        if (mask && maskTrans)
            OpenMask(*maskTrans, ClickAble, target);
        if (speech)
            speech->SetAnchoredPosition(ClickAble.Center().y > ScreenSize.y / 2 ? speechLow : speechHigh);
        SetActiveCheck(speech, true);
    }

    void HideMask() const { SetActiveCheck(maskTrans, false); }

    bool WasReleasedInside() const {
        const Vec2 pointer = Input::PointerPosition();
        return Input::PointerWentUp() &&
               ClickAble.Contains(checkUI ? GetNode().LocalToWorld().Inverse().Apply(pointer) : pointer);
    }

private:
    bool mask = false;
    OptionalRef<Node> maskTrans;
    /// The hand.
    OptionalRef<Node> clickobj;
    /// Where taps count, in pixels of the screen or, with `checkUI`, of the step's own node.
    Rect ClickAble;
    bool checkUI = false;
    float paddingValue = 1.5f;
    /// What the guide says, and its places in the halves of the screen: it takes the one without the target.
    OptionalRef<Node> speech;
    Vec2 speechLow;
    Vec2 speechHigh;
    TEMPLATE_FIELDS(mask, maskTrans, clickobj, ClickAble, checkUI, paddingValue, speech, speechLow, speechHigh)
};

/// Waits for one tap on the target.
class TutorialEntityClickWait : public TapStep {
public:
    void StartEntity() override {
        TapStep::StartEntity();
        FindAgain();
        if (target && !waitReady)
            target->SetActive(true);
        Aim();
    }

private:
    void FindAgain() {
        if (const Ref<Node> found = FindTarget(); found || TutorialSystem::IsDynamaicTarget(id))
            target = found;
    }

    /// False while taps do not count.
    bool Aim() {
        if (waitReady && !(target && TakesTap(*target)))
            return false;
        if (target)
            PointAt(*target);
        return true;
    }

    void Update() override {
        if (Complete)
            return;
        FindAgain();
        if (!Aim())
            return;
        isClicked = isClicked || Input::PointerWentDown();
        if (isClicked && WasReleasedInside())
            Click();
    }

    void Click() {
        HideMask();
        Done();
        ForwardTap(target);
    }

    OptionalRef<Node> target;
    /// Points only once the target would answer, so that a tap that comes too early is not spent on nothing.
    bool waitReady = false;
    /// A press has begun since the step started.
    bool isClicked = false;
    TEMPLATE_FIELDS(target, waitReady)
    TEMPLATE_ACTION(Click)
};

/// Has the player tap a facility until it works by itself.
class TutorialEntityAutoTouch : public TapStep {
public:
    void StartEntity() override {
        TapStep::StartEntity();
        target1 = FindTarget();
        if (const auto stage = RunningStage()) {
            if (id == TutorialIdent::FacilityStart)
                Watch(stage->FacilityStart(), TutorialIdent::FacilityStart_Slot);
            else if (id == TutorialIdent::FacilityFirst)
                Watch(stage->GetFacility(0), TutorialIdent::FacilityFirstRect);
            else if (id == TutorialIdent::FacilityEnd)
                Watch(stage->FacilityEnd(), TutorialIdent::FacilityEndRect);
        }
        if (!facility || !target2)
            return Done();
        target2->SetActive(true);
        PointAt(*target2);
    }

private:
    void Watch(const Ref<InGameFacilityBase>& watched, TutorialIdent area) {
        facility = watched;
        target2 = Tutorials().FindTarget(area);
    }

    void Update() override {
        if (Complete)
            return;
        if (target2)
            PointAt(*target2);
        if (WasReleasedInside())
            Click();
        if (!facility || facility->Auto()) {
            HideMask();
            Done();
        }
    }

    void Click() const { ForwardTap(target1); }

    /// What takes the taps, and what the mask opens on.
    Ref<Node> target1;
    Ref<Node> target2;
    Ref<InGameFacilityBase> facility;
    TEMPLATE_ACTION(Click)
};

/// Waits for a tap, anywhere or on `ClickAble`.
class TutorialEntityClickAny : public TutorialEntity {
    void Update() override {
        if (Input::PointerWentUp() && (!ClickAble || Canvas::ScreenRect(*ClickAble).Contains(Input::PointerPosition())))
            Click();
    }

    void Click() { Done(); }

    OptionalRef<Node> ClickAble;
    TEMPLATE_FIELDS(ClickAble)
    TEMPLATE_ACTION(Click)
};

/// Opens a mask of the map on the target and leaves it there; without an id it hides the mask.
class TutorialEntityFocus : public TutorialAimedStep {
public:
    void StartEntity() override {
        TutorialEntity::StartEntity();
        if (id == TutorialIdent::None) {
            maskTrans->SetActive(false);
        } else if (const Ref<Node> target = FindTarget()) {
            target->SetActive(true);
            if (const auto opening = OpeningOver(*target, paddingValue))
                OpenMask(*maskTrans, *opening, *target);
        }
        Done();
    }

private:
    Ref<Node> maskTrans;
    float paddingValue = 1.5f;
    TEMPLATE_FIELDS(maskTrans, paddingValue)
};

/// Moves its first shown node over a registered target of the world.
class TutorialEntityWorldPosition : public TutorialAimedStep {
public:
    void StartEntity() override {
        TutorialEntity::StartEntity();
        const Ref<Node> target = TutorialSystem::IsDynamaicTarget(id) ? nullptr : FindTarget();
        if (const auto canvas = GetNode().GetComponentInParents<Canvas>(); canvas && target && !activeList.empty())
            activeList.front()->SetPosition(Kestovan::Utility::worldToUISpace(canvas, target->Position()));
        Done();
    }
};

REGISTER_COMPONENT(TutorialEntityClickWait)
REGISTER_COMPONENT(TutorialEntityAutoTouch)
REGISTER_COMPONENT(TutorialEntityClickAny)
REGISTER_COMPONENT(TutorialEntityFocus)
REGISTER_COMPONENT(TutorialEntityWorldPosition)

} // namespace

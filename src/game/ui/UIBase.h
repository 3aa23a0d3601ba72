#pragma once

// Every page, popup, toast and HUD bar is a template whose root carries a `UIBase`. `UISystem` loads it once and shows
// it again at every opening, so an opener fills it each time.
//
// With an animator, the states drive the hooks: leaving "Init" runs `OnShowBefore`, entering "Idle" `OnShowAfter`,
// entering "Hide" `OnHideBefore` and leaving it `OnHideAfter`. Without one they run inside the show and the hide.
// An override of a hook, `OnCreate` and `OnEnable` included, calls the base's.

#include "engine/base/Callback.h"
#include "engine/base/EnumNames.h"
#include "engine/base/Ref.h"
#include "engine/motion/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"

#include <span>
#include <string_view>
#include <vector>

namespace Kestovan {

enum class UIBaseType { Ingame, Page, Popup, Top };
ENUM_NAMES(UIBaseType, Ingame, Page, Popup, Top)

/// Each screen and floating panel declares `static constexpr Kestovan::UIPathAttribute UIPath{"UI/Popup/…"};`.
struct UIPathAttribute {
    std::string_view Path;
    /// It goes under the HUD root, or under the world canvas.
    bool Hud = false;
    bool World = false;
};

/// Every class that declares a `UIPath` is here from the start, in the order they registered, so that the tools can
/// ask for each screen and panel.
struct DeclaredScreen {
    std::string_view name;
    UIPathAttribute path;
};
const std::vector<DeclaredScreen>& DeclaredScreens();
void DeclareScreen(DeclaredScreen screen);

/// A screen with a template for each event stage declares `UIEventPath`, with `{0}` for the stage.
struct UIEventPathAttribute {
    std::string_view Path;
};

/// A floating panel may declare `FloatingDepth`; larger depths are drawn in front.
struct FloatingDepthAttribute {
    int depth = 0;
};

class IUIBase {
public:
    virtual UIBaseType UIType() const = 0;

protected:
    ~IUIBase() = default;
};

class UIBase : public Component, public IUIBase {
public:
    /// The groups by which HUD bars are addressed.
    enum class HUDType { None, All, OnlyBottom, OnlyTop, OnlyQuest, OnlyLeft };
    friend ENUM_NAMES(HUDType, None, All, OnlyBottom, OnlyTop, OnlyQuest, OnlyLeft)

    UIBaseType UIType() const override { return uiType; }

    /// The screen system calls this and then activates the node.
    virtual void Show();
    virtual void Hide();
    /// The back key, with this the topmost popup: a hide, unless the screen has a way of its own to go on from.
    virtual void OnBackKey() { Hide(); }
    virtual void OnShowBefore();
    virtual void OnShowAfter();
    virtual void OnHideBefore() {}
    virtual void OnHideAfter();
    /// Called after every show, for a screen that sorts itself.
    virtual void CustomSortingOrder() {}
    virtual void SaveOringSortingData() { originSortingData = GetNode().order; }
    virtual void RecoverySortingData() { GetNode().order = originSortingData; }

    /// Moves the nested canvases and particles along with the screen's own order.
    void ReOderParticleInUIBase();
    /// Plays the show animation from its start.
    void ShowImediately();
    /// Another popup has come over this one, or has gone: beneath it the close button fades out, so that only the top
    /// popup's close reads as the way out.
    void SetCovered(bool value);
    void WaitCallback(float time, Callback<> callback) const { After(time, std::move(callback)); }
    bool CheckActiveAnimator() const { return static_cast<bool>(activeAnimator); }

    /// Between the start and the end of its show, and of its hide.
    bool IsAppearing() const { return phase == Phase::Appearing; }
    bool IsHiding() const { return phase == Phase::HideAsked || phase == Phase::Hiding; }
    /// On screen and not on its way out.
    bool IsShown() const { return IsActive() && !IsHiding(); }
    /// Ends a hide that is under way, hooks and all.
    void FinishHide();

    /// The stage that its last opener named, the event stage's when it opened over one; -1 when it named none.
    int TargetEventStage = -1;

    /// Each runs once and is cleared.
    Callback<> OnUIShowBefore;
    Callback<> OnUIShowAfter;
    Callback<> OnUIHide;
    Callback<> OnUIHideAfter;

    /// The back key and `ClosePopupAll` leave it open.
    bool DontCloseInteraction = false;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Plays the show state and frees the close button `touchLockTime` later.
    void StartShowAnimation();

    UIBaseType uiType = UIBaseType::Popup;
    std::string uiShowStateName = "Show";
    OptionalRef<Animator> activeAnimator;
    OptionalRef<Button> closeBtn;
    float touchLockTime = 0.5f;
    /// The screen starts its own show animation.
    bool manualAnimator = false;

private:
    enum class Phase { Resting, Appearing, HideAsked, Hiding };

    struct SortingOrder : TemplateFields {
        Ref<Node> target;
        /// Added to the screen's own.
        int order = 0;
        TEMPLATE_FIELDS(target, order)
    };

    void OnStateEnter(const std::string& state);
    void OnStateExit(const std::string& state);
    void SetCloseInteractable(bool value) const;

    Phase phase = Phase::Resting;
    std::optional<int> originSortingData;
    bool covered = false;

    std::vector<SortingOrder> sortingObjects;
    bool batchParticleOrder = false;
    TEMPLATE_FIELDS(uiType, uiShowStateName, activeAnimator, closeBtn, sortingObjects, batchParticleOrder,
                    DontCloseInteraction, touchLockTime, manualAnimator)
};

/// A HUD bar, which slides out of the way of a popup or is lifted above it.
class IScreenAction {
public:
    virtual std::span<const UIBase::HUDType> HudType() const = 0;
    /// What `ScreenAction` was last asked for.
    virtual bool IsScreenAction() const = 0;
    /// True stands the bar in its place; false moves it away.
    virtual void ScreenAction(bool value) = 0;
    virtual bool IsScreenTopOn() const = 0;
    virtual void ScreenTopOn(bool value) = 0;

protected:
    ~IScreenAction() = default;
};

/// Something that builds texts in code, and builds them again when the language changes.
class ILocalizeRefresh {
public:
    virtual void RefreshText() = 0;

protected:
    ~ILocalizeRefresh() = default;
};

} // namespace Kestovan

template <class T>
    requires requires { T::UIPath; }
struct ComponentRegistration<T> {
    static void Note(std::string_view name) { Kestovan::DeclareScreen({name, T::UIPath}); }
};

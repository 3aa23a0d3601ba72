#pragma once

// Screens are opened by type:
//
//     Screens().OpenUI<PopupGift>(this, [gift](const Ref<PopupGift>& popup) { popup->Set(gift); });
//
// The first opening loads the template, so it shows on a later frame; from then on the same instance is shown inside
// the call, until a change of mode unloads them all. Pages sort at 100, popups from 10000 in steps of 100 as they
// stack, and top screens at 20000. Floating panels live on the world canvas, in one holder for each type.

#include "engine/base/Callback.h"
#include "engine/base/Lifetime.h"
#include "engine/base/Math.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeName.h"
#include "engine/draw/Canvas.h"
#include "engine/scene/Node.h"
#include "game/ui/UIBase.h"

#include <vector>

namespace Kestovan {

/// What the class of a screen or floating panel declares about it.
struct ScreenType {
    std::string_view name;
    UIPathAttribute path;
    UIEventPathAttribute eventPath;
    int depth = 0;

    template <class T>
    static constexpr ScreenType Of() {
        ScreenType type{TypeName<T>()};
        if constexpr (requires { T::UIPath; })
            type.path = T::UIPath;
        if constexpr (requires { T::UIEventPath; })
            type.eventPath = T::UIEventPath;
        if constexpr (requires { T::FloatingDepth; })
            type.depth = T::FloatingDepth.depth;
        return type;
    }
};

class UISystem : public Mortal {
public:
    static constexpr int START_PAGE_SORTING_NUMBER = 100;
    static constexpr int START_POPUP_SORTING_NUMBER = 10000;
    static constexpr int START_TOP_SORTING_NUMBER = 20000;

    void SetMainUI(Ref<Node> root) { uiRoot = std::move(root); }
    void SetHudUI(Ref<Node> root) { hudRoot = std::move(root); }
    void SetWorldCanvas(Ref<Canvas> canvas) { worldCanvas = std::move(canvas); }
    const Ref<Node>& UIRootT() const { return uiRoot; }
    const Ref<Node>& HUDUIRootT() const { return hudRoot; }
    const Ref<Canvas>& WorldCanvas() const { return worldCanvas; }

    /// Swallows input while a screen is brought in.
    Ref<Node> LockScreen;
    /// `AllUIHide` is in force.
    bool CheatHide = false;

    // Screens.

    /// `OnLoad` runs after every show and `OnClose` as the hide starts, each only while `owner` lives. An opening made
    /// while the type is still loading is dropped. Openers that may run on an event stage name the stage being played
    /// (`ProjectUtility::GetRunStage`) as `targetEventStage`; only a type with a `UIEventPath` loads by it.
    template <class T>
    void OpenUI(Owner owner, Callback<Ref<T>> OnLoad, Callback<> OnClose = {}, bool caching = true,
                int targetEventStage = -1) {
        const auto onShown = [OnLoad](const Ref<UIBase>& screen) { OnLoad(screen.As<T>()); };
        Open(ScreenType::Of<T>(), {std::move(owner), onShown, std::move(OnClose), caching, targetEventStage});
    }
    template <class T>
    void OpenUI(int targetEventStage = -1) {
        Open(ScreenType::Of<T>(), {.owner = this, .targetEventStage = targetEventStage});
    }

    /// The loaded screen, shown or not; else nothing.
    template <class T>
    Ref<T> GetUI() const {
        return Cached(TypeName<T>()).template As<T>();
    }
    /// Shown, or loading to be shown.
    template <class T>
    bool IsUp() const {
        if (!cachedUIs.Contains(TypeName<T>()))
            return false;
        const Ref<UIBase> screen = Cached(TypeName<T>());
        return !screen || screen->IsShown();
    }
    /// When it is not loaded, `onLoadWait` runs at its next show, unless another wait has replaced this one.
    template <class T>
    Ref<T> GetUI(Owner owner, Callback<Ref<UIBase>> onLoadWait) {
        const Ref<T> screen = GetUI<T>();
        if (!screen) {
            LoadWaitUI = TypeName<T>();
            OnLoadWait = {std::move(owner), std::move(onLoadWait)};
        }
        return screen;
    }
    template <class T>
    void CloseUI() {
        if (const Ref<UIBase> screen = Cached(TypeName<T>()))
            screen->Hide();
    }
    template <class T>
    void PreLoadUI() {
        constexpr ScreenType type = ScreenType::Of<T>();
        if (!cachedUIs.Contains(type.name))
            LoadScreen(type, type.path, {});
    }
    /// Sorts `T` just above `U`, until `RecoveryUIOrder<T>`.
    template <class T, class U>
    void FrontUIbyUI() {
        PutInFront(Cached(TypeName<T>()), Cached(TypeName<U>()));
    }
    template <class T>
    void RecoveryUIOrder() {
        if (const Ref<UIBase> screen = Cached(TypeName<T>()))
            screen->RecoverySortingData();
    }

    Ref<UIBase> GetOpenPopupLastUI() const { return openPopupList.empty() ? nullptr : openPopupList.back(); }
    int GetOpenPopupCount() const { return Count(openPopupList); }
    void ClosePopupAll();
    /// Hands the back key to the topmost popup, unless one is still appearing.
    void ClosePopupBackBtn();

    /// Gives back every screen and floating panel, and drops the loads under way.
    void UnLoadUIAll();
    void AllUIHide();
    void AllUIShow();
    std::vector<Ref<Node>> GetOpendedUI() const;

    // HUD bars, by group. The two questions ask the group's first bar.

    void ScreenAction(bool value, UIBase::HUDType type);
    void ScreenTopOn(bool value, UIBase::HUDType type);
    bool IsScreenAction(UIBase::HUDType type) const;
    bool IsScreenTopOn(UIBase::HUDType type) const;

    // Texts built in code. A holder that is destroyed drops off the list by itself.

    template <class T>
    void AddLocalizeRefresh(T* holder) {
        RemoveLocalizeRefresh(holder);
        refreshComponentList.emplace_back(holder, holder);
    }
    void RemoveLocalizeRefresh(const ILocalizeRefresh* holder);
    std::vector<Ref<ILocalizeRefresh>> RefreshComponentList() const { return refreshComponentList; }

    // Floating panels.

    /// Makes one more panel, or with `caching` hands over the first there is. The caller then calls its `Init`.
    template <class T>
    void LoadFloatingUI(Owner owner, Callback<Ref<T>> onSuccess, bool caching = false) {
        const auto onLoaded = [onSuccess](const Ref<Node>& panel) { onSuccess(panel->GetComponent<T>()); };
        LoadFloating(ScreenType::Of<T>(), std::move(owner), onLoaded, caching);
    }
    template <class T>
    Ref<Node> GetFloatingUI() const {
        const Ref<Node> holder = HolderOf(TypeName<T>());
        return holder ? holder->Child(0) : nullptr;
    }
    template <class T>
    void SetFloatingUIActive(bool value) {
        if (const Ref<Node> holder = HolderOf(TypeName<T>()))
            holder->SetActive(value);
    }
    template <class T>
    void FloatingUIFirstDepth() {
        if (const Ref<Node> holder = HolderOf(TypeName<T>()))
            holder->SetAsFirstSibling();
    }
    template <class T>
    void FloatingUILastDepth() {
        if (const Ref<Node> holder = HolderOf(TypeName<T>()))
            holder->SetAsLastSibling();
    }
    void SetFloatingUIActiveAll(bool value);
    void UpdateFloatingUIDepth();

private:
    /// One call of `OpenUI`.
    struct Opening {
        Owner owner;
        Callback<Ref<UIBase>> OnLoad;
        Callback<> OnClose;
        bool caching = true;
        int targetEventStage = -1;
    };

    struct Holder {
        Ref<Node> node;
        int depth = 0;
    };

    Ref<UIBase> Cached(std::string_view name) const { return cachedUIs.ValueOr(name); }
    Ref<Node> HolderOf(std::string_view name) const { return cachedIngameUITrans.ValueOr(name).node; }

    void Open(const ScreenType& type, const Opening& opening);
    void LoadScreen(const ScreenType& type, const UIPathAttribute& path, const Callback<>& onLoaded);
    void ShowScreen(std::string_view name, const Opening& opening);
    void PlacePage(const Ref<UIBase>& page, const Callback<>& onClose);
    void StackPopup(std::string_view name, const Ref<UIBase>& popup, const Callback<>& onClose, bool keep);
    void UnstackPopup(const Ref<UIBase>& popup);
    void SortPopups() const;
    static void PutInFront(const Ref<UIBase>& front, const Ref<UIBase>& back);
    std::vector<Ref<IScreenAction>> BarsOf(UIBase::HUDType type) const;
    void LoadFloating(const ScreenType& type, Owner owner, const Callback<Ref<Node>>& onLoaded, bool caching);
    Ref<Node> MakeHolder(const ScreenType& type);

    Ref<Node> uiRoot;
    Ref<Node> hudRoot;
    Ref<Canvas> worldCanvas;

    /// By type name. A key without a screen is still loading.
    OrderedMap<std::string_view, Ref<UIBase>> cachedUIs;
    OrderedMap<std::string_view, Holder> cachedIngameUITrans;
    std::vector<Ref<UIBase>> openPopupList;
    std::vector<Ref<IScreenAction>> screenActionList;
    std::vector<Ref<ILocalizeRefresh>> refreshComponentList;
    bool cacheMode = true;
    std::string_view LoadWaitUI;
    Callback<Ref<UIBase>> OnLoadWait;
    /// Owns the loads of the current mode.
    Lifetime loads;
};

} // namespace Kestovan

/// The root's screen system.
Kestovan::UISystem& Screens();

/*
 * Loads screens and floating panels from their templates, keeps them by type name and puts them in
 * drawing order. An opening goes through `LoadScreen` only when its type is not in `cachedUIs`;
 * both ways end in `ShowScreen`, which activates the screen and stores the closing work in its
 * `OnUIHide`. A later `Hide` runs that callback, which takes the page's bar or the popup off its
 * list.
 */
#include "game/ui/UISystem.h"

#include "engine/assets/Assets.h"
#include "engine/base/Callback.h"
#include "engine/base/Format.h"
#include "engine/base/Lifetime.h"
#include "engine/base/Log.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Ref.h"
#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"
#include "game/core/GameRoot.h"
#include "game/tables/StageTables.h"
#include "game/ui/UIBase.h"

#include <algorithm>

Kestovan::UISystem& Screens() {
    return *GameRoot::Instance().UISystem;
}

namespace Kestovan {

namespace {

constexpr int PopupOrderStep = 100;
/// An uncached popup is destroyed this long after it has hidden.
constexpr float DiscardSeconds = 3;

} // namespace

void UISystem::Open(const ScreenType& type, const Opening& opening) {
    if (cachedUIs.Contains(type.name)) {
        if (Cached(type.name))
            ShowScreen(type.name, opening);
        return;
    }

    // A type without `UIEventPath` formats to an empty string and falls back to its plain path. An
    // event template goes under the main root, as `Hud` and `World` stay false. `path` only views
    // `eventPath`, so that string must outlive the load call.
    const std::string eventPath =
        opening.targetEventStage > EventStageBase ? Format(type.eventPath.Path, opening.targetEventStage) : "";
    const UIPathAttribute path = eventPath.empty() ? type.path : UIPathAttribute{eventPath};
    if (path.Path.empty()) {
        Log::Error("UIBase::OpenUI don't find UIPathAttribute. plz attach them");
        return;
    }
    LoadScreen(type, path, {opening.owner, [this, name = type.name, opening] { ShowScreen(name, opening); }});
}

void UISystem::LoadScreen(const ScreenType& type, const UIPathAttribute& path, const Callback<>& onLoaded) {
    Ref<Node> root = uiRoot;
    if (path.Hud)
        root = hudRoot;
    else if (path.World)
        root = &worldCanvas->GetNode();

    // The empty entry goes in before the request, so that a second opening does not load the
    // template again and a load that finishes inside the call is not overwritten.
    cachedUIs[type.name] = nullptr;
    Assets::Instantiate(path.Path, root, loads, [this, name = type.name, onLoaded](const Ref<Node>& instance) {
        cachedUIs[name] = instance->GetComponent<UIBase>();
        instance->SetActive(false);
        onLoaded();
    });
}

void UISystem::ShowScreen(std::string_view name, const Opening& opening) {
    const Ref<UIBase> screen = Cached(name);
    if (!screen) {
        Log::Error("UIBase::OpenUI don't load uiBase type: {}", name);
        return;
    }
    // Reopening during a hide ends that hide first. Otherwise the node would still be active,
    // `Show` would return at once and the hide would go on to switch the screen off.
    screen->FinishHide();
    screen->TargetEventStage = opening.targetEventStage;

    // A screen that is already up does not run `OnShowBefore` again, so a lock put on for it would
    // stay. The callback is set before the activation, because a screen without an animator runs
    // it inside `SetActive(true)`.
    if (!screen->IsActiveSelf())
        LockScreen->SetActive(true);
    screen->OnUIShowBefore = [this] { LockScreen->SetActive(false); };
    screen->Show();
    screen->SetActive(true);

    const Callback<> onClose(opening.owner, opening.OnClose);
    switch (screen->UIType()) {
    case UIBaseType::Page: PlacePage(screen, onClose); break;
    case UIBaseType::Popup: StackPopup(name, screen, onClose, cacheMode && opening.caching); break;
    case UIBaseType::Top: screen->GetNode().order = START_TOP_SORTING_NUMBER; [[fallthrough]];
    case UIBaseType::Ingame: screen->OnUIHide = onClose; break;
    }
    screen->CustomSortingOrder();

    if (LoadWaitUI == name)
        OnLoadWait.RunOnce(screen);
    opening.OnLoad(screen);
}

void UISystem::PlacePage(const Ref<UIBase>& page, const Callback<>& onClose) {
    const Ref<IScreenAction> bar = page.As<IScreenAction>();
    if (bar)
        screenActionList.push_back(bar);
    page->GetNode().order = START_PAGE_SORTING_NUMBER;
    page->OnUIHide = [this, bar, onClose] {
        onClose();
        std::erase(screenActionList, bar);
    };
}

void UISystem::StackPopup(std::string_view name, const Ref<UIBase>& popup, const Callback<>& onClose, bool keep) {
    if (std::ranges::find(openPopupList, popup) == openPopupList.end())
        openPopupList.push_back(popup);
    SortPopups();

    if (!keep) {
        popup->OnUIHideAfter +=
            [node = Ref(&popup->GetNode())] { After(node, DiscardSeconds, [node] { node->Destroy(); }); };
    }
    // An uncached popup leaves the cache as its hide starts. Opening it during the hide or the 3
    // seconds after then loads a new instance instead of showing one that is about to be
    // destroyed.
    popup->OnUIHide = [this, name, popup, onClose, keep] {
        if (!keep)
            cachedUIs.Remove(name);
        UnstackPopup(popup);
        onClose();
    };
}

void UISystem::UnstackPopup(const Ref<UIBase>& popup) {
    // A popup that is closed before it has appeared has not lifted the lock yet.
    popup->OnUIShowBefore.RunOnce();
    popup->GetNode().order = 0;
    std::erase(openPopupList, popup);
    // Sorting again closes the gap and uncovers a popup that is now on top: closing the middle one
    // of 10000, 10100 and 10200 moves the last to 10100. The bars come back only when no popup is
    // left.
    SortPopups();
    if (!openPopupList.empty())
        return;
    ScreenAction(true, UIBase::HUDType::All);
    ScreenTopOn(false, UIBase::HUDType::All);
}

void UISystem::SortPopups() const {
    int order = START_POPUP_SORTING_NUMBER;
    // An entry whose popup is gone still uses its step: A, gone, B sort at 10000 and 10200. The
    // order is set before `ReOderParticleInUIBase`, which builds on it.
    for (const Ref<UIBase>& popup : openPopupList) {
        if (popup) {
            popup->GetNode().order = order;
            popup->ReOderParticleInUIBase();
            popup->SetCovered(popup != openPopupList.back());
        }
        order += PopupOrderStep;
    }
}

void UISystem::PutInFront(const Ref<UIBase>& front, const Ref<UIBase>& back) {
    if (!front || !back)
        return;
    front->SaveOringSortingData();
    // One below the next step: over a popup at 10100 the front gets 10199, still under 10200. If
    // `front` is itself stacked, the next `SortPopups` gives it its stack order again.
    front->GetNode().order = back->GetNode().SortingOrder() + PopupOrderStep - 1;
}

void UISystem::ClosePopupAll() {
    // Walks a copy, since hiding takes entries off the list. Popups that the close callbacks open
    // are not in the copy and stay up.
    for (const Ref<UIBase>& popup : std::vector(openPopupList)) {
        if (!popup || popup->DontCloseInteraction)
            continue;
        std::erase(openPopupList, popup);
        popup->Hide();
    }
}

void UISystem::ClosePopupBackBtn() {
    const Ref<UIBase> top = GetOpenPopupLastUI();
    if (top && !top->IsAppearing() && !top->DontCloseInteraction)
        top->OnBackKey();
}

void UISystem::UnLoadUIAll() {
    // Renewed first, so that no load still under way fills the caches after they are cleared. The
    // screens do not go through `Hide`, so the popup and bar lists have to be emptied here.
    loads.Renew();
    for (const auto& [name, screen] : cachedUIs)
        if (screen)
            Assets::Release(&screen->GetNode());
    for (const auto& [name, holder] : cachedIngameUITrans)
        Assets::Release(holder.node);
    cachedUIs.Clear();
    cachedIngameUITrans.Clear();
    openPopupList.clear();
    screenActionList.clear();
    // The screen that would have lifted the lock may be among those that have just gone.
    if (LockScreen)
        LockScreen->SetActive(false);
}

void UISystem::AllUIHide() {
    CheatHide = true;
    for (const Ref<Node>& screen : GetOpendedUI())
        screen->SetActive(false);
}

void UISystem::AllUIShow() {
    CheatHide = false;
    // Walks a copy, because activating a screen runs its `OnEnable`, which may open others and
    // change the cache. Popups and top screens stay off.
    for (const auto& [name, screen] : OrderedMap(cachedUIs)) {
        const bool isBase = screen && (screen->UIType() == UIBaseType::Ingame || screen->UIType() == UIBaseType::Page);
        if (isBase && screen->GetNode().Name().find("Loading") == std::string::npos)
            screen->SetActive(true);
    }
}

std::vector<Ref<Node>> UISystem::GetOpendedUI() const {
    std::vector<Ref<Node>> opened;
    for (const auto& [name, screen] : cachedUIs)
        if (screen && screen->IsActiveSelf())
            opened.emplace_back(&screen->GetNode());
    return opened;
}

// A bar belongs to a group only if it lists it. `All` has no special treatment, so a bar must name
// it to be reached by `UnstackPopup`.
std::vector<Ref<IScreenAction>> UISystem::BarsOf(UIBase::HUDType type) const {
    std::vector<Ref<IScreenAction>> bars;
    for (const Ref<IScreenAction>& bar : screenActionList)
        if (bar && std::ranges::count(bar->HudType(), type) > 0)
            bars.push_back(bar);
    return bars;
}

void UISystem::ScreenAction(bool value, UIBase::HUDType type) {
    for (const Ref<IScreenAction>& bar : BarsOf(type))
        bar->ScreenAction(value);
}

void UISystem::ScreenTopOn(bool value, UIBase::HUDType type) {
    for (const Ref<IScreenAction>& bar : BarsOf(type))
        bar->ScreenTopOn(value);
}

bool UISystem::IsScreenAction(UIBase::HUDType type) const {
    const auto bars = BarsOf(type);
    return !bars.empty() && bars.front()->IsScreenAction();
}

bool UISystem::IsScreenTopOn(UIBase::HUDType type) const {
    const auto bars = BarsOf(type);
    return !bars.empty() && bars.front()->IsScreenTopOn();
}

void UISystem::RemoveLocalizeRefresh(const ILocalizeRefresh* holder) {
    std::erase_if(refreshComponentList,
                  [holder](const Ref<ILocalizeRefresh>& listed) { return !listed || listed == holder; });
}

void UISystem::LoadFloating(const ScreenType& type, Owner owner, const Callback<Ref<Node>>& onLoaded, bool caching) {
    if (const Ref<Node> holder = HolderOf(type.name); caching && holder && holder->ChildCount() > 0) {
        holder->SetAsLastSibling();
        onLoaded(holder->Child(0));
        return;
    }
    // The holder may be switched off, and a panel must be created before its caller fills it.
    Assets::Instantiate(type.path.Path, &worldCanvas->GetNode(), loads,
                        [this, type, owner = std::move(owner), onLoaded](const Ref<Node>& panel) {
                            if (!owner.IsAlive()) {
                                Assets::Release(panel);
                                return;
                            }
                            // Looked up on arrival, since two loads of one type may start before
                            // there is a holder: the first makes it and the second goes into it.
                            const Ref<Node> holder = HolderOf(type.name);
                            panel->SetParent(holder ? holder : MakeHolder(type));
                            onLoaded(panel);
                        });
}

Ref<Node> UISystem::MakeHolder(const ScreenType& type) {
    const Ref<Node> holder = worldCanvas->GetNode().AddChild(std::string(type.name) + "Holder");
    cachedIngameUITrans[type.name] = {holder, type.depth};
    UpdateFloatingUIDepth();
    return holder;
}

void UISystem::SetFloatingUIActiveAll(bool value) {
    for (const auto& [name, holder] : cachedIngameUITrans)
        holder.node->SetActive(value);
}

void UISystem::UpdateFloatingUIDepth() {
    std::vector<Holder> raised;
    for (const auto& [name, holder] : cachedIngameUITrans)
        if (holder.depth > 0)
            raised.push_back(holder);
    // Raised from the smallest depth up, so the largest ends in front: depths 2, 0, 1 end as 0, 1,
    // 2. Depth 0 is not moved, and equal depths keep the map's order.
    std::ranges::stable_sort(raised, {}, &Holder::depth);
    for (const Holder& holder : raised)
        holder.node->SetAsLastSibling();
}

} // namespace Kestovan

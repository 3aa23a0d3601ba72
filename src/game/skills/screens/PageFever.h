#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Ref.h"
#include "engine/motion/Animator.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"
#include "game/ui/UIBase.h"

/// Lets the player drag a dust into the dustpan.
class PageFever : public Kestovan::UIBase {
public:
    static constexpr Kestovan::UIPathAttribute UIPath{"UI/Page/PageFever"};

    void OnShowBefore() override;
    void CustomSortingOrder() override;

    /// In a tutorial the dust stays hidden until the first press.
    void TutorialMode(bool value);
    void AddDeleteListener(const Callback<>& callback) { OnDelete = callback; }

    /// Runs once, when the dust is dropped on the pan.
    Callback<> OnDelete;

private:
    void Update() override;
    void Drag();
    void Drop();

    /// The pointer is over the pan.
    bool InDust = false;
    /// The drag has ended, this many seconds ago.
    bool disable = false;
    float timeDelta = 0;
    bool tutorialMode = false;

    Ref<Node> dust;
    /// The puff of a drop.
    Ref<Node> Collector;
    Ref<Node> CollectorRect;
    Ref<Animator> CollectorAni;
    float HideTime = 0.3f;
    TEMPLATE_FIELDS(dust, Collector, CollectorRect, CollectorAni, HideTime)
};

/// A coin drops into the fever machine; then the page closes.
class PageFeverInsertCoin : public Kestovan::UIBase {
public:
    static constexpr Kestovan::UIPathAttribute UIPath{"UI/Page/PageFeverInsertCoin"};

    void OnShowBefore() override;

private:
    Routine InsertCoin();

    Ref<Animator> machine;
    TEMPLATE_FIELDS(machine)
};

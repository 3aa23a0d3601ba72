#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/draw/Image.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"
#include "engine/widgets/Button.h"
#include "game/ui/UIBase.h"

/// Points at whatever has waited longest for a tap while that is out of view, and takes the player there.
class PageNavigator : public Kestovan::UIBase {
public:
    static constexpr Kestovan::UIPathAttribute UIPath{"UI/Page/PageNavigator"};

    /// Takes up the oldest target.
    void Change();
    void GotoNavi() const;
    /// Brings a point of the page into `bounds`, which hold the middle: first along the line to the middle until the
    /// side that it lies beyond is reached, then into the box.
    static Vec2 Confine(Vec2 point, const Rect& bounds);
    /// Where the arrow may stand on a page of that size, from its middle: a fifth of each side is kept clear, and
    /// three tenths at the top, where the quests are.
    static Rect BoundsOf(Vec2 size);

private:
    void OnCreate() override;
    void OnEnable() override;
    void LateUpdate() override;
    Routine MeasureBounds();

    Ref<Button> naviBtn;
    Ref<Node> naviRoot;
    /// The arrow, drawn pointing up.
    Ref<Node> bg;
    Ref<Image> icon;
    TEMPLATE_FIELDS(naviBtn, naviRoot, bg, icon)

    Ref<Node> targetCollider;
    Ref<Node> targetTrans;
    /// Where the arrow may stand, from the page's middle.
    Rect bounds;
};

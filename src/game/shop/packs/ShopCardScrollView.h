#pragma once

// The packs as a carousel. The shop's tab lists them instead, so nothing in the game shows this.

#include "engine/assets/Assets.h"
#include "engine/base/Lifetime.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/draw/Text.h"
#include "engine/input/PointerTarget.h"
#include "engine/motion/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"

namespace Kestovan {
struct ShopCardpackData;
}

/// An item of the carousel. This base carries no pack; one that is to be shown overrides both.
class ShopCard : public Component {
public:
    virtual void Set(const Kestovan::ShopCardpackData& /*data*/) {}
    virtual Maybe<const Kestovan::ShopCardpackData> GetCardData() const { return nullptr; }
};

/// One card of the carousel. In the middle it is the big one.
class ShopCardPackCell : public Component {
public:
    void UpdateContent(const Ref<ShopCard>& item) { data = item; }
    /// From 0 at the left end to 1 at the right.
    void UpdatePosition(float position);
    /// Shows the odds, or hides them again.
    void CardGradeInfo() const;
    /// The pack is highlighted while it can be had for a ticket, or for free.
    void ItemSetMaterial(int count) const;
    void AdSetMaterial(int seconds) const;

    bool IsBig() const { return big; }

private:
    void OnEnable() override { UpdatePosition(currentPosition); }
    void OnStart() override;
    void Update() override;
    Maybe<const Kestovan::ShopCardpackData> Pack() const { return data ? data->GetCardData() : nullptr; }

    Ref<ShopCard> data;
    bool big = false;
    float currentPosition = 0;
    float prevposition = 0;
    /// The shop's tab of packs, when the shop is loaded.
    Ref<Component> shopContentsCard;

    Ref<Animator> animator;
    Ref<Animator> packArt;
    Ref<Button> GradeInfobtn;
    Ref<Node> GradInfoObj;
    Ref<Text> NormalText;
    Ref<Text> RareText;
    Ref<Text> UniqueText;
    Look ItemGetMaterial = Look::Outline;
    Look BaseMaterial = Look::Normal;
    /// The middle is between these two.
    float MaxArea = 0.52f;
    float MinArewa = 0.48f;
    TEMPLATE_FIELDS(animator, packArt, GradeInfobtn, GradInfoObj, NormalText, RareText, UniqueText, ItemGetMaterial,
                    BaseMaterial, MaxArea, MinArewa)
};

/// Stands the cards side by side, and settles on the nearest when it is let go.
class ShopCardScrollView : public PointerTarget {
public:
    void UpdateData(const std::vector<Ref<ShopCard>>& items);
    /// Glides to that item.
    void ForceMove(int idx);
    /// Draws lower indexes over higher ones.
    void SortingList() const;

    bool WantsDrag(Vec2 direction) const override { return std::abs(direction.x) > std::abs(direction.y); }
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent&) override { ForceMove(RoundToInt(scroller)); }

private:
    void ScrollTo(float index);

    std::vector<Ref<ShopCardPackCell>> cells;
    /// The index in the middle, with its fraction.
    float scroller = 0;
    Lifetime glide;

    Prototype<ShopCardPackCell> cellPrefab;
    /// From one card to the next, as a share of the whole width.
    float cellInterval = 0.3f;
    TEMPLATE_FIELDS(cellPrefab, cellInterval)
};

#pragma once

#include "engine/base/Callback.h"
#include "engine/base/EnumNames.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/widgets/ScrollView.h"

#include <optional>
#include <vector>

/// A list of any length shown with a few slots, along one axis. As the content moves by whole lines, the slots that
/// leave one end go to the other and are filled again. Set `OnDragIndex`, then call `SetSlotObject`.
class RecycleScrollRect : public ScrollView {
public:
    /// Only the left, centre or right of it counts.
    enum class Alignment {
        UpperLeft,
        UpperCenter,
        UpperRight,
        MiddleLeft,
        MiddleCenter,
        MiddleRight,
        LowerLeft,
        LowerCenter,
        LowerRight,
    };
    friend ENUM_NAMES(Alignment, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft,
                      LowerCenter, LowerRight)

    /// Cells in a line: the columns of a vertical list, the rows of a horizontal one.
    int DivCnt = 1;
    /// Gaps between cells.
    int widthSpace = 0;
    int heightSpace = 0;
    /// Margins.
    int startWidthSpace = 0;
    int startHeightSpace = 0;
    /// For the list's owner; the list does not read it.
    bool Reverse = false;
    Alignment childAlignment = Alignment::UpperLeft;

    /// Fills a slot with the item of that index.
    Callback<int, Ref<Node>> OnDragIndex;
    /// When set, it replaces the listeners of each slot's button at the next `SetSlotObject`.
    Callback<Ref<Node>> OnClickSlot;
    AssetKey SlotObjectT;
    /// A ring, which only ever grows. The content's children are the same slots in the order that they are shown.
    std::vector<Ref<Node>> SlotList;

    /// Builds the list for a new number of items and shows its start.
    void SetSlotObject(const AssetKey& slot, int count);
    /// Goes back to the start and fills every slot again.
    void Refresh();
    /// Recycles the slots for where the content is now. It runs by itself whenever the content has moved.
    void CalculatePosition();

    void AddListener(Callback<int, Ref<Node>> fill) { OnDragIndex = std::move(fill); }
    void AddClickListener(Callback<Ref<Node>> click) { OnClickSlot = std::move(click); }
    const std::vector<Ref<Node>>& GetSlotList() const { return SlotList; }
    int dataSize() const { return itemCount; }

protected:
    void OnCreate() override;
    void OnContentMoved() override { CalculatePosition(); }

private:
    void Build();
    void AddSlot();
    int PoolSize() const;
    void SizeContent() const;
    void ListenToClicks(const Ref<Node>& slot);
    void RecycleForward();
    void RecycleBackward();
    void PlaceSlots() const;
    Vec2 SlotPosition(int place) const;
    /// The slot that is `place` steps round the ring from the first one shown.
    Ref<Node> SlotAt(int place) const;
    int PerLine() const { return std::max(DivCnt, 1); }

    /// Where in the ring the first slot shown is; none while the list is empty.
    std::optional<int> SlotCurIndex;
    int itemCount = 0;
    int firstLine = 0;
    /// The pitch of the cells: a slot and its gap.
    float slotWidth = 0;
    float slotHeight = 0;

    TEMPLATE_FIELDS(DivCnt, widthSpace, heightSpace, startWidthSpace, startHeightSpace, Reverse, childAlignment)
};

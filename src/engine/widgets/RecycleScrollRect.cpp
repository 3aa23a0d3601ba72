/*
 * Shows a long list with a small pool of slots, handing those that scroll out at one end to the
 * items coming in at the other. SetSlotObject starts over and Build measures a slot, sizes the
 * content for all items and fills the pool; after that CalculatePosition follows the scrolling.
 * `SlotList` serves as a ring in which `SlotCurIndex` marks the slot at the first place, and it
 * must move in step with `firstLine`. While it is empty, no slots are handed out or placed.
 */
#include "engine/widgets/RecycleScrollRect.h"

#include "engine/assets/Assets.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Axis.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/ScrollView.h"

REGISTER_COMPONENT(RecycleScrollRect)

namespace {

constexpr Vec2 TopLeft{0, 1};
/// Lines beyond those that fit the view whole: one cut off at each end.
constexpr int SpareLines = 2;

enum class Side { Left, Center, Right };

Side SideOf(RecycleScrollRect::Alignment alignment) {
    constexpr int Sides = 3;
    // Only the remainder counts, so values 1, 4 and 7 all mean Center.
    return static_cast<Side>(static_cast<int>(alignment) % Sides);
}

} // namespace

void RecycleScrollRect::OnCreate() {
    vertical = !horizontal;
    ScrollView::OnCreate();
}

void RecycleScrollRect::SetSlotObject(const AssetKey& slot, int count) {
    SlotObjectT = slot;
    itemCount = count;
    for (const Ref<Node>& existing : SlotList) {
        existing->SetActive(false);
        if (const Ref<Button> button = existing->GetComponent<Button>(); button && OnClickSlot)
            button->OnClick.Clear();
    }
    // With no items Build is skipped and this stays empty, which leaves the slots hidden and makes
    // scrolling do nothing to them.
    SlotCurIndex.reset();
    if (itemCount > 0)
        Build();
}

void RecycleScrollRect::Build() {
    if (SlotList.empty())
        AddSlot();
    // The slot's size may come from its content, so layout has to run before the size is read
    // below.
    Layout::Rebuild(*SlotList.front());
    // A pitch is divided by, so a slot of no size still takes a pixel.
    slotWidth = std::max(SlotList.front()->Size().x + static_cast<float>(widthSpace), 1.0f);
    slotHeight = std::max(SlotList.front()->Size().y + static_cast<float>(heightSpace), 1.0f);
    SizeContent();

    // The pool only grows, and never beyond the number of items on account of this call: 3 items
    // need no more than 3 slots, however large the view.
    while (Count(SlotList) < std::min(PoolSize(), itemCount))
        AddSlot();
    if (OnClickSlot)
        for (const Ref<Node>& slot : SlotList)
            ListenToClicks(slot);
    SlotCurIndex = 0;
    Refresh();
}

void RecycleScrollRect::AddSlot() {
    const Ref<Node> slot = Assets::InstantiateNow(SlotObjectT, Content());
    slot->SetName(std::to_string(SlotList.size()));
    slot->SetAnchors({TopLeft, TopLeft});
    SlotList.push_back(slot);
}

// A vertical view 400 high with a pitch of 100 has 4 + 2 = 6 lines, so 3 slots to a line make 18.
// With a single slot to a line one more is added, making 7.
int RecycleScrollRect::PoolSize() const {
    const Vec2 view = GetNode().Size();
    const int rows = Saturate(view.y / slotHeight) + SpareLines;
    const int lines = horizontal ? Saturate(view.x / slotWidth) + SpareLines : rows;
    return PerLine() == 1 ? 1 + lines : std::min(PerLine(), rows) * lines;
}

void RecycleScrollRect::SizeContent() const {
    // Rounds up to whole lines: 7 items in lines of 3 take 6 / 3 + 1 = 3. Build runs only with at
    // least one item, so the subtraction stays at 0 or above.
    const int wholeLines = (itemCount - 1) / PerLine() + 1;
    const auto lines = static_cast<float>(wholeLines);
    Vec2 size = GetNode().Size();
    if (horizontal)
        size.x = static_cast<float>(3 * startWidthSpace) + slotWidth * lines;
    else
        size.y = static_cast<float>(2 * startHeightSpace) + slotHeight * lines;

    Node& slots = *Content();
    slots.layout = {};
    // Anchored and pivoted at its top left, the content grows rightwards and downwards, which is
    // what SlotPosition counts on.
    slots.SetAnchors({TopLeft, TopLeft});
    slots.SetPivot(TopLeft);
    slots.SetSize(size);
    slots.SetAnchoredPosition({});
}

void RecycleScrollRect::ListenToClicks(const Ref<Node>& slot) {
    const Ref<Button> button = slot->GetComponent<Button>();
    if (!button)
        return;
    // Build can run again over the same slots, and without this a click would be reported once for
    // each run.
    button->OnClick.Clear();
    button->OnClick.Subscribe(this, [this, slot] { OnClickSlot(slot); });
}

void RecycleScrollRect::Refresh() {
    // First, so that the jump finds nothing to recycle.
    firstLine = 0;
    SetHorizontalPosition(0);
    SetVerticalPosition(1);
    if (!SlotCurIndex)
        return;
    // Goes by place in the ring and not by position in `SlotList`, so it also works after
    // scrolling has turned the ring: place 0 gets item 0 wherever it starts.
    for (int index = 0; OnDragIndex && index < std::min(Count(SlotList), itemCount); ++index) {
        const Ref<Node> slot = SlotAt(index);
        OnDragIndex(index, slot);
        slot->SetActive(true);
    }
    PlaceSlots();
}

// Steps line by line even over a long jump, so the ring and `firstLine` stay matched throughout.
// With 20 items, 7 slots and one to a line, the furthest first line is 13, where the last slot
// shows item 19.
void RecycleScrollRect::CalculatePosition() {
    if (!SlotCurIndex)
        return;
    const Vec2 pitch = Vec2{slotWidth, slotHeight} * Content()->Scale();
    const Axis axis = horizontal ? Axis::X : Axis::Y;
    // Clamped, so that a fling that overshoots an end within one frame still brings that end's items.
    const int line =
        std::clamp(Saturate(Along(axis, Scrolled()) / Along(axis, pitch)), 0, std::max(itemCount - Count(SlotList), 0));
    if (line == firstLine)
        return;
    while (firstLine < line)
        RecycleForward();
    while (firstLine > line)
        RecycleBackward();
    PlaceSlots();
}

void RecycleScrollRect::RecycleForward() {
    for (int cell = 0; cell < PerLine(); ++cell) {
        // With 7 slots, one to a line and `firstLine` at 2, the slot that showed item 2 gets item
        // 9 and becomes the last in the ring. `firstLine` may only rise after the loop, as every
        // cell's index is reckoned from its old value.
        const int index = firstLine * PerLine() + Count(SlotList) + cell;
        if (index < itemCount)
            OnDragIndex(index, SlotAt(0));
        else
            SlotAt(0)->SetActive(false);
        // Turns even when the slot was hidden for want of an item, so that RecycleBackward can
        // undo the step exactly.
        SlotCurIndex = (SlotCurIndex.value() + 1) % Count(SlotList);
    }
    ++firstLine;
}

void RecycleScrollRect::RecycleBackward() {
    for (int cell = 0; cell < PerLine(); ++cell) {
        // Steps back before the slot is used, making the last slot the first. Adding the count
        // beforehand keeps the index from going negative at 0.
        SlotCurIndex = (SlotCurIndex.value() + Count(SlotList) - 1) % Count(SlotList);
        const int index = firstLine * PerLine() - 1 - cell;
        // Content pulled far past its end may have left whole lines with no item behind.
        if (index >= itemCount)
            continue;
        SlotAt(0)->SetActive(true);
        OnDragIndex(index, SlotAt(0));
    }
    --firstLine;
}

void RecycleScrollRect::PlaceSlots() const {
    for (int place = 0; place < Count(SlotList); ++place) {
        const Ref<Node> slot = SlotAt(place);
        // Moving each slot to the end in turn leaves the siblings in the order of their items.
        slot->SetAsLastSibling();
        if (slot->IsActiveSelf())
            slot->SetLocalPosition(SlotPosition(place));
    }
}

Vec2 RecycleScrollRect::SlotPosition(int place) const {
    const int wholeLine = firstLine + place / PerLine();
    const auto line = static_cast<float>(wholeLine);
    const auto cell = static_cast<float>(place % PerLine());
    const Vec2 margin{static_cast<float>(startWidthSpace), static_cast<float>(startHeightSpace)};
    // What a line of slots leaves free across the content; only that side of `lead` is used below.
    const Vec2 spare = Content()->Size() - Vec2{slotWidth, slotHeight} * static_cast<float>(PerLine());

    Vec2 lead;
    if (const Side side = SideOf(childAlignment); side != Side::Left)
        lead = (side == Side::Center ? spare / 2 : spare) + margin;
    if (horizontal)
        return {slotWidth * line + slotWidth / 2 + margin.x, -(lead.y + slotHeight * cell + slotWidth / 2 + margin.y)};
    return {lead.x + slotWidth * cell + slotWidth / 2, -(slotHeight * line + slotHeight / 2 + margin.y)};
}

// Wraps round the ring: with 7 slots and the first place at 5, place 3 is slot 1. `SlotCurIndex`
// must be set, since value() throws when it is empty.
Ref<Node> RecycleScrollRect::SlotAt(int place) const {
    return SlotList[(SlotCurIndex.value() + place) % Count(SlotList)];
}

/*
 * Fills a recycling list with the numbers from 0 up to DataCount - 1 and logs the index of a
 * clicked cell.
 */
#include "game/ui/cheats/TestRect.h"

#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

#include <numeric>

REGISTER_COMPONENT(TestSlot)
REGISTER_COMPONENT(TestRect)

void TestSlot::Set(int value, int place) {
    // Cells are reused for other places, so the index must be renewed with the label, or a click
    // would log the old place.
    index = place;
    label->SetText(std::to_string(value));
}

void TestRect::OnStart() {
    testData.resize(DataCount);
    std::iota(testData.begin(), testData.end(), 0);
    rect->AddClickListener(
        [](const Ref<Node>& cell) { Log::Info("clicked index:{}", cell->GetComponent<TestSlot>()->Index()); });
    rect->AddListener(
        [this](int index, const Ref<Node>& cell) { cell->GetComponent<TestSlot>()->Set(testData[index], index); });
    // Comes last, when the data and both listeners are in place for the cells.
    rect->SetSlotObject(slotTemplate, DataCount);
}

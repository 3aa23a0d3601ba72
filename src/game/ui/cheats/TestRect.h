#pragma once

#include "engine/base/Ref.h"
#include "engine/draw/Text.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/RecycleScrollRect.h"

/// One numbered cell of the list's test screen.
class TestSlot : public Component {
public:
    void Set(int value, int place);
    int Index() const { return index; }

private:
    int index = 0;

    Ref<Text> label;
    TEMPLATE_FIELDS(label)
};

/// A screen for trying the recycling list by hand: "UI/Cheats/TestRect".
class TestRect : public Component {
private:
    void OnStart() override;

    std::vector<int> testData;

    Ref<RecycleScrollRect> rect;
    AssetKey slotTemplate;
    int DataCount = 100;
    TEMPLATE_FIELDS(rect, slotTemplate, DataCount)
};

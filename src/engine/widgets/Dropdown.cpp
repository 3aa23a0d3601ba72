/*
 * Offers a list of options as toggles, one row each, and shows the chosen one in the caption. Rows
 * are made on demand and reused. Every change of value goes through `SetValueSilently`, which
 * clamps it and sets the rows to match.
 */
#include "engine/widgets/Dropdown.h"

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/draw/Text.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Pressable.h"
#include "engine/widgets/Toggle.h"

REGISTER_COMPONENT(Dropdown)

void Dropdown::OnCreate() {
    Pressable::OnCreate();
    SetOpen(false);
}

void Dropdown::OnDisable() {
    Pressable::OnDisable();
    SetOpen(false);
}

void Dropdown::SetOptions(std::vector<std::string> texts) {
    options = std::move(texts);
    while (rows.size() < options.size())
        AddRow();
    for (size_t i = 0; i < rows.size(); ++i) {
        rows[i]->SetActive(i < options.size());
        if (i < options.size())
            for (const Ref<Text>& text : rows[i]->GetNode().GetComponentsInChildren<Text>())
                text->SetText(options[i]);
    }
    // The old value may now be out of range: 4 becomes 2 when three options are left, and no
    // signal tells of it.
    SetValueSilently(value);
}

void Dropdown::AddRow() {
    const int index = Count(rows);
    const Ref<Toggle> added = rows.emplace_back(row.Make(rowParent ? Ref<Node>(rowParent) : list));
    added->GetNode().SetName("option" + std::to_string(index));
    // The new state is ignored: tapping the chosen row still closes the list, and `SetValue` turns
    // that row on again.
    added->OnValueChanged.Subscribe(this, [this, index](bool) {
        SetOpen(false);
        SetValue(index);
    });
}

void Dropdown::SetValue(int index) {
    const int before = value;
    SetValueSilently(index);
    if (value != before)
        OnValueChanged.Emit(value);
}

void Dropdown::SetValueSilently(int index) {
    // The inner `max` keeps the upper bound from being -1 without options.
    value = std::clamp(index, 0, std::max(Count(options) - 1, 0));
    caption->SetText(options.empty() ? "" : options[value]);
    for (int i = 0; i < Count(rows); ++i)
        rows[i]->SetOnSilently(i == value);
}

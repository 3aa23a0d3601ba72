#pragma once

#include "engine/assets/Assets.h"
#include "engine/base/Ref.h"
#include "engine/draw/Text.h"
#include "engine/input/PointerTarget.h"
#include "engine/reactive/Signal.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Pressable.h"
#include "engine/widgets/Toggle.h"

#include <string>
#include <vector>

class Text;

/// Shows the chosen one of a few options, and all of them when tapped. A tap on anything in its list that is not an
/// option closes it, so a large invisible part of the list catches the taps outside.
class Dropdown : public Pressable {
public:
    /// Fires for a change made from code too.
    Signal<int> OnValueChanged;

    const std::vector<std::string>& Options() const { return options; }
    /// The texts as they are shown. The value is kept as far as it can be, silently.
    void SetOptions(std::vector<std::string> texts);
    int Value() const { return value; }
    /// Clamped to the options.
    void SetValue(int index);
    void SetValueSilently(int index);

    bool IsOpen() const { return list->IsActiveSelf(); }
    void SetOpen(bool open) const { list->SetActive(open); }

    void OnPointerClick(const PointerEvent&) override { SetOpen(!IsOpen()); }

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    void AddRow();

    std::vector<std::string> options;
    std::vector<Ref<Toggle>> rows;
    int value = 0;

    Ref<Text> caption;
    /// Active while it is open.
    Ref<Node> list;
    /// Takes the options' rows; without one, the list does.
    OptionalRef<Node> rowParent;
    /// One option: a toggle, all of whose texts show the option's.
    Prototype<Toggle> row;
    TEMPLATE_FIELDS(caption, list, rowParent, row)
};

#pragma once

#include "engine/assets/Assets.h"
#include "engine/base/Ref.h"
#include "engine/reactive/Signal.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/RecycleScrollRect.h"
#include "engine/widgets/Toggle.h"

#include <filesystem>

/// Wires up a scene that uses a little of everything in the engine and the kit. What it shows is in `templates/`.
class Playground : public Component {
public:
    static constexpr int Items = 200;

    /// Makes the scene in the running engine.
    static Ref<Playground> Open();
    /// Where the tests leave their pictures of the scene, to be looked at.
    static std::filesystem::path PicturesFolder();

    /// Each popup, once it is there.
    Signal<Ref<Node>> OnPopup;
    /// The number on each slot that is tapped.
    Signal<std::string> OnPicked;

    Ref<Button> openBtn;

private:
    void OnStart() override;

    Ref<Node> canvas;
    Ref<Toggle> listTab;
    Ref<RecycleScrollRect> list;
    Ref<Node> words;
    AssetKey popup;
    AssetKey cell;
    TEMPLATE_FIELDS(openBtn, canvas, listTab, list, words, popup, cell)
};

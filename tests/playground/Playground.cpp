/*
 * Runs a demo scene built from templates: a list of numbered slots, a tab that swaps it for a
 * panel of words, and a button that opens a popup. Open adds the template folder and instantiates
 * the scene, and OnStart then connects the widgets. Outside code follows what happens through the
 * signals OnPopup and OnPicked. The smaller components get their references from template fields
 * and act on the nodes that carry them.
 */
#include "playground/Playground.h"

#include "engine/Engine.h"
#include "engine/assets/Assets.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/draw/Text.h"
#include "engine/motion/Animator.h"
#include "engine/motion/ParticleSystem.h"
#include "engine/motion/Path.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Button.h"

namespace {

/// Fills the labels that the kit leaves to a screen's code.
class Captions : public Component {
    struct Caption : TemplateFields {
        Ref<Text> label;
        std::string literal;
        TEMPLATE_FIELDS(label, literal)
    };

    void OnCreate() override {
        for (const Caption& caption : captions)
            caption.label->SetText(caption.literal);
    }

    std::vector<Caption> captions;
    TEMPLATE_FIELDS(captions)
};
REGISTER_COMPONENT(Captions)

/// Carries its node along a path over and over, facing the way it goes.
class PathWalker : public Component {
    void Update() override {
        // The share of the current lap, from 0 up to but not including 1. With a lap of 2 seconds,
        // game time 5 gives 2.5 laps and so 0.5.
        const auto share = static_cast<float>(std::fmod(Time::Game() / seconds, 1));
        const std::vector<Path::Vertex>& vertices = path->Vertices();
        // Finds the first vertex later than the share. The first and last vertices are left out of
        // the search, so that a vertex exists on both sides of the result. With times 0, 0.5 and 1
        // and a share of 0.75, the search ends at the last vertex and the walker is halfway along
        // the second piece. The path needs at least two vertices, in order of time.
        const auto to =
            std::ranges::upper_bound(vertices.begin() + 1, vertices.end() - 1, share, {}, &Path::Vertex::time);
        const auto from = to - 1;
        SetPosition(Lerp(from->position, to->position, (share - from->time) / (to->time - from->time)));
        // A scale of -1 mirrors the node while the piece leads left. A vertical piece counts as
        // leading right.
        GetNode().SetScale({to->position.x < from->position.x ? -1.0f : 1.0f, 1});
    }

    Ref<Path> path;
    float seconds = 1;
    TEMPLATE_FIELDS(path, seconds)
};
REGISTER_COMPONENT(PathWalker)

class PlaygroundPopup : public Component {
    void OnCreate() override {
        const Ref<Animator> motion = GetComponent<Animator>();
        buyBtn->OnClick.Subscribe(this, [this] { stars->Play(); });
        closeBtn->OnClick.Subscribe(this, [this, motion] {
            // Input is switched off first, so that a second tap cannot start the motion again. The
            // node itself stays until the animator enters Hidden.
            GetNode().interactive = false;
            motion->Play("Hide");
        });
        motion->OnStateEnter.Subscribe(this, [this](const std::string& state) {
            if (state == "Hidden")
                GetNode().Destroy();
        });
    }

    Ref<Button> buyBtn;
    Ref<Button> closeBtn;
    Ref<ParticleSystem> stars;
    TEMPLATE_FIELDS(buyBtn, closeBtn, stars)
};
REGISTER_COMPONENT(PlaygroundPopup)

Ref<Text> NumberOf(const Ref<Node>& slot) {
    return slot->GetComponentInChildren<Text>();
}

} // namespace

REGISTER_COMPONENT(Playground)

Ref<Playground> Playground::Open() {
    // Has to come before the scene is instantiated, whose key is looked up among the added
    // templates.
    Assets::AddFolder(PLAYGROUND_TEMPLATES);
    return Assets::InstantiateNow("Playground/Scene", &Engine::Current().Scene())->GetComponent<Playground>();
}

std::filesystem::path Playground::PicturesFolder() {
    return PLAYGROUND_PICTURES;
}

void Playground::OnStart() {
    listTab->OnValueChanged.Subscribe(this, [this](bool on) {
        list->SetActive(on);
        words->SetActive(!on);
    });
    openBtn->OnClick.Subscribe(this, [this] {
        // The popup arrives through a callback, so the signal goes out only once there is a node
        // to hand over.
        Assets::Instantiate(popup, canvas, this, [this](const Ref<Node>& shown) { OnPopup.Emit(shown); });
    });

    // Indexes start at 0 and the numbers shown at 1, so the last of 200 items, index 199, shows
    // 200. A click reads the number back from the slot's text.
    list->OnDragIndex = [](int index, const Ref<Node>& slot) { NumberOf(slot)->SetText(std::to_string(index + 1)); };
    list->OnClickSlot = [this](const Ref<Node>& slot) { OnPicked.Emit(NumberOf(slot)->GetText()); };
    // Comes after both handlers are set, so that they are in place for the slots this fills.
    list->SetSlotObject(cell, Items);
}

#include "engine/Engine.h"

#include "engine/assets/LoadQueue.h"
#include "engine/assets/TemplateLibrary.h"
#include "engine/base/Random.h"
#include "engine/base/Ref.h"
#include "engine/draw/Renderer.h"
#include "engine/input/InputRouter.h"
#include "engine/machine/AudioDevice.h"
#include "engine/machine/Preferences.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scheduler.h"
#include "engine/widgets/Layout.h"

#include <stdexcept>

namespace {

Engine* current = nullptr;

} // namespace

Engine::Engine(Machine parts) : machine(std::move(parts)), dice(machine.seed), flair(~machine.seed) {
    if (current)
        throw std::logic_error("only one engine can run at a time");
    current = this;

    input = std::make_unique<InputRouter>();
    preferences = std::make_unique<Preferences>(machine.files);
    templates = std::make_unique<TemplateLibrary>();
    templates->AddFolder(machine.content / "templates");
    loads = std::make_unique<LoadQueue>();
    renderer = std::make_unique<Renderer>(machine);
    scheduler = std::make_unique<Scheduler>(*Maybe(machine.clock));
    tweens = std::make_unique<TweenRunner>();

    root = Node::MakeRoot();
    ReplaceScene();
}

Engine::~Engine() {
    // The tree goes first and hooks still run, so they must find every other part of the engine in place.
    root->TearDown();
    scheduler->DropRoutines();
    *loads = {};
    root.reset();
    current = nullptr;
}

Engine& Engine::Current() {
    return *Maybe(current);
}

void Engine::Step(float seconds) {
    scheduler->BeginFrame(seconds);
    input->Deliver();
    loads->FinishDue();
    scheduler->RunStartHooks();
    scheduler->RunUpdates();
    scheduler->RunRoutines();
    tweens->Advance();
    scheduler->RunAnimation();
    scheduler->RunLateUpdates();
    Layout::Update(*root);
    scheduler->RunEndOfFrameRoutines();
    scheduler->DestroyCondemned();
    // What the last two steps made must not be drawn before it has been placed.
    Layout::Update(*root);
}

bool Engine::HasWorkForNextFrame() const {
    return !loads->IsEmpty() || scheduler->HasRoutineDue();
}

void Engine::Draw() {
    renderer->Draw(*root);
}

void Engine::SetPaused(bool value) {
    if (paused == value)
        return;
    paused = value;
    if (machine.audio)
        machine.audio->SetSuspended(value);
    OnPause.Emit(value);
}

Node& Engine::Scene() const {
    return *scene;
}

Node& Engine::ReplaceScene() {
    // The new scene comes first, so that a hook of the old one that makes a node has somewhere to put it.
    const Ref<Node> old = std::exchange(scene, root->AddChild("Scene"));
    scene->SetAsFirstSibling();
    if (old)
        old->DestroyNow();
    return *scene;
}

Random& Dice() {
    return Engine::Current().dice;
}

Random& Flair() {
    return Engine::Current().flair;
}

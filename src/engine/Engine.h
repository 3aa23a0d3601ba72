#pragma once

// The engine runs a tree of nodes on a machine. One engine exists at a time; it can be torn down and another built in
// the same process, and the same seed and input give the same run.
//
// A frame runs in this order, and code may rely on it:
//   input, finished loads, start hooks, updates, routines, tweens, animators, late updates, layout,
//   end-of-frame routines, destruction. Drawing is a separate call.

#include "engine/base/Random.h"
#include "engine/base/Ref.h"
#include "engine/machine/Machine.h"
#include "engine/reactive/Signal.h"

#include <memory>

class InputRouter;
class LoadQueue;
class Node;
class Preferences;
class Renderer;
class Scheduler;
class TemplateLibrary;
class TweenRunner;

class Engine {
public:
    explicit Engine(Machine machine);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    static Engine& Current();

    /// Runs one frame that stands for `seconds` of real time.
    void Step(float seconds);
    /// Draws the tree as it stands. It changes nothing that the game can see.
    void Draw();
    /// The next frame goes on with something however soon it runs: a load finishes, or a routine whose wait is over
    /// resumes. Otherwise the game waits for time to pass or for an answer.
    bool HasWorkForNextFrame() const;

    /// The machine calls this when the application leaves the screen and when it is back. No frame runs between.
    void SetPaused(bool value);
    bool IsPaused() const { return paused; }
    Signal<bool> OnPause;

    /// The top of the tree. What hangs directly under it survives scene changes.
    Node& Root() const { return *root; }
    /// The current scene, which also takes whatever is made without a parent.
    Node& Scene() const;
    /// Destroys the current scene at once and puts an empty one in its place.
    Node& ReplaceScene();

    const Machine& GetMachine() const { return machine; }
    FileSystem& Files() const { return *Maybe(machine.files); }
    Preferences& Prefs() const { return *preferences; }
    TemplateLibrary& Templates() const { return *templates; }
    LoadQueue& Loads() const { return *loads; }
    Device& GetDevice() const { return *Maybe(machine.device); }
    Renderer& GetRenderer() const { return *renderer; }
    Scheduler& GetScheduler() const { return *scheduler; }
    InputRouter& GetInput() const { return *input; }
    TweenRunner& GetTweens() const { return *tweens; }

private:
    friend Random& Dice();
    friend Random& Flair();

    Machine machine;
    Random dice;
    Random flair;
    bool paused = false;

    std::unique_ptr<InputRouter> input;
    std::unique_ptr<Preferences> preferences;
    std::unique_ptr<TemplateLibrary> templates;
    std::unique_ptr<LoadQueue> loads;
    std::unique_ptr<Renderer> renderer;
    std::unique_ptr<Scheduler> scheduler;
    std::unique_ptr<TweenRunner> tweens;

    std::unique_ptr<Node> root;
    Ref<Node> scene;
};

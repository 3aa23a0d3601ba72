#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"

#include <deque>
#include <vector>

class Button;
class PanAndZoom;
class TutorialEntity;

/// The root of a tutorial's template. It runs the steps below it in their order, and then hands back to the system.
class TutorialMap : public Component {
public:
    TutorialMap();

    void StartMap();
    /// Ends the map at its next pass, and gives back whatever its steps may have taken away.
    void OnClickSkip();

    /// The steps finished so far.
    int Progress() const { return scenarioSize - scenarioCurSize; }

    Callback<> skipAction;
    /// Keeps real taps from the game while it is shown.
    Ref<Node> Lock;

private:
    void OnCreate() override;
    Routine Run();
    void End();

    /// One in each of Juniper's bubbles. The map hides them all, and a step that lists its own shows it.
    std::vector<Ref<Button>> skipBtn;
    /// The steps still to start.
    std::deque<Ref<TutorialEntity>> scenario;
    int tutoNum = 0;
    int scenarioSize = 0;
    int scenarioCurSize = 0;
    Ref<TutorialEntity> curEntity;
};

/// The island's camera on the island, and the stage's elsewhere. Nothing while neither is loaded.
Ref<PanAndZoom> TutorialCamera();

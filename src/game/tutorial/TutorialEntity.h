#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"
#include "game/tutorial/TutorialIdent.h"

/// One step of a map. Its node is activated for its turn and destroyed after it.
class TutorialEntity : public Component {
public:
    /// An override calls this first, and `Done` when it has finished.
    virtual void StartEntity();
    void Done();

    /// The map goes on at its next pass.
    bool Complete = false;

protected:
    /// `Done`, for something that may call back after the step has gone.
    Callback<> WhenDone() {
        return {this, [this] { Done(); }};
    }
    void FinishAfter(float realSeconds) { StartRoutine(Await(Wait::RealSeconds(realSeconds))); }
    void FinishWhen(std::function<bool()> condition) { StartRoutine(Await(Wait::Until(std::move(condition)))); }

    /// Shown while the step runs.
    std::vector<Ref<Node>> activeList;

private:
    Routine Await(Wait wait);

    TEMPLATE_FIELDS(activeList)
};

/// A step that does one thing and is finished.
class TutorialAction : public TutorialEntity {
public:
    void StartEntity() final;

private:
    virtual void Act() = 0;
};

/// A step that is aimed at a target: `at="FacilityManager" targetIdx="1000"`.
class TutorialAimedStep : public TutorialEntity {
protected:
    Ref<Node> FindTarget() const;

    TutorialIdent id = TutorialIdent::None;
    int targetIdx = -1;
    int targetSubIdx = -1;

private:
    /// `id` for templates, where that word names the node.
    TutorialIdent& at = id;
    TEMPLATE_FIELDS(at, targetIdx, targetSubIdx)
};

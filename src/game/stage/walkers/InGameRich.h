#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"

class InGameFacility;
class InGamePath;
class InGameStage;

/// The rich visitor. He walks down the main path and stops at every open work floor, whose work is finished without
/// taps while he stands there; then he leaves by the exit.
class InGameRich : public Component {
public:
    enum class State { Run, EndRun, Skill };

    void Init();
    State CurState() const { return state; }

    /// Runs once, at the end of the exit path.
    Callback<> OnEnd;

private:
    void Update() override;
    void UpdateRun();
    void UpdateSkill();
    void UpdateEndRun();
    /// Stands him on `path`, and tells whether he has reached the end of this leg.
    bool WalkAlong(const InGamePath& path) const;
    /// The facility at `facilityOrder`, if it is open.
    Ref<InGameFacility> OpenFacilityAhead() const;

    State state = State::Run;
    Ref<InGameStage> stage;
    Ref<InGamePath> main_path;
    Ref<InGamePath> end_path;
    /// The vertex where this leg ends.
    int targetMainIdx = 0;
    /// The share of the current path that is behind him.
    float deltaTime = 0;
    /// Seconds at this facility.
    float skillDeltaTime = 0;
    int facilityOrder = 0;

    Ref<Node> skillEffect;
    /// His look on the way, hidden while `skillEffect` shows him tipping.
    Ref<Node> walkingFigure;
    float skillTime = 2;
    TEMPLATE_FIELDS(skillEffect, walkingFigure, skillTime)
};

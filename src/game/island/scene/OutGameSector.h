#pragma once

#include "engine/base/Lifetime.h"
#include "engine/base/Ref.h"
#include "engine/reactive/Reactive.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"
#include "game/tables/IslandTables.h"

class OutGameSectorButton;

/// A part of the island that lies under clouds until it is opened.
class OutGameFog : public Component {
public:
    /// The clouds shiver and fade, and then the part is activated.
    Routine coHideCloud();
    virtual void Activate() { fog->SetActive(false); }

    /// It is open.
    bool available = false;

protected:
    /// Each child is a cloud.
    Ref<Node> fog;

private:
    TEMPLATE_FIELDS(fog)
};

/// The events' islet.
class OutGameEventSector : public OutGameFog {
public:
    void Init();
};

/// A sector, which the player may open once its condition is met and the one before it is open.
class OutGameSector : public OutGameFog {
public:
    enum class SectorUnlockType { MonumentLevelSum = 1, MonumentCount, MonumentTargetLevel };

    void Init();
    void OnClickUnlock();
    /// Records it as open, and shows what that brings.
    void Activate() override;

    int idx = 0;
    /// Its own condition has been met.
    bool condition = false;
    /// Stands over it while it is closed.
    Ref<OutGameSectorButton> floatingUI;

private:
    void InitChecker();
    /// Meets the condition now, or else when the value reaches the row's threshold.
    void CheckObservable(const Reactive<int>& value);
    void CheckMonumentCount();
    void OnConditionMet();
    void ShowButton();
    void AnnounceOpening() const;

    Maybe<const Kestovan::IslandSectorData> sectorData;
    /// The watch of the condition.
    Lifetime disposable;
    bool isButtonRequested = false;
    /// From the tap until the clouds have gone.
    bool isOpening = false;

    TEMPLATE_FIELDS(idx)
};

#pragma once

#include "engine/assets/ObjectPool.h"
#include "engine/base/Ref.h"
#include "engine/draw/Text.h"
#include "engine/input/Box.h"
#include "engine/motion/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"
#include "game/island/scene/OutGameCitizen.h"
#include "game/island/scene/OutGameMonument.h"
#include "game/island/scene/OutGameSector.h"
#include "game/island/scene/OutGameTowerMonument.h"
#include "game/stage/InGamePath.h"
#include "game/ui/PanAndZoom.h"

/// The root of the island's scene. It sets up what stands there, sends the citizens out and runs the supply ship.
class OutGameIsland : public Component {
public:
    void Init();
    void Clear();
    /// Redraws the sectors, and lets the citizens and the tower follow what is open.
    void UpdateSector();
    void MonumentOn(int idx) const;

    /// Nothing for an unknown index.
    Ref<OutGameMonument> GetMonument(int idx) const;
    Ref<OutGameSector> GetSector(int idx) const;
    Ref<Node> GetTowerObject() const;
    void TowerInit() const;

    /// Every call starts one more stream of citizens.
    void StartCoSpawnCitizen();
    /// The tutorial's ship brings the first citizens and sails on.
    void CruiseTween();
    void TutoCruiseHide() const { tutoCruise->SetActive(false); }

    /// Without `hideForce`, a ship that is not `on` is seen to sail away.
    void ToggleCruise(bool on, bool hideForce) const;
    void InitCruiseText() const;
    void OnClickCruise() const;

    Ref<PanAndZoom> camera;
    /// What the tutorial shows where the house will stand. It carries an `OutGameMonumentCollider`.
    Ref<Node> tutorialCeoHouse;

private:
    void OnCreate() override;

    Routine coSpawnCitizen();
    void SendOut(const Ref<OutGameCitizen>& walker);

    ObjectPool<OutGameCitizen> citizenPool;
    std::vector<Ref<OutGameCitizen>> activeCitizenList;
    /// The vertex of the path at which citizens turn back.
    int endPointIdx = 0;
    bool spawnCitizen = false;

    std::vector<Ref<OutGameMonument>> monumentList;
    /// In walking order, each with the point where the walk ends while it is the last one open.
    std::vector<Ref<OutGameSector>> sectorList;
    std::vector<Ref<Node>> endSectorPoints;
    Ref<OutGameEventSector> eventSector;
    Ref<OutGameTowerMonument> towerObj;
    Ref<Node> tutoCruise;
    Ref<Node> cruiseInitPos;
    Ref<Node> cruiseTargetPos;
    Ref<Node> cruiseTargetEndPos;
    Ref<Animator> cruise;
    Ref<Box> cruiseBox;
    Ref<Text> cruiseRiceAmount;
    Ref<Node> citizenHolder;
    Ref<InGamePath> mainPath;
    AssetKey citizen;
    TEMPLATE_FIELDS(camera, tutorialCeoHouse, monumentList, sectorList, endSectorPoints, eventSector, towerObj,
                    tutoCruise, cruiseInitPos, cruiseTargetPos, cruiseTargetEndPos, cruise, cruiseBox, cruiseRiceAmount,
                    citizenHolder, mainPath, citizen)
};

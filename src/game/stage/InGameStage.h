#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"

class InGameFacility;
class InGameFacilityBase;
class InGameFacilityEmpty;
class InGameFacilityEnd;
class InGameFacilityRoulette;
class InGameFacilityStart;
class InGamePath;
class SpriteRenderer;
namespace Kestovan {
struct FacilityStageData;
}

/// The layout of a stage, and the facilities that it builds on it. They are its children, and go with it.
class InGameStage : public Component {
public:
    /// The ways into one floor's slots.
    struct SlotPaths : TemplateFields {
        SlotPaths();

        std::vector<Ref<InGamePath>> paths;
    };

    /// The scenery that comes with one floor.
    struct Rails : TemplateFields {
        std::vector<Ref<Node>> objs;
        TEMPLATE_FIELDS(objs)
    };

    InGameStage();

    /// `completion` runs once every facility has loaded.
    void Init(const Callback<>& completion = {});
    /// Shows the work floor of that order as built.
    void OpenFacility(int order);

    /// Nothing until the start and the exit have loaded.
    Ref<InGameFacilityBase> GetFacilityByIdx(int idx) const;
    /// The work facility of that order, built or not; nothing past the last.
    Ref<InGameFacility> GetFacility(int order) const;
    /// Where that floor's stretch of the main path ends.
    Vec2 GetEndPos(int floor) const;
    float GetSumCameraMinY(int floor) const;
    /// How many the layout has room for.
    int WorkFloorCount() const { return Count(SlotPathList); }
    const std::vector<Ref<InGamePath>>& SlotPathsOf(int order) const { return SlotPathList.at(order).paths; }

    const Ref<InGameFacilityStart>& FacilityStart() const { return facilityStart; }
    const Ref<InGameFacilityEnd>& FacilityEnd() const { return facilityEnd; }
    const Ref<InGameFacilityRoulette>& FAcilityRoulette() const { return facilityRoulette; }
    const Ref<InGameFacilityEmpty>& GetFacilityEmpty() const { return facilityEmpty; }

    /// Runs past every floor, built or not.
    Ref<InGamePath> MainPath;
    Ref<InGameFacilityStart> facilityStart;
    Ref<InGameFacilityEnd> facilityEnd;
    /// Only an event stage's exit has one.
    Ref<InGameFacilityRoulette> facilityRoulette;
    Ref<InGameFacilityEmpty> facilityEmpty;
    /// By order. An entry is empty until it has loaded.
    std::vector<Ref<InGameFacility>> facilities;

private:
    void Check() const override;
    void LoadFacilities(const Callback<>& completion);
    void SetUpFacility(const Kestovan::FacilityStageData& row, int facilityType, const Ref<Node>& instance);
    void FinishInit(const Callback<>& completion);
    void LoadDecoration();
    void ShowRails(int order, bool value) const;
    void HangExitUnder(int floor) const;
    void PlaceEmptyFloor() const;
    void ExtendCameraTo(int floor) const;

    Ref<SpriteRenderer> bg;
    /// By order.
    std::vector<SlotPaths> SlotPathList;
    std::vector<Rails> RailsList;
    /// Where the empty floor stands while that order is the next to be built.
    std::vector<Ref<Node>> FacilityEmptyTransList;
    /// By floor.
    std::vector<Ref<Node>> FacilityEndTransList;
    /// The parent of each facility, from the start to the exit.
    std::vector<Ref<Node>> FacilitiesRoots;
    /// The parent of the decoration.
    Ref<Node> facilitiesRoot;
    /// These follow the end of the lowest open floor; the first keeps `LastFacilityDistance` to its right and below.
    Ref<Node> LastFacilityTrans;
    Ref<Node> LastFacilitySlotTrans;
    Vec2 LastFacilityDistance;
    Ref<Node> EmptyTrans;
    /// By floor: how far it moves the camera's lower bound.
    std::vector<float> cameraMinYUnits;
    float cameraMinYPadding = -10;

    int loadsLeft = 0;
};

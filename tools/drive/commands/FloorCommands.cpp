// Setting up the running stage's facilities, and watching its walkers.

#include "drive/Command.h"
#include "drive/Failure.h"
#include "drive/Session.h"
#include "engine/base/BigInt.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "game/core/Config.h"
#include "game/stage/FacilityUpgradeExtention.h"
#include "game/stage/InGameStage.h"
#include "game/stage/InGameTycoon.h"
#include "game/stage/facilities/InGameFacility.h"
#include "game/stage/facilities/InGameSlot.h"
#include "game/stage/walkers/InGameLumpet.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/FacilityData.h"
#include "game/userdata/records/LumpetData.h"
#include "game/userdata/records/ManagerData.h"
#include "game/userdata/records/StageData.h"

#include <algorithm>

namespace Drive {

namespace {

// Every line here that touches the live stage comes through this, so that a script gets a clear
// message when the tycoon is absent or not ready yet.
InGameTycoon& Tycoon() {
    const auto tycoon = InGameTycoon::Current();
    if (!tycoon || !tycoon->IsReady())
        Fail("no stage is running");
    return *tycoon;
}

// The saved record of a facility, as opposed to the object on the stage that Automate and the
// automated value use.
FacilityData& Record(int facility) {
    const auto record = CurMode().StageData->GetFacility(facility);
    if (!record)
        Fail("this stage has no facility {}", facility);
    return *record;
}

void SetLevel(Session& session, int facility, int level) {
    // The level is looked up before the record is touched, so a refused level changes nothing. An
    // unknown level is therefore reported ahead of a facility that this stage lacks.
    if (!Kestovan::FacilityUpgradeExtention::GetUpgradeData(facility, level))
        Fail("facility {} has no level {}", facility, level);
    Record(facility).IncreaseLevel(level);
    session.Step();
}

// Opens one floor a step until the wanted number stands. When the next floor to open is 3 and 5
// are asked for, it opens 3, 4 and 5 and stops with 6 as the next. If enough floors stand already,
// the loop does not run.
void BuildFloors(Session& session, int floors) {
    StageData& stage = *CurMode().StageData;
    // The limit itself is refused: with a MaxOpenFloor of 11, the most that can be asked for is
    // 10, which is also the number in the message.
    if (floors >= stage.MaxOpenFloor)
        Fail("this stage has {} work floors", stage.MaxOpenFloor - 1);
    while (stage.NextOpenFloor <= floors) {
        // The loop ends because opening a floor moves NextOpenFloor on.
        stage.OpenFacility();
        session.Step();
    }
}

// Finds the seat first, then grants the manager and sets the level, and equips last. With no seat
// free it fails before anything has been granted.
void Seat(Session& session, int facility, int manager, std::optional<int> level) {
    FacilityData& record = Record(facility);
    int seat = 0;
    // Walks past the taken seats. If SeatCount were 2 and both were taken, seat would reach 2 and
    // the line would fail; otherwise it stops at the lowest free seat.
    while (record.GetManagerIdx(seat) != FacilityData::NoManager)
        if (++seat == InGameFacilityBase::SeatCount)
            Fail("facility {} has no free seat", facility);

    // A manager who is owned already is not granted a second time.
    if (!CurMode().FindManager(manager))
        UserData().SetReward(Config::RewardType::Manager, manager, 1);
    // Looked up again because the manager may have come into the roster only through the grant
    // above. Without a level, the present one stays.
    if (level)
        CurMode().FindManager(manager)->ManagerLvProperty.Set(*level);
    record.EquipManager(seat, manager);
    session.Step();
}

void Automate(Session& session, std::optional<int> only) {
    // With no facility named, value_or(idx) compares each index with itself, so all of them match;
    // with one named, just that one does.
    for (const auto& [idx, record] : CurMode().StageData->FacilityState)
        if (idx == only.value_or(idx))
            Tycoon().curInGameStage->GetFacilityByIdx(idx)->SetAuto(true);
    session.Step();
}

void SendWalkers(Session& session, int count, std::optional<int> lumpet) {
    constexpr double SecondsApart = 0.4;
    for (int sent = 0; sent < count; ++sent) {
        // Without a Lumpet named, the first one in the current roster walks.
        Tycoon().CreateProduct(lumpet.value_or(CurMode().LumpetData[0]->LumpetIdx));
        // Game time passes between two walkers so that they do not all set out at once; 5 walkers
        // take 2 seconds, counting the wait after the last one.
        session.Wait(SecondsApart);
    }
}

// The three values on waiting and working walkers differ just in the state they pass here. A
// walker has one state at a time, so it is not counted in two of them.
int WalkersIn(InGameLumpet::State state) {
    return static_cast<int>(
        std::ranges::count_if(Tycoon().ActiveProducts(), [=](const auto& unit) { return unit->CurState() == state; }));
}

BigInt Carried() {
    BigInt sum;
    // Summed as BigInt because the walkers' money is held in that type and need not fit an int.
    for (const Ref<InGameLumpet>& unit : Tycoon().ActiveProducts())
        sum += unit->Value;
    return sum;
}

} // namespace

DRIVE_COMMAND("level FACILITY LEVEL", "gives it that level for free", SetLevel);
DRIVE_COMMAND("floors COUNT", "builds work floors for free until there are that many", BuildFloors);
DRIVE_COMMAND("seat FACILITY MANAGER [LEVEL]", "grants the manager and puts it on the first free seat", Seat);
DRIVE_COMMAND("automate [FACILITY]", "has it, or all, work unmanaged until a seat changes or the stage reloads",
              Automate);
DRIVE_COMMAND("slots FACILITY COUNT", "opens that many slots, for as long",
              [](Session& session, int facility, int count) {
                  Record(facility).SetSlotCount(count);
                  session.Step();
              });
DRIVE_COMMAND("send COUNT [LUMPET]", "sends that many walkers out, as far as the stage has room", SendWalkers);

DRIVE_VALUE("walkers", "the Lumpets on the stage", [] { return Count(Tycoon().ActiveProducts()); });
DRIVE_VALUE("pacing", "those in a facility's wait line", [] { return WalkersIn(InGameLumpet::State::WaitFacility); });
DRIVE_VALUE("queueing", "those standing in a slot's queue", [] { return WalkersIn(InGameLumpet::State::WaitQueue); });
DRIVE_VALUE("working", "those in a slot, or casting", [] { return WalkersIn(InGameLumpet::State::Wait); });
DRIVE_VALUE("carried", "the money that walkers carry", Carried);
DRIVE_VALUE("automated FACILITY", "it works by itself",
            [](int facility) { return Tycoon().curInGameStage->GetFacilityByIdx(facility)->Auto(); });

} // namespace Drive

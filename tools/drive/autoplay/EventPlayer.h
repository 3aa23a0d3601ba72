#pragma once

// A timed event as a player of a few sittings a day meets it: at each sitting while it runs, into the fair by the
// island's button, the fair's stage run as the main stages are, the coin machine kept going and its coins spun on the
// wheel, the missions claimed as they fill and their pass rows taken, a free star of the fair taken when one is
// offered, and after it the event monuments built, emptied and raised on the island; once it has ended, its settlement.
//
// It spends gems on the wheel only when it has many to spare, once a sitting, and never watches an advert that a lesson
// does not make free. With `premium` it also buys the premium pass through the store and takes its rows too.

#include "drive/autoplay/Player.h"
#include "engine/base/BigInt.h"

#include <map>
#include <optional>
#include <utility>

class PopupEventRoulette;

namespace Drive {

class Script;

class EventPlayer {
public:
    /// For the event that has started. Whoever plays it gives it its sittings and puts the game away between them.
    EventPlayer(Script& played, Player& playing, bool buysPremium);

    int EventIdx() const { return eventIdx; }
    bool IsRunning() const;
    /// A sitting: onto the event's stage, a quarter of an hour or so there, and while the event runs on, back to the
    /// island for its monuments and the usual round there.
    void Sit();
    /// Before the game is put away: notes what the end would settle, should it come meanwhile.
    void BeforeBreak();
    /// After the end: answers the settlement's popups, and stands where the game has put it.
    void Settle();
    /// Prints what it came to, and keeps it in `$event_level` and the like.
    void Print();

private:
    /// What a run of the event came to, for the print and for the script.
    struct Takings {
        int coinSpins = 0;
        int gemSpins = 0;
        int goldSpins = 0;
        int missions = 0;
        int levelReached = 0;
        int passRows = 0;
        int premiumRows = 0;
        int freeLumpets = 0;
        int monumentsBuilt = 0;
        int monumentCollections = 0;
        int monumentLevels = 0;
        /// By reward type and index.
        std::map<std::pair<int, int>, BigInt> passPaid;
        std::map<std::pair<int, int>, BigInt> settlementPaid;
        int materialSettled = 0;
        int materialConverted = 0;
    };

    /// From wherever the game stands to the event's stage, by the island's event button.
    bool GoToEvent();
    void WaitFor(bool (*isThere)());
    /// On the event's stage for a sitting, or until nothing is left to do there.
    void StayAtFair();
    /// The event's own screens, which want more than the next free button.
    bool AnswerEvent();
    bool ClaimMission();
    bool TakeFreeLumpet();
    /// Takes every row that the missions have reached, the premium ones too once the pass is owned, and closes it.
    bool ClaimPass();
    /// Starts a run of the coin machine while it waits for a tap.
    bool RunMachine();
    int GemSpinPrice() const;
    bool HasGemsToSpare() const;
    /// Goes to the wheel when the coins pay for a spin, the gauge is full or gems are to spare.
    bool Spin();
    /// On the wheel: every spin that the coins pay for, the gold one when the gauge is full, one for gems when they
    /// are to spare, each prize taken; then it puts the wheel away.
    void SpinWheel();
    void AwaitStop(const PopupEventRoulette& wheel);
    void BuyPremium();
    void Purchase();
    void LeaveForIsland();
    /// Empties the event monuments that the island's round has built and raises them with their cards.
    void TendEventMonuments();
    /// The rewards that the end credited, as the settlement's popup shows them.
    void NoteSettlement();

    Script& script;
    Player& player;
    const bool premium;
    int eventIdx = 0;
    Takings takings;
    bool seatOffered = false;
    bool gemSpunThisSitting = false;
    /// The coins held when the wheel last had no spin to give.
    std::optional<BigInt> fruitlessAt;
    bool settled = false;
    int materialBefore = 0;
};

} // namespace Drive

#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Lifetime.h"
#include "engine/base/Ref.h"
#include "game/core/GameType.h"

// The road between stages. Main stages run in one sequence; clearing one moves the records on (`NextGameStage`) while
// the player is on the island, and entering loads the stage's scene (`ChangeInGameMode`). The scene's mode registers
// itself here, and once its floors stand it calls `InitPopups` (InGameSystemPopups.cpp).

class InGameMode;

/// Starts the stage scene, and carries out every move between stages and between the two record sets.
class InGameSystem : public Mortal {
public:
    void RegisteInGame(const Ref<InGameMode>& mode) { CurInGame = mode; }

    /// The running mode when it is a `T`, else nothing.
    template <class T>
    Ref<T> GetInGame() const {
        return CurInGame.template As<T>();
    }

    /// Draws the curtain and loads the scene of that game type.
    void StartGame(GameType type, const Callback<>& completion = {});
    /// The same for a fresh entry into the current stage.
    void ChangeMode(GameType type, const Callback<>& completion = {});
    /// Enters the main or the event stage from wherever the player is.
    void ChangeInGameMode(GameType type);

    /// Moves the records on to the next stage, or with `init` sets up a new player's first. It starts no scene.
    void NextGameStage(bool init = false);
    /// Jumps to that stage and restarts the scene; with `init` it only sets the current stage up afresh.
    void GoToGameStage(int stageIdx, bool init = false);
    /// A developer's jump, which leaves no trace in the analytics or the stage's clock.
    void CheatGoToGameStage(int stageIdx);
    /// That jump without the restart of the scene.
    void ResetToStage(int stageIdx);

    /// Builds the stage of the started event in the current set.
    void NewEventStage();
    /// Wipes the event set, whichever set is in play.
    void ClearEventStage();

    /// Lifts the curtain and plays the stories, popups and tutorials of entering a stage, one after another.
    void InitPopups();

    /// True while a stage move sets the balances to zero, which whoever counts spending must pass over.
    bool IsEmptyingPurse() const { return emptyingPurse; }

    Ref<InGameMode> CurInGame;
    /// A new city has been chosen, and its opening story is still to be played.
    bool nextStage = false;
    /// This entry has had its look at offline earnings and offers.
    bool firstInit = false;
    /// The event stage's tutorial is still to be played.
    bool IsActiveEventTuto = false;
    /// The timed offers have been shown since the last stage move.
    bool isPackageShowed = false;

private:
    class EntryChain;

    void OpenEventStage(EntryChain& chain);
    void QueueEarningsAndOffers(EntryChain& chain);
    void QueuePackageOffers(EntryChain& chain);
    void UnloadStage();
    void EmptyPurse(bool withMaterial = false);

    bool emptyingPurse = false;
};

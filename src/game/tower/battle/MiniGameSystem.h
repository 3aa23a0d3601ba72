#pragma once

// The tower's battle is a mode of its own inside the "MiniGame" scene: one object made from the template "Tower". The
// root owns one `MiniGameSystem`, which loads that template and keeps the live mode; every piece of the battle (its
// bars, units, boss skills and result popups) reaches it through `TowerBattle()`, which asks here while the game type
// is `MiniGame`.

#include "engine/base/Callback.h"
#include "engine/base/Lifetime.h"
#include "engine/base/Ref.h"

#include <string_view>

class MiniGameMode;

enum class MiniGameType { Tower = 1 };

/// Loads the tower mode and keeps the live one.
class MiniGameSystem : public Mortal {
public:
    /// The template of a kind; empty for a kind that the game does not have.
    static std::string_view AssetKey(MiniGameType type);

    /// Starts loading the mode of `type`; `action` runs once the mode exists and has loaded itself. A kind without a
    /// template loads nothing and never calls back.
    void LoadMiniGame(MiniGameType type, Callback<> action = {});

    /// The live mode when it is a `T`, else empty. A mode destroyed with its scene is never handed out.
    template <class T>
    Ref<T> GetMiniGame() const {
        return CurMiniGame.template As<T>();
    }

    /// Makes `mode` the current one, as a new mode does by itself.
    void RegisteMiniGame(const Ref<MiniGameMode>& mode) { CurMiniGame = mode; }
    /// Unloads the current mode's screens.
    void Unload();

    MiniGameType CurType() const { return curType; }

    Ref<MiniGameMode> CurMiniGame;

private:
    /// The kind whose load was last started.
    MiniGameType curType{};
};

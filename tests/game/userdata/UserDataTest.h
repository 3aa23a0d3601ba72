/*
 * Gives the save tests a user data system with a clock they step and files they can make fail. The
 * root node is inactive, so stepping the engine does not run the game, and Run updates the user
 * data by hand after each step.
 */
#pragma once

#include "engine/Engine.h"
#include "engine/base/DateTime.h"
#include "engine/base/Math.h"
#include "engine/machine/SteppedClock.h"
#include "engine/scene/Node.h"
#include "game/core/GameRoot.h"
#include "game/tables/TableSet.h"
#include "game/tables/Tables.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/save/SaveStore.h"
#include "support/MemoryFileSystem.h"

#include <gmock/gmock.h>

/// A root that is never started, over a few table rows and a data folder in memory: only the user data runs.
class UserDataTest : public testing::Test {
protected:
    static constexpr float FrameSeconds = 0.05f;

    UserDataTest() {
        tables.set.Replace("Define", "idx,value\nlumpet_tower_ticket_count,5");
        tables.set.Replace("FacilityStage",
                           "stage,facility_floor,facility_idx\n3,0,100\n3,1,1000\n3,2,1002\n3,3,1003\n3,99,200");
        GameRoot::Instance().GetNode().SetActive(false);
    }

    void Run(float seconds) {
        // Rounded, not cut off, so that 0.25 / 0.05 gives 5 frames even if the float quotient
        // falls just below.
        for (int frames = RoundToInt(seconds / FrameSeconds); frames > 0; --frames) {
            engine.Step(FrameSeconds);
            UserData().Update();
        }
    }

    // A finished write shows as a rename under the save's name.
    int Writes() { return files.renames[SaveStore::SaveName]; }
    std::string SaveOnDisk() const { return files.Read(SaveStore::SaveName).value(); }

    // The engine is given pointers to the files and the clock, so both are declared before it and
    // outlive it.
    MemoryFileSystem files;
    SteppedClock clock{DateTime(2027, 1, 4, 12)};
    Kestovan::Tables tables{Kestovan::TableSet()};
    Engine engine{{.clock = &clock, .files = &files}};
};

#include "game/userdata/save/SaveStore.h"

#include "game/userdata/SaveJson.h"
#include "game/userdata/save/SaveWriter.h"
#include "support/MemoryFileSystem.h"

#include <gmock/gmock.h>

using testing::AnyOf;

namespace {

// Games are told apart by their gems.
constexpr int NewGame = -1;
constexpr int Old = 1;
constexpr int New = 2;
constexpr int Later = 3;

std::string Game(int gems) {
    PlayerProgress progress;
    progress.Cash.Set(gems);
    return EncodeSave(progress);
}

int GemsOf(const SaveStore::Loaded& loaded) {
    return loaded.save ? loaded.save->progress.Cash.Get() : NewGame;
}

int NextStart(MemoryFileSystem& files) {
    return GemsOf(SaveStore(files).Load());
}

/// Runs `steps` on a folder that holds `save` with each of its file operations failing in turn: alone, and with all
/// that follow it as in a crash; then with each kind of power cut or none. `steps` gives what the next start may load.
void ForEveryFailure(const std::string& save,
                     const std::function<testing::Matcher<int>(MemoryFileSystem&, SaveStore&)>& steps) {
    enum class Power { Stays, Cut, CutKeepingNames };
    for (const int count : {1, MemoryFileSystem::Forever})
        for (const Power power : {Power::Stays, Power::Cut, Power::CutKeepingNames})
            for (int step = 0;; ++step) {
                SCOPED_TRACE(fmt::format("{} failing from step {}, power {}", count, step, static_cast<int>(power)));
                MemoryFileSystem files;
                files.Put(SaveStore::SaveName, save);
                SaveStore store(files);
                files.Fail(step, count);
                const testing::Matcher<int> allowed = steps(files, store);

                files.StopFailing();
                if (power != Power::Stays)
                    files.CutPower(power == Power::CutKeepingNames);
                EXPECT_THAT(NextStart(files), allowed);
                if (files.failures == 0) {
                    EXPECT_GT(step, 3);
                    break;
                }
            }
}

} // namespace

TEST(SaveStore, AFailureAnywhereInASaveLeavesTheOldGameOrTheNew) {
    ForEveryFailure(Game(Old), [](MemoryFileSystem&, SaveStore& store) -> testing::Matcher<int> {
        store.Load();
        if (store.Write(Game(New)))
            return New;
        return AnyOf(Old, New);
    });
}

TEST(SaveStore, AFailureAnywhereInARestoreLeavesTheOldGameOrTheNew) {
    ForEveryFailure(Game(Old), [](MemoryFileSystem&, SaveStore& store) -> testing::Matcher<int> {
        store.Load();
        if (!store.WriteRestore(Game(New)))
            return AnyOf(Old, New);
        if (store.Load().restored)
            std::ignore = store.Write(Game(New));
        return New;
    });
}

TEST(SaveStore, ARestoreFileNeverOutranksALaterSave) {
    ForEveryFailure(Game(Old), [](MemoryFileSystem& files, SaveStore& store) -> testing::Matcher<int> {
        store.Load();
        if (store.WriteRestore(Game(New))) {
            // Otherwise the disk could not even be read, and the download still waits.
            if (!store.Load().restored)
                return New;
            std::ignore = store.Write(Game(New));
        }
        files.StopFailing();
        EXPECT_TRUE(store.Write(Game(Later)));
        EXPECT_FALSE(files.Exists(SaveStore::RestoreName));
        return Later;
    });
}

TEST(SaveStore, AFailureAnywhereInARecoveryLosesNeitherTheDamagedFileNorTheKeptCopy) {
    ForEveryFailure("damaged", [](MemoryFileSystem& files, SaveStore& store) -> testing::Matcher<int> {
        files.Put(SaveStore::KeptName, Game(Old));
        store.Load();
        const bool written = store.Write(Game(New));
        files.StopFailing();
        EXPECT_EQ(files.Read(files.Exists("Master.dat.damaged-1") ? "Master.dat.damaged-1" : "Master.dat"), "damaged");
        if (written)
            return New;
        return AnyOf(Old, New);
    });
}

TEST(SaveStore, ADownloadWaitsForTheNextLoadWhileTheGameGoesOnSaving) {
    MemoryFileSystem files;
    SaveStore store(files);
    store.Load();
    ASSERT_TRUE(store.WriteRestore(Game(New)));
    ASSERT_TRUE(store.Write(Game(Old)));
    EXPECT_EQ(NextStart(files), New);
}

TEST(SaveStore, ABadRestoreFileIsRefusedOrPutAside) {
    MemoryFileSystem files;
    files.Put(SaveStore::SaveName, Game(Old));
    SaveStore store(files);
    EXPECT_FALSE(store.WriteRestore(Game(New).substr(0, 100)));
    EXPECT_FALSE(files.Exists(SaveStore::RestoreName));

    files.Put(SaveStore::RestoreName, "damaged");
    const SaveStore::Loaded loaded = store.Load();
    EXPECT_EQ(GemsOf(loaded), Old);
    EXPECT_TRUE(loaded.restoreWasDamaged);
    EXPECT_FALSE(files.Exists(SaveStore::RestoreName));
    EXPECT_EQ(files.Read("Master.dat.backup.damaged-1"), "damaged");
}

TEST(SaveStore, EveryDamagedSaveIsKeptUnderANameOfItsOwn) {
    MemoryFileSystem files;
    files.Put(SaveStore::SaveName, "first");
    EXPECT_EQ(NextStart(files), NewGame);
    files.Put(SaveStore::SaveName, Game(Old));
    EXPECT_EQ(NextStart(files), Old);
    files.Put(SaveStore::SaveName, "second");
    EXPECT_EQ(NextStart(files), Old);
    EXPECT_EQ(files.Read("Master.dat.damaged-1"), "first");
    EXPECT_EQ(files.Read("Master.dat.damaged-2"), "second");
}

TEST(SaveStore, EveryTruncationGivesTheWholeGameOrTheKeptCopy) {
    const std::string whole = EncodeSave(DecodeSave(SaveJson::EveryFieldBytes())->progress);
    const std::string kept = Game(Old);
    for (size_t size = 0; size < whole.size(); ++size) {
        MemoryFileSystem files;
        files.Put(SaveStore::SaveName, whole.substr(0, size));
        files.Put(SaveStore::KeptName, kept);
        const SaveStore::Loaded loaded = SaveStore(files).Load();
        ASSERT_TRUE(loaded.save) << size;
        // Only the padding at the very end can be missed.
        ASSERT_TRUE(EncodeSave(loaded.save->progress) == (loaded.saveWasDamaged ? kept : whole)) << size;
    }
}

/*
 * SaveStore is run on a folder in memory whose operations can be made to fail and whose power can
 * be cut, and the test then checks which game the next start loads. Each game is a save that
 * differs only in its gems, so a number tells which one survived. What a step may lead to depends
 * on what the store reported: a write that returned true binds it to the new game, while a failed
 * one may leave either. A next start is played by a new SaveStore on the same files, which
 * remembers nothing of the one before.
 */
#include "game/userdata/save/SaveStore.h"

#include "game/userdata/SaveJson.h"
#include "game/userdata/save/SaveReader.h"
#include "game/userdata/save/SaveWriter.h"
#include "support/MemoryFileSystem.h"

#include <gmock/gmock.h>

using testing::AnyOf;
using Restore = SaveStore::Restore;

namespace {

// Games are told apart by their gems.
constexpr int NewGame = -1;
// The order matters too: a test below draws a limit at New, which Old passes and Later does not.
constexpr int Old = 1;
constexpr int New = 2;
constexpr int Later = 3;
constexpr int Latest = 4;

// The save is complete, with header and checksum, so the store takes it for a real one.
std::string Game(int gems) {
    PlayerProgress progress;
    progress.Cash.Set(gems);
    return EncodeSave(progress);
}

// -1 is the gem count of none of the games here, so "nothing to load" cannot be mistaken for one
// of them.
int GemsOf(const SaveStore::Loaded& loaded) {
    return loaded.save ? loaded.save->progress.Cash.Get() : NewGame;
}

int NextStart(MemoryFileSystem& files) {
    return GemsOf(SaveStore(files).Load());
}

/// Runs `steps` on a folder that holds `save` with each of its file operations failing in turn: alone, and with all
/// that follow it as in a crash; then with each kind of power cut or none. `steps` gives what the next start may load,
/// told whether the power will be cut.
void ForEveryFailure(const std::string& save,
                     const std::function<testing::Matcher<int>(MemoryFileSystem&, SaveStore&, bool cut)>& steps) {
    enum class Power { Stays, Cut, CutKeepingNames };
    // A single failure leaves the store able to clean up or carry on. Failures without end do not,
    // so both have to be tried at every step.
    for (const int count : {1, MemoryFileSystem::Forever})
        for (const Power power : {Power::Stays, Power::Cut, Power::CutKeepingNames})
            for (int step = 0;; ++step) {
                SCOPED_TRACE(fmt::format("{} failing from step {}, power {}", count, step, static_cast<int>(power)));
                MemoryFileSystem files;
                // The save is put in place before failures are switched on, so step 0 is the first
                // operation of the store itself.
                files.Put(SaveStore::SaveName, save);
                SaveStore store(files);
                files.Fail(step, count);
                const testing::Matcher<int> allowed = steps(files, store, power != Power::Stays);

                // The machine works again from here on. The cut comes after the steps, so it takes
                // back only what they did not make durable.
                files.StopFailing();
                if (power != Power::Stays)
                    files.CutPower(power == Power::CutKeepingNames);
                EXPECT_THAT(NextStart(files), allowed);
                // Without a failure the step lies beyond the last operation: everything has been
                // tried, and this sound run was checked as well.
                if (files.failures == 0) {
                    // At least the steps 0 to 3 must have failed before. A store that did nothing
                    // would otherwise end the loop at once and pass.
                    EXPECT_GT(step, 3);
                    break;
                }
            }
}

} // namespace

TEST(SaveStore, AFailureAnywhereInASaveLeavesTheOldGameOrTheNew) {
    ForEveryFailure(Game(Old), [](MemoryFileSystem&, SaveStore& store, bool) -> testing::Matcher<int> {
        store.Load();
        // A write that reports success must outlast everything, including the power cut. One that
        // reports failure may still have put the new game in place.
        if (store.Write(Game(New)))
            return New;
        return AnyOf(Old, New);
    });
}

TEST(SaveStore, AFailureAnywhereInALaterSaveLeavesTheOldGameOrTheNew) {
    ForEveryFailure(Game(Old), [](MemoryFileSystem&, SaveStore& store, bool cut) -> testing::Matcher<int> {
        store.Load();
        const bool first = store.Write(Game(New));
        const bool second = store.Write(Game(Later));
        // The second write of a run leaves the folder unsynced: a power cut right after it may take it back.
        if (first && second && cut)
            return AnyOf(New, Later);
        // This also covers a first write that failed and a second that succeeded. The second must
        // then make itself durable, even against a power cut.
        if (second)
            return Later;
        // The second write failed, but its file may have taken its place before that. The game of
        // the first can no longer be lost to the old one.
        if (first)
            return AnyOf(New, Later);
        // Neither write was confirmed, so any of the three may be found, but never a new game.
        return AnyOf(Old, New, Later);
    });
}

TEST(SaveStore, AWriteWhereANameComesOrGoesOutlastsAPowerCut) {
    // Each brings the folder and the store to the write.
    const std::vector<std::pair<std::string, std::function<void(MemoryFileSystem&, SaveStore&)>>> cases = {
        {"a new game", [](MemoryFileSystem&, SaveStore& store) { store.Load(); }},
        {"the first write of a run",
         [](MemoryFileSystem& files, SaveStore& store) {
             files.Put(SaveStore::SaveName, Game(Old));
             store.Load();
         }},
        {"a damaged save put aside",
         [](MemoryFileSystem& files, SaveStore& store) {
             files.Put(SaveStore::SaveName, "damaged");
             files.Put(SaveStore::KeptName, Game(Old));
             store.Load();
         }},
        {"a damaged save put aside by a later load",
         [](MemoryFileSystem& files, SaveStore& store) {
             // The first write has been made, so the store could take the folder as settled.
             // Putting the damaged file aside changes a name again, and the write that follows has
             // to make that last too.
             store.Load();
             ASSERT_TRUE(store.Write(Game(Old)));
             files.Put(SaveStore::SaveName, "damaged");
             store.Load();
         }},
        {"a missing save replaced by the kept copy",
         [](MemoryFileSystem& files, SaveStore& store) {
             files.Put(SaveStore::KeptName, Game(Old));
             store.Load();
         }},
        {"a restore file that is spent",
         [](MemoryFileSystem&, SaveStore& store) {
             store.Load();
             ASSERT_TRUE(store.Write(Game(Old)));
             // The restore file is loaded here but still in the folder. The write that follows has
             // to remove it for good, or a later start would load it over newer progress.
             ASSERT_EQ(store.WriteRestore(Game(Later)), Restore::Placed);
             ASSERT_TRUE(store.Load().restored);
         }},
    };
    for (const auto& [name, bringToTheWrite] : cases) {
        SCOPED_TRACE(name);
        MemoryFileSystem files;
        SaveStore store(files);
        bringToTheWrite(files, store);
        ASSERT_TRUE(store.Write(Game(New)));
        // The cut comes right after the write that reported success, with no further call in which
        // the store could catch up.
        files.CutPower();
        EXPECT_EQ(NextStart(files), New);
        // Checked after the cut, so the removal of a restore file must have been made durable and
        // not only carried out.
        EXPECT_FALSE(files.Exists(SaveStore::RestoreName));
    }
}

TEST(SaveStore, AFailureAnywhereInARestoreLeavesTheOldGameOrTheNewAsThePlayerIsTold) {
    ForEveryFailure(Game(Old), [](MemoryFileSystem& files, SaveStore& store, bool cut) -> testing::Matcher<int> {
        store.Load();
        // Failures during the load above say nothing about the download, so only those from here
        // on are counted.
        const int failuresBefore = files.failures;
        const Restore written = store.WriteRestore(Game(New));
        // Refused is kept for bad data. The download is sound, so a failing disk has to be
        // reported as something else.
        EXPECT_NE(written, Restore::Refused);
        // The player is told that the restore failed, so the old game must be the one that comes
        // back.
        if (written != Restore::Placed)
            return Old;
        // A download that is in place but could not be taken away when the folder failed to sync is the one thing
        // that a power cut may take back.
        const bool placedWhileFailing = files.failures > failuresBefore;
        // The result of the write does not matter: if it fails, the restore file is still there
        // and the next start loads the same game from it.
        if (store.Load().restored)
            std::ignore = store.Write(Game(New));
        if (cut && placedWhileFailing)
            return AnyOf(Old, New);
        return New;
    });
}

TEST(SaveStore, ARestoreFileNeverOutranksALaterSave) {
    ForEveryFailure(Game(Old), [](MemoryFileSystem& files, SaveStore& store, bool cut) -> testing::Matcher<int> {
        // The game stops there.
        if (store.Load().unreadable)
            return Old;
        // It stays false when the download was not placed or not loaded, in which case no write
        // has vouched for a later game.
        bool written = false;
        const int failuresBefore = files.failures;
        if (store.WriteRestore(Game(New)) == Restore::Placed) {
            // Otherwise the disk could not even be read, and the download still waits.
            if (!store.Load().restored) {
                // The same exception as in the test above: a name that was placed while the folder
                // failed to sync may be taken back by the cut.
                if (cut && files.failures > failuresBefore)
                    return AnyOf(Old, New);
                return New;
            }
            written = store.Write(Game(Later));
        }
        // The disk is sound for this last write. It must succeed whatever failed before, and must
        // also remove a restore file that earlier failures left behind.
        files.StopFailing();
        EXPECT_TRUE(store.Write(Game(Latest)));
        EXPECT_FALSE(files.Exists(SaveStore::RestoreName));
        // A power cut may take back the last write, but never the restored game.
        if (written && cut)
            return AnyOf(Later, Latest);
        return Latest;
    });
}

TEST(SaveStore, AFailureAnywhereInARecoveryLosesNeitherTheDamagedFileNorTheKeptCopy) {
    ForEveryFailure("damaged", [](MemoryFileSystem& files, SaveStore& store, bool) -> testing::Matcher<int> {
        files.Put(SaveStore::KeptName, Game(Old));
        store.Load();
        const bool written = store.Write(Game(New));
        files.StopFailing();
        // The damaged bytes may have been moved or may still be in place, depending on where the
        // failure struck. They must be in one of the two, unchanged.
        EXPECT_EQ(files.Read(files.Exists("Master.dat.damaged-1") ? "Master.dat.damaged-1" : "Master.dat"), "damaged");
        if (written)
            return New;
        // A new game is not among the choices: if the write failed, the kept copy must still be
        // there to load.
        return AnyOf(Old, New);
    });
}

TEST(SaveStore, ADownloadWaitsForTheNextLoadWhileTheGameGoesOnSaving) {
    MemoryFileSystem files;
    SaveStore store(files);
    store.Load();
    ASSERT_EQ(store.WriteRestore(Game(New)), Restore::Placed);
    // This write comes before any load of the download, so it must leave the restore file alone.
    // Only a write after the load that restored it may remove the file.
    ASSERT_TRUE(store.Write(Game(Old)));
    EXPECT_EQ(NextStart(files), New);
}

TEST(SaveStore, ABadRestoreFileIsRefusedOrPutAside) {
    MemoryFileSystem files;
    files.Put(SaveStore::SaveName, Game(Old));
    SaveStore store(files);
    // The first 100 bytes of a save are not a whole one. The refusal must come before anything is
    // placed in the folder.
    EXPECT_EQ(store.WriteRestore(Game(New).substr(0, 100)), Restore::Refused);
    EXPECT_FALSE(files.Exists(SaveStore::RestoreName));

    // Here the bad file is already in the folder, past the check in WriteRestore. The load must
    // fall back to the save and move the file away, so that it is not met again at each start.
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
    // Nothing was kept yet, so the first damaged save leads to a new game.
    EXPECT_EQ(NextStart(files), NewGame);
    files.Put(SaveStore::SaveName, Game(Old));
    // Loading a sound save is what keeps the copy, and the third start depends on it. The number
    // in the name rises, so the second damaged file does not overwrite the first.
    EXPECT_EQ(NextStart(files), Old);
    files.Put(SaveStore::SaveName, "second");
    EXPECT_EQ(NextStart(files), Old);
    EXPECT_EQ(files.Read("Master.dat.damaged-1"), "first");
    EXPECT_EQ(files.Read("Master.dat.damaged-2"), "second");
}

TEST(SaveStore, EveryTruncationIsFoundAndTheKeptCopyPlayed) {
    // The bytes from flatc have no header, so they are decoded and encoded once to get a save as
    // the game writes it.
    const std::string whole = EncodeSave(DecodeSave(SaveJson::EveryFieldBytes())->progress);
    const std::string kept = Game(Old);
    // Size 0 is included: an empty file counts as damaged and not as missing.
    for (size_t size = 0; size < whole.size(); ++size) {
        MemoryFileSystem files;
        files.Put(SaveStore::SaveName, whole.substr(0, size));
        files.Put(SaveStore::KeptName, kept);
        const SaveStore::Loaded loaded = SaveStore(files).Load();
        ASSERT_TRUE(loaded.save) << size;
        ASSERT_TRUE(loaded.saveWasDamaged) << size;
        ASSERT_TRUE(EncodeSave(loaded.save->progress) == kept) << size;
    }
}

TEST(SaveStore, ALoadThatCannotReadAFileTouchesNothingAndTheNextFindsAndTellsTheSame) {
    const std::vector<std::pair<std::string, std::map<std::string, std::string>>> cases = {
        {"a save", {{SaveStore::SaveName, Game(Old)}}},
        {"a restore file", {{SaveStore::SaveName, Game(Old)}, {SaveStore::RestoreName, Game(New)}}},
        {"a save after a damaged restore file",
         {{SaveStore::SaveName, Game(Old)}, {SaveStore::RestoreName, "damaged"}}},
        {"a kept copy in place of a damaged save",
         {{SaveStore::SaveName, "damaged"}, {SaveStore::KeptName, Game(Old)}}},
        {"a damaged kept copy in place of a damaged save",
         {{SaveStore::SaveName, "damaged"}, {SaveStore::KeptName, "damaged"}}},
        {"a kept copy in place of a missing save", {{SaveStore::KeptName, Game(Old)}}},
    };
    // The game that a load finds, and what it tells.
    const auto told = [](const SaveStore::Loaded& loaded) {
        // The game and the three flags together are all that is compared, since a decoded save has
        // no simple comparison of its own.
        return std::tuple(GemsOf(loaded), loaded.restoreWasDamaged, loaded.saveWasDamaged, loaded.saveWasMissing);
    };
    for (const auto& [name, folder] : cases) {
        MemoryFileSystem sound;
        for (const auto& [file, bytes] : folder)
            sound.Put(file, bytes);
        // A load without failures gives the answer that every disturbed load must come to in the
        // end.
        const auto withoutFailures = told(SaveStore(sound).Load());
        for (const int count : {1, MemoryFileSystem::Forever})
            for (int step = 0;; ++step) {
                SCOPED_TRACE(fmt::format("{}, {} failing from step {}", name, count, step));
                MemoryFileSystem files;
                for (const auto& [file, bytes] : folder)
                    files.Put(file, bytes);
                SaveStore store(files);
                files.Fail(step, count);
                const SaveStore::Loaded loaded = store.Load();
                // The write is tried after every load, also after an unreadable one, where a
                // careless caller could overwrite a game that is still there.
                const bool written = store.Write(Game(Later));
                files.StopFailing();

                if (loaded.unreadable) {
                    EXPECT_FALSE(loaded.save);
                    // The store itself refuses to write after such a load, so the files below must
                    // all hold the bytes they started with.
                    EXPECT_FALSE(written);
                    for (const auto& [file, bytes] : folder)
                        EXPECT_TRUE(files.Read(file) == bytes) << file;
                    // With the disk sound again, a new store must find the same game and give the
                    // same messages as if nothing had failed.
                    EXPECT_EQ(told(SaveStore(files).Load()), withoutFailures);
                } else {
                    // The load got through although some operation may have failed, for instance
                    // while moving a file. The game must be the right one; the flags are not
                    // compared here.
                    EXPECT_EQ(GemsOf(loaded), std::get<0>(withoutFailures));
                }
                // A failure to read must never be taken for damage, so no sound file may be put
                // aside under any failure.
                for (const auto& [file, bytes] : folder)
                    if (bytes != "damaged")
                        EXPECT_FALSE(files.Exists(file + ".damaged-1")) << file;
                if (files.failures == 0)
                    break;
            }
    }
}

TEST(SaveStore, AMissingSaveGivesWayToTheKeptCopy) {
    MemoryFileSystem files;
    files.Put(SaveStore::KeptName, Game(Old));
    const SaveStore::Loaded loaded = SaveStore(files).Load();
    EXPECT_EQ(GemsOf(loaded), Old);
    EXPECT_TRUE(loaded.saveWasMissing);
    EXPECT_FALSE(loaded.saveWasDamaged);
    // The second start must find the same game, whether from the save or from the copy.
    EXPECT_EQ(NextStart(files), Old);

    files.Put(SaveStore::KeptName, "damaged");
    const SaveStore::Loaded lost = SaveStore(files).Load();
    EXPECT_EQ(GemsOf(lost), NewGame);
    // With no save and a damaged copy the player is told of damage, and the copy is put aside
    // under its own name.
    EXPECT_TRUE(lost.saveWasDamaged);
    EXPECT_EQ(files.Read("Master.dat.good.damaged-1"), "damaged");
}

TEST(SaveStore, EveryFlippedBitOfASaveIsFoundAndTheKeptCopyPlayed) {
    const std::string save = Game(New);
    const std::string kept = Game(Old);
    // The header is included, so a flip in its own fields has to be found just like one in the
    // buffer. A save this small allows every bit to be tried.
    for (size_t bit = 0; bit < save.size() * 8; ++bit) {
        std::string flipped = save;
        flipped[bit / 8] = static_cast<char>(flipped[bit / 8] ^ (1 << (bit % 8)));
        MemoryFileSystem files;
        files.Put(SaveStore::SaveName, flipped);
        files.Put(SaveStore::KeptName, kept);
        const SaveStore::Loaded loaded = SaveStore(files).Load();
        ASSERT_TRUE(loaded.saveWasDamaged) << bit;
        ASSERT_EQ(GemsOf(loaded), Old) << bit;
        ASSERT_TRUE(files.Read("Master.dat.damaged-1") == flipped) << bit;
    }
}

TEST(SaveStore, ASaveThatFailsItsCheckIsDamaged) {
    // The check gives a reason to reject a save that decodes well, or nothing to accept it. With
    // the limit at New, which is 2, Later with 3 gems fails, while Old and New pass.
    const auto fewGems = [](DecodedSave& save) -> std::optional<std::string> {
        if (save.progress.Cash.Get() > New)
            return "too many gems";
        return std::nullopt;
    };
    MemoryFileSystem files;
    files.Put(SaveStore::SaveName, Game(Later));
    files.Put(SaveStore::KeptName, Game(Old));
    SaveStore store(files, fewGems);
    // The bytes are intact and only the check objects, yet the file goes the way of any damaged
    // one: put aside, with the kept copy played.
    const SaveStore::Loaded loaded = store.Load();
    EXPECT_EQ(GemsOf(loaded), Old);
    EXPECT_TRUE(loaded.saveWasDamaged);
    EXPECT_TRUE(files.Read("Master.dat.damaged-1") == Game(Later));
    // A download that fails the check is damaged too, and not a failure that trying again might mend.
    EXPECT_EQ(store.WriteRestore(Game(Later)), Restore::Refused);
    EXPECT_FALSE(files.Exists(SaveStore::RestoreName));
    // A download that passes the check is still placed, so the refusal before it has not blocked
    // the store.
    EXPECT_EQ(store.WriteRestore(Game(New)), Restore::Placed);
}

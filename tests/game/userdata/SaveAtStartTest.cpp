// What a start makes of a save that is missing, damaged or cannot be read, in the running game.

#include "game/core/Game.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/ShopData.h"
#include "game/userdata/save/FileHeader.h"
#include "game/userdata/save/SaveReader.h"
#include "game/userdata/save/SaveStore.h"
#include "game/userdata/save/SaveWriter.h"
#include "platform/DataFolder.h"
#include "support/GameTest.h"
#include "support/MemoryFileSystem.h"

#include <bit>
#include <filesystem>
#include <random>

namespace {

class SaveAtStart : public GameTest {
protected:
    DataFolder& Files() { return session.Machine().files; }
    // A missing file reads as an empty string here; use Exists() where the difference matters.
    std::string Read(const std::string& name) { return Files().Read(name).value_or(""); }

    /// A folder in the save's place, which cannot be read, even by the superuser.
    void MakeUnreadable() {
        // The file has to go first, since a directory cannot be created under a name that is
        // taken.
        ASSERT_TRUE(Files().Remove(SaveStore::SaveName));
        std::filesystem::create_directory(Files().Path() / SaveStore::SaveName);
    }
};

// Bits are counted through the whole string from the lowest of the first byte: bit 13 is bit 5 of
// byte 1.
std::string Flipped(std::string bytes, size_t bit) {
    bytes[bit / 8] = static_cast<char>(bytes[bit / 8] ^ (1 << (bit % 8)));
    return bytes;
}

TEST_F(SaveAtStart, AFileThatCannotBeReadIsTriedAgainAfterAPause) {
    Play("grant 1 3 100\n quit");
    const std::string save = Read(SaveStore::SaveName);
    MakeUnreadable();

    // Waiting for the warning makes sure that the start has met the folder before the real save is
    // put back.
    Play(R"(boot
            until warned "Master.dat cannot be read")");
    std::filesystem::remove(Files().Path() / SaveStore::SaveName);
    ASSERT_TRUE(Files().Write(SaveStore::SaveName, save));
    Play("wait 3");
    EXPECT_TRUE(IsGameReady());
    EXPECT_EQ(UserData().Cash.Get(), DecodeSave(save)->progress.Cash.Get());
    // A file that cannot be read is not a damaged one, so it must not be put aside.
    EXPECT_FALSE(Files().Exists("Master.dat.damaged-1"));
}

TEST_F(SaveAtStart, AMissingSaveGivesWayToTheCopyKeptAtTheLastStart) {
    // The relaunch is the start at which the copy is kept, so these gems are in it. The 5 granted
    // afterwards are only in the save and are lost with it.
    Play("grant 1 3 100\n relaunch");
    const int gems = UserData().Cash.Get();
    Play("grant 1 3 5\n quit");
    ASSERT_TRUE(Files().Remove(SaveStore::SaveName));

    Play(R"(until PopupMessage
            expect text PopupMessage/textMessage == tr str_save_missing
            tap PopupMessage/YesBtn
            gone PopupMessage)");
    EXPECT_EQ(UserData().Cash.Get(), gems);
    // The player is told once: by the next start there is a save again, with the gems of the copy.
    Play("relaunch\n wait 3\n expect hidden PopupMessage");
    EXPECT_EQ(UserData().Cash.Get(), gems);
}

TEST_F(SaveAtStart, AFlippedBitOfALateSaveIsFoundAndTheKeptCopyPlayed) {
    Play("include setup/late-save.play");
    const std::string save = UserData().GetSaveBytes();
    // The loaded progress is compared in its encoded form, so the expected bytes pass through the
    // same decoding and encoding.
    const std::string kept = EncodeSave(DecodeSave(save)->progress);
    // The seed is fixed, so that a run can be repeated. The distribution may still differ between
    // standard libraries, which is why a failure prints its bit.
    std::mt19937 bits(20);
    for (int flip = 0; flip < 1000; ++flip) {
        const size_t bit = std::uniform_int_distribution<size_t>(0, save.size() * 8 - 1)(bits);
        const std::string damaged = Flipped(save, bit);
        MemoryFileSystem files;
        files.Put(SaveStore::SaveName, damaged);
        files.Put(SaveStore::KeptName, save);
        const SaveStore::Loaded loaded = SaveStore(files).Load();
        ASSERT_TRUE(loaded.saveWasDamaged) << bit;
        ASSERT_TRUE(loaded.save && EncodeSave(loaded.save->progress) == kept) << bit;
        // Comparing inside ASSERT_TRUE keeps a whole binary save out of the failure message.
        ASSERT_TRUE(files.Read("Master.dat.damaged-1") == damaged) << bit;
    }
}

// Changed by one bit, the starter pack's reward group still names no group, and buying it would pay nothing.
TEST_F(SaveAtStart, ADamagedSaveNeverSellsWhatItCannotPay) {
    // The relaunch keeps a copy of the sound save, which the recovery below depends on.
    Play("stage 5\n relaunch\n quit");
    const std::string save = Read(SaveStore::SaveName);
    const auto decoded = DecodeSave(save);
    const auto starter = std::ranges::find_if(decoded->progress.mainData->ShopData->packageDatas,
                                              [](const auto& package) { return package->PackageIdx == 10001; });
    ASSERT_NE(starter, decoded->progress.mainData->ShopData->packageDatas.end());
    // 1 and 513 differ by 512, a single bit, so the encoded buffers can differ by one bit too.
    ASSERT_EQ((*starter)->PackagedRewardGroup, 1);
    (*starter)->PackagedRewardGroup = 513;
    const std::string changed = EncodeSave(decoded->progress);
    // The loop below indexes both strings together, which needs equal sizes and fields in the same
    // places.
    ASSERT_EQ(changed.size(), save.size());
    // The header's checksum differs too: the buffer alone is taken, which differs from the save's by one bit.
    std::string damaged = save;
    int bitsChanged = 0;
    for (size_t byte = FileHeader::Size; byte < save.size(); ++byte) {
        // The cast is needed because std::popcount takes only unsigned types.
        bitsChanged += std::popcount(static_cast<uint8_t>(save[byte] ^ changed[byte]));
        damaged[byte] = changed[byte];
    }
    ASSERT_EQ(bitsChanged, 1);
    // The header still carries the checksum of the unchanged buffer, and that is what gives the
    // damage away.
    ASSERT_TRUE(Files().Write(SaveStore::SaveName, damaged));

    // The kept copy is played, in which the pack still has reward group 1. The purchase must
    // therefore pay out: 200 gems and 150 material on top of what was there.
    Play(R"(until PopupMessage
            expect text PopupMessage/textMessage == tr str_save_recovered
            tap PopupMessage/YesBtn
            gone PopupMessage
            stage 5
            remember gemsBefore gems
            remember boltsBefore material
            tap PopupPackageStarter/PurchaseBtn
            tap StandInStore/confirmBtn
            until gems > $gemsBefore
            expect gems == $gemsBefore + 200
            expect material == $boltsBefore + 150)");
    // The damaged file is put aside byte for byte, and buying and saving afterwards leave it
    // alone.
    EXPECT_EQ(Read("Master.dat.damaged-1"), damaged);
}

} // namespace

#include "game/core/Game.h"
#include "game/tables/RequiredDefines.h"
#include "game/tables/Tables.h"
#include "support/GameTest.h"

#include <fmt/format.h>

#include <limits>

namespace Kestovan {

/// Names a case by its tunable in test listings.
void PrintTo(const RequiredDefine& define, std::ostream* out) {
    *out << define.name;
}

} // namespace Kestovan

namespace {

class RemoteValuesTest : public GameTest, public testing::WithParamInterface<Kestovan::RequiredDefine> {};

/// Whatever the server sends for one tunable, the game starts and plays on a busy stage and on the island, with no
/// error and no balance below zero: a value that its rules cannot take is refused with a warning, and the table's
/// own is kept.
TEST_P(RemoteValuesTest, AnyValueStartsAndPlays) {
    const std::string key(GetParam().name);
    Play("include setup/middle-save.play\n quit");
    const std::string save = *session.Machine().files.Read("Master.dat");

    for (const int64_t value : {int64_t{0}, int64_t{-1}, int64_t{std::numeric_limits<int>::max()}}) {
        SCOPED_TRACE(value);
        session.warnings.clear();
        ASSERT_TRUE(session.Machine().files.Write("Master.dat", save));
        ASSERT_TRUE(session.Machine().files.Write("remote-config.json", fmt::format(R"({{"{}": {}}})", key, value)));
        session.Boot();
        ASSERT_TRUE(session.WaitUntil([] { return IsGameReady() || !IsGameStarting(); }, 5));
        ASSERT_FALSE(GameStartFailure());
        if (!IsGameReady()) {
            // Only a required version beyond this one stops the start, at the message that says so.
            EXPECT_EQ(key, "force_update_version");
            Play("until PopupMessage\n quit");
            continue;
        }

        const bool refused = DefineValue(key) != value;
        EXPECT_EQ(refused, std::ranges::any_of(session.warnings, [&](const std::string& warning) {
                      return warning.find(fmt::format("\"{}\"", key)) != std::string::npos;
                  }));
        Play("wait 3\n monkey 30 7\n island 5\n wait 3\n monkey 20 8\n quit");
    }
}

INSTANTIATE_TEST_SUITE_P(Define, RemoteValuesTest, testing::ValuesIn(Kestovan::RequiredDefines()),
                         [](const auto& define) { return std::string(define.param.name); });

} // namespace

#pragma once

// The autoplayer plays the main game as a sensible person would who never pays and never watches an advert. It may
// read anything to make up its mind, but changes the game only through its `Hand`. Each chore below looks whether there
// is something to do, does one such thing and says so; Autoplay.cpp holds their order and the breaks. A chore that is
// interrupted just ends: whatever popup is left over is answered next, and the chore comes round again.

#include "drive/autoplay/Hand.h"
#include "drive/autoplay/Timesheet.h"
#include "game/tables/QuestTables.h"

#include <random>

namespace Drive {

struct Player {
    explicit Player(Session& played);

    /// True once in so many seconds of play for each name.
    bool IsTimeFor(std::string_view chore, double interval);

    Session& session;
    Hand hand;
    Timesheet timesheet;
    /// When each such chore was last done.
    std::map<std::string_view, double> lastDone;
    /// Its slips and hesitations, drawn from the session's seed.
    std::mt19937_64 dice;
};

/// The quests on show that are not finished yet, and those of one `QuestKind`.
std::vector<const Kestovan::StageQuestData*> OpenQuests();
bool HasOpenQuest(int kind);

/// Whatever holds the screen: takes gifts, skips stories, follows tutorials, declines offers and sits out adverts.
bool AnswerScreen(Player& player);
/// Does that until the stage or the island is free again.
void ClearScreen(Player& player);
/// The same, until the popup of that name is on top.
void BackTo(Player& player, std::string_view popupName);

// On a stage.
bool ClaimQuest(Player& player);
bool ClaimAchievements(Player& player);
bool Invest(Player& player);
/// Taps what waits for a tap.
bool Tend(Player& player);
bool SeatManager(Player& player);
bool LevelManager(Player& player);
bool OpenPack(Player& player);

// On the island.
/// Builds, collects, upgrades and opens sectors.
void DoIslandRound(Player& player);
/// Hires and levels Lumpets.
void SpendRice(Player& player);
/// False when the next city has yet to be chosen and none is open.
bool LeaveIsland(Player& player);

class Script;
/// Wins the tower's next `stages` stages that have never been won, printing each battle.
void ClimbTower(Script& script, int stages, bool isAloud);
/// In the tower's lobby: visits the shop when its red dot shows or coins have piled up, buys what helps the climb
/// (tickets only when `wantsTickets`, rice first when `wantsRice`) and opens the capsules it bought, and is back in the
/// lobby. False when it had no reason to go in.
/// Makes the tap that the running lesson points at, as `TapTutorial` does, and prints the quick win that the lesson on
/// them makes.
bool FollowTowerLesson(Player& player);
bool VisitTowerShop(Player& player, bool wantsTickets, bool wantsRice);
/// From the tower's lobby or a floor: spends every ticket on quick wins of the three-star stage that pays best, and
/// ends in the lobby.
void SpendSpareTickets(Player& player);
/// Both of those at the end of a climb, and tells the script in `tower_coins_spent`, `tower_purchases`,
/// `tower_capsules` and `tower_quick_wins` how much of each this run of the drive has come to.
void SpendTowerEarnings(Script& script, Player& player);
/// The tower is open and every ticket has come back.
bool AreTicketsFull();
/// A visit from the island with the tickets full, as a player makes who comes back whenever they have refilled: the
/// next stages never won while the tickets last and the team keeps up, the stars and quick wins that the rest pay for
/// and the shop, and back down to the island. Gives the battles fought, each printed.
int VisitTower(Script& script, Player& player);

/// Plays the running event, or waits for the next, from the island to its settlement, and prints what it came to;
/// `buysPremium` buys the premium pass on the way.
void PlayEvent(Script& script, bool buysPremium, bool isAloud);

} // namespace Drive

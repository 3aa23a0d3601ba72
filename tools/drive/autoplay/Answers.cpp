// Popups, stories and rewards.

#include "drive/Failure.h"
#include "drive/Session.h"
#include "drive/Target.h"
#include "drive/TutorialPlayer.h"
#include "drive/autoplay/Hand.h"
#include "drive/autoplay/Player.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "game/core/GameRoot.h"
#include "game/core/Loading.h"
#include "game/quests/AchievementSystem.h"
#include "game/quests/QuestSystem.h"
#include "game/tutorial/TutorialSystem.h"
#include "game/ui/UIBase.h"
#include "game/ui/UISystem.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/QuestData.h"

namespace Drive {

namespace {

/// The time to take in a screen before answering it.
constexpr double GlanceSeconds = 0.4;
// Measured in played time over one whole BackTo call, so the screens that it answers share these
// ten minutes.
constexpr double LongestScreenSeconds = 600;
constexpr double SecondsBetweenAchievements = 120;

/// The buttons that cost nothing and lead on, best first.
constexpr std::string_view Answers[] = {"receiveBtn", "BaseReward_btn", "collectBtn",  "Skip_btn",  "cardopen_btn",
                                        "skipBtn",    "enterBtn",       "nextBtn",     "NextToBtn", "TapToContinueBtn",
                                        "NoBtn",      "YesBtn",         "closeButton", "closeBtn"};

/// Screens that hold the game up and are not among the popups, with the button that leads on.
constexpr std::pair<std::string_view, std::string_view> Interludes[] = {{"StandInAdvert", "doneBtn"},
                                                                        {"PageStageStartNew", "nextBtn"},
                                                                        {"PageStageStart", "SkipBtn"},
                                                                        {"PopupOutGameSayBalloon", "btn"}};

// The first button of the list that takes a tap ends the search, so a popup with both a receiveBtn
// and a closeBtn is collected and not just closed, and a question with NoBtn and YesBtn is
// declined. The back key is left for popups where none of them takes a tap.
void AnswerPopup(Hand& hand, const Ref<Kestovan::UIBase>& popup) {
    for (const std::string_view answer : Answers)
        if (hand.TapNow(Below(&popup->GetNode(), answer)))
            return;
    // A pack that is still turning its cards would be closed unseen.
    if (!Below(&popup->GetNode(), "packArt"))
        hand.Back();
}

bool AnswerInterlude(Hand& hand) {
    const Ref<Node> screens = Screens().UIRootT()->Parent();
    for (const auto& [screen, button] : Interludes)
        if (const Ref<Node> shown = Below(screens, screen)) {
            hand.Rest(GlanceSeconds);
            // With no popup open, a missed tap still counts as handled and the caller looks again.
            // With one open the search goes on, so that AnswerScreen can get to the popup.
            if (hand.TapNow(Below(shown, button)) || Screens().GetOpenPopupCount() == 0)
                return true;
        }
    return false;
}

void ClaimAll(Player& player, const std::string& tab, const std::function<bool()>& isWaiting) {
    if (!isWaiting() || !player.hand.Tap(Target("PopupAchievement/" + tab + "Toggle")))
        return;
    // The wait is asked about anew before each claim, and a missed tap ends the loop too.
    while (isWaiting() && player.hand.Tap(Target(tab + "Tab/rewardButton")))
        player.timesheet.Achieve("claims on the " + tab + " tab");
}

} // namespace

// Takes one step and tells whether anything stood in the way: true means look again, even when no
// tap landed, and false means that there was nothing to answer. Callers that want a free screen
// call it in a loop.
bool AnswerScreen(Player& player) {
    if (GameRoot::Instance().Loading->IsActive()) {
        player.hand.Rest(GlanceSeconds);
        return true;
    }
    // A lesson goes before the popups, so that a popup open during it isn't closed by the general
    // answers.
    if (GameRoot::Instance().TutorialSystem->IsActive()) {
        player.hand.Rest(GlanceSeconds);
        if (TapTutorial(player.session))
            player.timesheet.Achieve("follows the tutorial");
        return true;
    }
    if (AnswerInterlude(player.hand))
        return true;

    const Ref<Kestovan::UIBase> popup = Screens().GetOpenPopupLastUI();
    if (!popup)
        return false;
    player.hand.Rest(GlanceSeconds);
    // The popup may have closed or been covered during the rest, so it is answered only if it is
    // still on top, shown and done appearing. Otherwise the next call looks afresh.
    if (popup && popup == Screens().GetOpenPopupLastUI() && popup->IsShown() && !popup->IsAppearing())
        AnswerPopup(player.hand, popup);
    return true;
}

void ClearScreen(Player& player) {
    BackTo(player, {});
}

// The named popup is looked for before each answer, so it is itself left unanswered. The loop also
// ends when nothing is left to answer, so returning does not prove that the popup is there.
void BackTo(Player& player, std::string_view popupName) {
    const auto isThere = [=] {
        const Ref<Kestovan::UIBase> popup = Screens().GetOpenPopupLastUI();
        return popup && popup->GetNode().Name() == popupName;
    };
    const double start = player.timesheet.Played();
    while (!isThere() && AnswerScreen(player))
        if (player.timesheet.Played() - start > LongestScreenSeconds)
            Fail("nothing leads on from this screen:\n{}", DescribeTree(*Screens().UIRootT()));
}

// Claims one quest per call. True means that a slot's mark was tapped, even if the reward button
// then was not; a slot whose mark takes no tap is passed over for the next.
bool ClaimQuest(Player& player) {
    const auto& slots = CurMode().QuestActiveOrders;
    for (int slot = 0; slot < Count(slots); ++slot) {
        const int order = slots[slot];
        const auto row = QuestSystem::Row(order);
        if (!row || QuestSystem::Record(order)->QvProperty.Get() < row->quest_value)
            continue;
        if (!player.hand.TapNow(Target(fmt::format("HUDQuest/quest{}/Completeinfo", slot)).Find()))
            continue;
        if (player.hand.Tap(Target("PopupquestDetail/Reward_btn")))
            player.timesheet.Achieve(fmt::format("claims quest {}", order));
        return true;
    }
    return false;
}

// Leaves the achievement popup open on return, for the ClearScreen of the next turn to answer.
bool ClaimAchievements(Player& player) {
    const AchievementSystem& achievements = *GameRoot::Instance().AchievementSystem;
    if (!achievements.CheckDailyReddot() && !achievements.CheckAchievementReddot())
        return false;
    if (!player.IsTimeFor("achievements", SecondsBetweenAchievements) ||
        !player.hand.TapNow(Target("AchievementBtn").Find()))
        return false;
    ClaimAll(player, "daily", [&] { return achievements.CheckDailyReddot(); });
    ClaimAll(player, "achievement", [&] { return achievements.CheckAchievementReddot(); });
    return true;
}

} // namespace Drive

/*
 * Binds a pass row to its level's rewards and carries a claim from the press to the payout. `Set`
 * loads the rewards and subscribes to both claimed counts of the event record, whose changes
 * redraw the tracks through `ShowTrack`. A press copies the reward into a `Claim`, `ShowClaim`
 * takes it through one or two popups, and `Credit` pays it when the last one closes.
 * `Claim::Holds` is tested at the press and again after each popup, because the record can change
 * while a popup is open.
 */
#include "game/events/popups/PassItemReward.h"

#include "engine/base/Callback.h"
#include "engine/base/Ref.h"
#include "engine/draw/Graphic.h"
#include "engine/draw/Text.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "game/core/Config.h"
#include "game/core/ConfigAsset.h"
#include "game/core/GameRoot.h"
#include "game/core/GameType.h"
#include "game/core/Materials.h"
#include "game/core/ProjectUtility.h"
#include "game/events/EventSystem.h"
#include "game/events/monument/PopupEventMonumentGet.h"
#include "game/events/popups/EventPass.h"
#include "game/events/popups/PopupEventEnter.h"
#include "game/events/popups/PopupRewardEvent.h"
#include "game/ui/UISystem.h"
#include "game/ui/widgets/ItemReward.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/EventData.h"

#include <string>

REGISTER_COMPONENT(PassItemReward)

using Config::RewardType;

namespace {

/// A claim as it stood at the press. What ends the event or claims the level before the reward popup closes (the
/// settlement closes every popup) voids it, so that a level is paid once.
struct Claim {
    int eventIdx = 0;
    int level = 0;
    bool premium = false;
    int type = 0;
    int idx = 0;
    int value = 0;

    // Levels are claimed strictly in order on each track. With 3 levels claimed and a quest level
    // of 5, level 4 holds, level 3 is already paid, and level 5 has to wait for level 4.
    bool Holds() const {
        const EventData& record = EventPass::Record();
        const int claimed = premium ? record.PremiumReceiveLevelProperty.Get() : record.ReceiveLevelProperty.Get();
        return eventIdx != 0 && record.EventIdx == eventIdx && claimed + 1 == level && record.QuestLevel.Get() >= level;
    }
};

void SetFontMaterial(Text& text, std::string_view key) {
    // Only the outline is taken from the material; a key without a material leaves the text as it
    // was.
    if (const auto material = Materials::Instance()->GetMaterial(key))
        text.outline = material->outline;
}

/// The reward's popup, and for a monument's cards the monument's first; `credit` runs as the last of them closes.
void ShowClaim(const Ref<PassItemReward>& row, const Claim& claim, Callback<> credit) {
    const auto showReward = [row, claim, credit] {
        Screens().OpenUI<PopupRewardEvent>(
            row, [claim](const Ref<PopupRewardEvent>& popup) { popup->Set(claim.type, claim.idx, claim.value); },
            {row, [claim, credit] {
                 // If two popups for level 4 were opened with 3 levels claimed, closing the first
                 // raises the count to 4, and the second then fails this test and pays nothing.
                 if (claim.Holds())
                     credit();
             }});
    };
    if (claim.type != RewardType::Monument) {
        showReward();
        return;
    }
    Screens().OpenUI<PopupEventMonumentGet>(
        row, [claim](const Ref<PopupEventMonumentGet>& popup) { popup->Init(claim.idx, claim.value); },
        {row, [claim, showReward] {
             // A claim voided while the monument popup was open ends here, without showing the
             // reward popup.
             if (claim.Holds())
                 showReward();
         }});
}

void FlyFromCentre(const Claim& claim) {
    // `Credit` has already paid through `SetReward`, so the effect runs with `reward` off.
    ProjectUtility::PlayGoodsEffect(claim.type, claim.idx, claim.value,
                                    {.startPos = ScreenSize * 0.5f, .reward = false});
}

void ListForLater(const Claim& claim) {
    if (GameRoot::Instance().CurGameType() == GameType::Event)
        GameRoot::Instance().EventSystem->RewardDatas.push_back({claim.type, claim.idx, claim.value});
}

/// Pays the claim into the main game, counts its level as claimed on its track and saves.
void Credit(const Claim& claim) {
    UserData().SetReward(claim.type, claim.idx, claim.value, true);
    FlyFromCentre(claim);
    if (claim.premium)
        EventPass::Record().ReceivePremiumEventReward();
    else
        EventPass::Record().ReceiveEventReward();
    ListForLater(claim);
    // Saved last, so that this save holds both the reward and the raised count.
    UserData().Save(true);
}

} // namespace

void PassItemReward::OnCreate() {
    normalRewardBtn->OnClick.Subscribe(this, [this] { OnClickNormalReward(); });
    goldRewardBtn->OnClick.Subscribe(this, [this] { OnClickGoldReward(); });
}

void PassItemReward::OnDestroy() {
    // The record's callbacks capture `this`, so they must be dropped before the row is gone.
    disposables.Renew();
}

void PassItemReward::Set(int level) {
    // A row is bound again whenever the list is rebuilt; without this the old subscriptions would
    // pile up and redraw it several times for one claim.
    disposables.Renew();
    curLevel = level;
    levelText->SetText(std::to_string(level));

    // A level with no reward row keeps the icons it had, and neither click handler makes a claim
    // while `rewardInfo` is empty.
    rewardInfo = EventPass::Reward(level);
    if (rewardInfo) {
        normalReward->Set(rewardInfo->reward_type, rewardInfo->reward_idx, rewardInfo->reward_value);
        passReward->Set(rewardInfo->premium_reward_type, rewardInfo->premium_reward_idx,
                        rewardInfo->premium_reward_value);
    }

    EventData& record = EventPass::Record();
    record.ReceiveLevelProperty.Subscribe(disposables, [this](int claimed) { UpdateNormalReceive(claimed); });
    record.PremiumReceiveLevelProperty.Subscribe(disposables, [this](int claimed) { UpdateGoldReceive(claimed); });

    // The quest level is read here but not subscribed to, so this marker and the text's look
    // change at the next `Set`.
    const bool reached = record.QuestLevel.Get() >= level;
    questCompleteObj->SetActive(reached);
    SetFontMaterial(*levelText, reached ? "fontBlack" : "fontDefault");
    levelText->color = Config::GetTextColor(reached ? "Default_White" : "Default_Black");
}

// Both tracks read alike: the next claimable level offers its button, a claimed one its check, and a level reached
// behind an unclaimed one only its marker.
void PassItemReward::ShowTrack(int claimed, ItemReward& reward, Button& button, Node& possible, Node& particle) const {
    // With a quest level of 5 and 3 levels claimed, levels 1 to 3 show the check, 4 the button, 5
    // only the marker, and 6 none of them.
    const int quest = EventPass::Record().QuestLevel.Get();
    if (claimed + 1 == curLevel && quest >= curLevel) {
        button.SetActive(true);
        button.SetInteractable(true);
        possible.SetActive(true);
    } else if (claimed >= curLevel || quest < curLevel) {
        button.SetActive(false);
        // In this branch a reached level is a claimed one, since the other way in is a level above
        // the quest level.
        if (quest >= curLevel) {
            reward.Checked(true);
            particle.SetActive(true);
            possible.SetActive(true);
        } else {
            possible.SetActive(false);
        }
    } else {
        button.SetActive(false);
        possible.SetActive(true);
    }
}

void PassItemReward::UpdateNormalReceive(int claimed) {
    ShowTrack(claimed, *normalReward, *normalRewardBtn, *normalRewardPossibleObj, *normalCompleteParticle);
}

void PassItemReward::UpdateGoldReceive(int claimed) {
    if (!EventPass::OwnsPremium()) {
        passReward->SetLock(true);
        goldRewardBtn->SetActive(false);
        goldRewardPossibleObj->SetActive(false);
    }
    ShowTrack(claimed, *passReward, *goldRewardBtn, *goldRewardPossibleObj, *goldCompleteParticle);
}

void PassItemReward::Unlock() {
    passReward->UnLock();
}

void PassItemReward::OnClickNormalReward() {
    if (!rewardInfo)
        return;
    const Claim claim{EventPass::Record().EventIdx, curLevel, false, rewardInfo->reward_type, rewardInfo->reward_idx,
                      rewardInfo->reward_value};
    if (!claim.Holds())
        return;
    const Ref<PassItemReward> self = this;
    ShowClaim(self, claim, [self, claim] {
        Credit(claim);
        self->normalReward->Checked(true);
        self->normalRewardBtn->SetActive(false);
        self->normalCompleteParticle->SetActive(true);
        self->normalRewardPossibleObj->SetActive(true);
        // Only normal claims are counted here; the gold handler has no such step.
        UserData().AddEventPassCnt();
    });
}

void PassItemReward::OnClickGoldReward() {
    // Without the premium pass the press leads to the purchase instead of a claim, and does
    // nothing if no `PopupEventEnter` is found.
    if (!EventPass::OwnsPremium()) {
        if (const Ref<PopupEventEnter> enter = Screens().GetUI<PopupEventEnter>())
            enter->OnClickPremiumPass();
        return;
    }
    if (!rewardInfo)
        return;
    // The `true` makes `Holds` and `Credit` use the premium track's count, which advances
    // separately from the normal one.
    const Claim claim{EventPass::Record().EventIdx,
                      curLevel,
                      true,
                      rewardInfo->premium_reward_type,
                      rewardInfo->premium_reward_idx,
                      rewardInfo->premium_reward_value};
    if (!claim.Holds())
        return;
    const Ref<PassItemReward> self = this;
    ShowClaim(self, claim, [self, claim] {
        Credit(claim);
        self->passReward->Checked(true);
        self->goldCompleteParticle->SetActive(true);
        self->goldRewardBtn->SetInteractable(false);
        self->goldRewardBtn->SetActive(false);
        self->goldRewardPossibleObj->SetActive(true);
    });
}

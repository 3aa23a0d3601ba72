// The steps that grant and show rewards.

#include "engine/assets/Sprite.h"
#include "engine/base/BigInt.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/draw/Graphic.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "game/core/ConfigAsset.h"
#include "game/core/ProjectUtility.h"
#include "game/managers/cards/ManagerCards.h"
#include "game/managers/screens/PopupManagerUpgrade.h"
#include "game/services/KsMaxProp.h"
#include "game/stage/InGameStage.h"
#include "game/stage/StageLookups.h"
#include "game/stage/StageToy.h"
#include "game/stage/facilities/InGameFacilityEnd.h"
#include "game/tables/LocalizeExtention.h"
#include "game/tables/LumpetTables.h"
#include "game/tables/ManagerTables.h"
#include "game/tables/StageTables.h"
#include "game/tables/Tables.h"
#include "game/tutorial/TutorialEntity.h"
#include "game/ui/UISystem.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/ManagerData.h"
#include "game/userdata/records/StageData.h"

namespace {

using Config::CurrencyID;
using Config::RewardType;
using Kestovan::Tables;
using ProjectUtility::PlayGoodsEffect;

// The three numbers come from the template and go to SetReward as they stand, in the order type,
// index, amount, so a map has to give all of them.
class TutorialEntityGiveItem : public TutorialAction {
    void Act() override { UserData().SetReward(itemType, itemIdx, itemCnt); }

    int itemType = 0;
    int itemIdx = 0;
    int itemCnt = 0;
    TEMPLATE_FIELDS(itemType, itemIdx, itemCnt)
};

/// Grants the next level's price of the manager on show: a map cannot know who that is, or its level.
class TutorialEntityGiveUpgradeCost : public TutorialAction {
    // Each lookup depends on the one before: the popup gives the manager's index, the index the
    // owned record, and its level the price row. If one is missing, nothing is granted.
    void Act() override {
        const auto popup = Screens().GetUI<PopupManagerUpgrade>();
        const auto manager = popup ? ManagerCards::Owned(popup->ManagerIdx()) : nullptr;
        const auto price = manager ? ManagerCards::UpgradeRow(popup->ManagerIdx(), manager->ManagerLv) : nullptr;
        if (!price)
            return;
        // The price has two parts, and both are granted: material, and cards of this same manager.
        // With upgrade_cost 200 and need_card_count 5, that is 200 material and 5 cards.
        UserData().SetReward(RewardType::Currency, CurrencyID::Material, price->upgrade_cost);
        UserData().SetReward(RewardType::Manager, popup->ManagerIdx(), price->need_card_count);
    }
};

// The options are left at their defaults here; the calls that must not grant anything pass
// `.reward = false`.
class TutorialEntityGiveTicket : public TutorialAction {
    void Act() override { PlayGoodsEffect(RewardType::MiniGameTicket, 1, 1); }
};

/// Flies the stage's doll, and grants the city's gift.
class TutorialEntityStageClear : public TutorialEntity {
    void StartEntity() override {
        TutorialEntity::StartEntity();
        const int stage = CurMode().StageData->StageIdx;
        if (const Sprite toy = StageToy(stage); toy && ProductImg)
            ProductImg->SetSprite(toy);
        // The doll's index is one below the stage's: stage 5 flies doll 4. The flight is only for
        // show, and without an OnEnd the step does not wait for it.
        PlayGoodsEffect(RewardType::StageClearDoll, stage - 1, 0,
                        {.startPos = Vec2{ScreenSize.x / 3, ScreenSize.y / 2}, .reward = false});

        const auto city = Tables::GetTable<Kestovan::CityList>()->GetData(MainData().CityIdx);
        // Without a row for the city there is no gift whose end could finish the step, so it
        // finishes here.
        if (!city)
            return Done();
        PlayGoodsEffect(city->clear_reward_type, city->clear_reward_idx, city->clear_reward_value,
                        {.OnEnd = WhenDone()});
    }

    OptionalRef<Image> ProductImg;
    TEMPLATE_FIELDS(ProductImg)
};

/// Flies money to the purse, and grants none.
class TutorialEntityClawReward : public TutorialEntity {
public:
    // Public because TutorialEntityClawRewardSave writes it. StartEntity reads it once, so that
    // step has to run first.
    BigInt reward;

private:
    void StartEntity() override {
        TutorialEntity::StartEntity();
        PlayGoodsEffect(RewardType::Currency, CurrencyID::Money, reward, {.OnEnd = WhenDone(), .reward = false});
    }
};

/// Has a later `TutorialEntityClawReward` show what the crane can carry now.
class TutorialEntityClawRewardSave : public TutorialAction {
    void Act() override {
        // Takes the value of this moment; a later change to ObjectValue does not reach the reward.
        // Without a stage or its end facility the reward keeps what it had.
        if (const auto stage = RunningStage(); stage && stage->FacilityEnd())
            clawReward->reward = stage->FacilityEnd()->ObjectValue;
    }

    Ref<TutorialEntityClawReward> clawReward;
    TEMPLATE_FIELDS(clawReward)
};

/// Fills a picture and a name with the event's first Lumpet.
class TutorialEntityNewLumpet : public TutorialAction {
    void Act() override {
        // The row's index is itself looked up among the defines. If no row has it, the picture and
        // the name stay as they were.
        if (const auto row = Tables::GetTable<Kestovan::LumpetBasic>()->GetData(DefineValue("event_lumpet_1"))) {
            lumpetImg->SetSprite(Config::GetLumpetIconImg(row->icon));
            nameText->SetText(Tr(row->name));
        }
    }

    Ref<Image> lumpetImg;
    Ref<Text> nameText;
    TEMPLATE_FIELDS(lumpetImg, nameText)
};

class TutorialEntityShowAd : public TutorialAction {
    void Act() override {
        // Any value other than 1 leaves the advert out.
        if (DefineValue("interstitial_first_ingame") == 1)
            Adverts().ShowInterstitialAD(KsMaxProp::EInterstitialType::Tutorial);
    }
};

REGISTER_COMPONENT(TutorialEntityGiveItem)
REGISTER_COMPONENT(TutorialEntityGiveUpgradeCost)
REGISTER_COMPONENT(TutorialEntityGiveTicket)
REGISTER_COMPONENT(TutorialEntityStageClear)
REGISTER_COMPONENT(TutorialEntityClawReward)
REGISTER_COMPONENT(TutorialEntityClawRewardSave)
REGISTER_COMPONENT(TutorialEntityNewLumpet)
REGISTER_COMPONENT(TutorialEntityShowAd)

} // namespace

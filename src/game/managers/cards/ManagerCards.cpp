/*
 * Gives the card screens their common lookups, icons and texts, and carries out the purchase of a
 * single card. Lookups by index answer with nothing when there is no row or record, and callers
 * test for that. The managers on offer depend on the game type in play, while `Owned` depends on
 * the record set in play.
 */
#include "game/managers/cards/ManagerCards.h"

#include "engine/assets/Sprite.h"
#include "engine/base/Callback.h"
#include "engine/base/Format.h"
#include "engine/base/Ref.h"
#include "engine/draw/Image.h"
#include "game/core/Config.h"
#include "game/core/ConfigAsset.h"
#include "game/core/GameRoot.h"
#include "game/core/GameType.h"
#include "game/core/ProjectUtility.h"
#include "game/managers/ManagerUtility.h"
#include "game/managers/screens/PopupNewManager.h"
#include "game/services/KsAnalyticsProp.h"
#include "game/shop/screens/PopupInsufficient.h"
#include "game/tables/BuffExtention.h"
#include "game/tables/FacilityTables.h"
#include "game/tables/LocalizeExtention.h"
#include "game/tables/ManagerTables.h"
#include "game/ui/screens/PopupToastmessage.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/ManagerData.h"

using Config::CurrencyID;
using Config::RewardType;
using Kestovan::ManagerBasicData;
using Kestovan::Tables;

namespace ManagerCards {

Maybe<const ManagerBasicData> Row(int managerIdx) {
    return Tables::GetTable<Kestovan::ManagerBasic>()->GetData(managerIdx);
}

Maybe<const Kestovan::ManagerUpgradeData> UpgradeRow(int managerIdx, int level) {
    // The table is keyed by a pair: the first key comes from the manager's grade, the second is
    // the level. A manager of grade 3 at level 4 reads the row (300, 4), so managers of one grade
    // share their upgrade costs.
    return Tables::GetTable<Kestovan::ManagerUpgrade>()->GetData(ProjectUtility::GetManagerUpgradeIdx(managerIdx),
                                                                 level);
}

Shared<ManagerData> Owned(int managerIdx) {
    return CurMode().FindManager(managerIdx);
}

std::vector<const ManagerBasicData*> Listed() {
    const int showType = GameRoot::Instance().CurGameType() == GameType::Event ? 1 : 0;
    return Tables::GetTable<Kestovan::ManagerBasic>()->Where(&ManagerBasicData::show_type, showType);
}

Maybe<const ManagerBasicData> OfFacility(int facilityIdx, int grade) {
    // The event's managers work at the main game's kinds of facility, and each game offers only its own.
    const int showType = GameRoot::Instance().CurGameType() == GameType::Event ? 1 : 0;
    const auto rows = Tables::GetTable<Kestovan::ManagerBasic>()->Where([=](const ManagerBasicData& row) {
        return row.facility_idx == facilityIdx && row.manage_grade == grade && row.show_type == showType;
    });
    // The test for an empty list is needed, as `back` on an empty vector is undefined.
    return rows.empty() ? nullptr : rows.back();
}

int CardsNeeded(const ManagerData& record) {
    // The level is read at the time of the call, so a number kept from before a level-up belongs
    // to the old level.
    const auto upgrade = UpgradeRow(record.ManagerIdx, record.ManagerLvProperty.Get());
    return upgrade ? upgrade->need_card_count : 0;
}

float Progress(int count, int need) {
    // A need of 0 must not reach the division. The result is not capped: 15 cards of 10 give 1.5.
    return need > 0 ? static_cast<float>(count) / static_cast<float>(need) : 1;
}

void ShowFacility(int facilityIdx, const Ref<Image>& icon, const Ref<Image>& typeIcon) {
    const auto facility = Tables::GetTable<Kestovan::FacilityBasic>()->GetData(facilityIdx);
    if (!facility)
        return;
    icon->SetSprite(Config::GetDynamicImg(facility->resource_facility_icon));
    if (typeIcon)
        typeIcon->SetSprite(Config::GetDynamicImg(facility->resource_attribute_icon));
}

Sprite BuffIcon(int buffIdx) {
    return Config::GetDynamicImg(Kestovan::BuffExtention::GetBuffIcon(buffIdx));
}

std::string SpeedText(int managerIdx, bool nextLv) {
    // The facility -1 leaves out the home bonus, so the text is the same wherever the manager
    // sits. A value of 1.25 reads "125%".
    return FormatPercent(ProjectUtility::GetManagerBuffValue(managerIdx, nextLv, -1));
}

void BuyNow(int managerIdx, int price, const Callback<>& onAnnounced) {
    // The shop has to be open before the gems are looked at. Both refusals return early, so
    // neither gives a card, runs `onAnnounced` or reports a purchase.
    if (!ProjectUtility::ContentsOpenCheck(Config::ContentsOpenType::shop)) {
        PopupToastmessage::Tell(Tr("str_notification_shop"));
        return;
    }
    UserDataSystem& user = UserData();
    // Having exactly the price is enough: 50 gems buy a card for 50 and leave none.
    if (user.Cash.Get() < price) {
        PopupInsufficient::Open(CurrencyID::Cash);
        return;
    }
    user.SetReward(RewardType::Manager, managerIdx, 1);
    // The price is taken as a negative reward, through the same call that hands out the card.
    user.SetReward(RewardType::Currency, CurrencyID::Cash, -price);
    PopupNewManager::Open(managerIdx, onAnnounced);
    Track("m_buy_card",
          {{"stage", TrackedStage()}, {"cardidx", managerIdx}, {"price", price}, {"level", TrackedLevel()}});
}

} // namespace ManagerCards

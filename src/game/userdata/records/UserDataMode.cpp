/*
 * Gives a record set its starting state and finds owned records by their index. The constructor
 * creates the sub-records that code reaches through pointers, so a reader can fill them at once.
 */
#include "game/userdata/records/UserDataMode.h"
#include "engine/base/Ref.h"
#include "game/userdata/records/EventData.h"
#include "game/userdata/records/ExchangeData.h"
#include "game/userdata/records/HireCardData.h"
#include "game/userdata/records/InGameLumpetData.h"
#include "game/userdata/records/ItemData.h"
#include "game/userdata/records/LumpetData.h"
#include "game/userdata/records/LumpetShopData.h"
#include "game/userdata/records/ManagerData.h"
#include "game/userdata/records/ReviseHireCardData.h"
#include "game/userdata/records/ShopData.h"
#include "game/userdata/records/StageData.h"

// The `::` picks the type where a member of the same name hides it. Sector 1 is open from the
// start.
IUserDataMode::IUserDataMode()
    : ExchangeData(std::make_shared<::ExchangeData>()),
      StageData(std::make_shared<::StageData>()),
      ShopData(std::make_shared<::ShopData>()),
      HireCardDatas(std::make_shared<::HireCardDatas>()),
      ReviseHierCardDatas(std::make_shared<ReviseHireCardData>()),
      EventData(std::make_shared<::EventData>()),
      LumpetShopData(std::make_shared<::LumpetShopData>()),
      IslandOpenedSector{1} {}

// Defined here because destroying `InGameLumpetDatas`, which holds its elements by value, needs
// their complete type, and the header only declares it.
IUserDataMode::~IUserDataMode() = default;

// Captures the index by value and compares it with each record's own, not with its place in the
// list.
Shared<ManagerData> IUserDataMode::FindManager(int managerIdx) const {
    return ManagerData.Find([=](const auto& manager) { return manager->ManagerIdx == managerIdx; });
}

Shared<LumpetData> IUserDataMode::FindLumpet(int lumpetIdx) const {
    return LumpetData.Find([=](const auto& lumpet) { return lumpet->LumpetIdx == lumpetIdx; });
}

Shared<ItemData> IUserDataMode::FindItem(int itemId) const {
    return ItemData.Find([=](const auto& item) { return item->ItemID == itemId; });
}

/*
 * Fills a sector's sign from its table row and shows either its locked or its unlocked half. Init
 * keeps the row, so that RefreshText can write the texts again on a localize refresh.
 */
#include "game/island/screens/OutGameSectorButton.h"

#include "engine/base/Callback.h"
#include "engine/base/Format.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "game/island/scene/OutGameSector.h"
#include "game/tables/IslandTables.h"
#include "game/tables/LocalizeExtention.h"
#include "game/tables/Tables.h"
#include "game/ui/UISystem.h"

REGISTER_COMPONENT(OutGameSectorButton)

namespace {

// The unlock type completes the key: type 2 gives str_outgame_sector_open_condition_2.
constexpr std::string_view reqText = "str_outgame_sector_open_condition_{0}";

// Gives no name unless the condition is a monument's level and that monument has a row.
std::string NamedMonument(const Kestovan::IslandSectorData& sector) {
    if (sector.unlock_type != static_cast<int>(OutGameSector::SectorUnlockType::MonumentTargetLevel))
        return "";
    const auto monument = Kestovan::Tables::GetTable<Kestovan::MonumentList>()->GetData(sector.unlock_type_id);
    return monument ? Tr(monument->name) : "";
}

} // namespace

void OutGameSectorButton::OnCreate() {
    openBtn->OnClick.Subscribe(this, [this] { action(); });
    Screens().AddLocalizeRefresh(this);
}

void OutGameSectorButton::Init(const Ref<Node>& parent, const Kestovan::IslandSectorData& _sectorData, bool isLock,
                               Callback<> _action) {
    Init(parent);
    action = std::move(_action);
    // The row is kept, not copied, so it must outlive the sign. RefreshText needs it set first.
    data = &_sectorData;
    RefreshText();
    lockObj->SetActive(isLock);
    unlockObj->SetActive(!isLock);
}

void OutGameSectorButton::RefreshText() {
    // A refresh may come before Init has given a row.
    if (!data)
        return;
    lockSectorIdxText->SetText(Tr(data->name));
    unlockSectorIdxText->SetText(Tr(data->name));
    requireLevelText->SetText(Tr(Format(reqText, data->unlock_type), data->unlock_type_value, NamedMonument(*data)));
}

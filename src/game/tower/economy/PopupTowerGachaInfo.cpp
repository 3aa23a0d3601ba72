#include "game/tower/economy/PopupTowerGachaInfo.h"

#include "engine/base/Format.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "game/tables/LocalizeExtention.h"
#include "game/tables/Tables.h"
#include "game/tables/TowerTables.h"

REGISTER_COMPONENT(ItemTowerGachaInfo)
REGISTER_COMPONENT(PopupTowerGachaInfo)

using Kestovan::TowerGachaData;

std::string ItemTowerGachaInfo::RatioText(int probability, int totalRatio) {
    const float share = static_cast<float>(probability) / static_cast<float>(totalRatio);
    return FormatPercent(share, 2);
}

void ItemTowerGachaInfo::Init(const TowerGachaData& data, int totalRatio) {
    nameText->SetText(Tr(data.name));
    ratioText->SetText(RatioText(data.probability, totalRatio));
}

void PopupTowerGachaInfo::Init(int groupId) {
    for (const auto& row : infoList)
        row->GetNode().Destroy();
    infoList.clear();

    const auto rows = Kestovan::Tables::GetTable<Kestovan::TowerGacha>()->Where(&TowerGachaData::group, groupId);
    int total = 0;
    for (const TowerGachaData* row : rows)
        total += row->probability;
    for (const TowerGachaData* row : rows) {
        const Ref<ItemTowerGachaInfo> item = itemTowerGacha.Make(content);
        item->Init(*row, total);
        infoList.push_back(item);
    }
}

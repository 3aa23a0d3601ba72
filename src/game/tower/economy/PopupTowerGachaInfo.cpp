#include "game/tower/economy/PopupTowerGachaInfo.h"

#include "engine/base/Format.h"
#include "engine/base/Ref.h"
#include "engine/draw/Image.h"
#include "engine/scene/Component.h"
#include "game/core/Config.h"
#include "game/core/ConfigAsset.h"
#include "game/core/ProjectUtility.h"
#include "game/tables/LocalizeExtention.h"
#include "game/tables/ManagerTables.h"
#include "game/tables/Tables.h"
#include "game/tables/TowerTables.h"

#include <map>

REGISTER_COMPONENT(ItemTowerGachaInfo)
REGISTER_COMPONENT(PopupTowerGachaInfo)

using Kestovan::TowerGachaData;

std::string ItemTowerGachaInfo::RatioText(int probability, int totalRatio) {
    const float share = static_cast<float>(probability) / static_cast<float>(totalRatio);
    return FormatPercent(share, 2);
}

int ItemTowerGachaInfo::LikeliestGrade(int cardGroup) {
    std::map<int, int> weightOfGrade;
    for (const Kestovan::RandomCardData* row :
         Kestovan::Tables::GetTable<Kestovan::RandomCard>()->Where(&Kestovan::RandomCardData::random_idx, cardGroup))
        weightOfGrade[row->grade] += row->ratio;
    int likeliest = 0;
    int most = 0;
    for (const auto& [grade, weight] : weightOfGrade)
        if (weight > most) {
            likeliest = grade;
            most = weight;
        }
    return likeliest;
}

void ItemTowerGachaInfo::Init(const TowerGachaData& data, int totalRatio) {
    nameText->SetText(Tr(data.name));
    ratioText->SetText(RatioText(data.probability, totalRatio));
    if (icon)
        icon->SetSprite(ProjectUtility::GetRewardIconImg(data.reward_type, data.reward_idx));
    if (iconDisc && data.reward_type == Config::RewardType::Card)
        if (const int grade = LikeliestGrade(data.reward_idx); grade > 0)
            iconDisc->color = Config::GetManagerGradeBGColor(grade);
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

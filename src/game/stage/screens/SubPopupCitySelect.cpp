#include "game/stage/screens/SubPopupCitySelect.h"

#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/widgets/Button.h"
#include "game/core/ConfigAsset.h"
#include "game/core/GameRoot.h"
#include "game/core/TimeSystem.h"
#include "game/quests/AchievementSystem.h"
#include "game/stage/InGameSystem.h"
#include "game/tables/LocalizeExtention.h"
#include "game/tables/StageTables.h"
#include "game/tables/Tables.h"
#include "game/ui/UISystem.h"
#include "game/ui/badges/GameNotificationSystem.h"
#include "game/userdata/UserDataSystem.h"

#include <fmt/format.h>

REGISTER_COMPONENT(SubPopupCitySelect)

namespace {

void EnterChosenCity() {
    GameRoot& root = GameRoot::Instance();
    if (root.CurGameType() != GameType::OutGame) {
        // A stage is running, perhaps on the other record set, and has to be taken down first.
        root.InitGameType();
        root.InGameSystem->ChangeInGameMode(GameType::Main);
        return;
    }
    Screens().UnLoadUIAll();
    root.ChangeGameType(GameType::Main, false, [] { GameRoot::Instance().AchievementSystem->ResetForIngame(); });
}

} // namespace

void SubPopupCitySelect::OnCreate() {
    UIBase::OnCreate();
    subPopupBtn->OnClick.Subscribe(this, [this] { OnClickSubPopupOk(); });
}

void SubPopupCitySelect::Init(int city) {
    selectItemIdx = city;
    const auto cityData = Kestovan::Tables::GetTable<Kestovan::CityList>()->GetData(city);
    if (!cityData)
        return;

    subPopupMask->color = Config::GetImageColor(cityData->stage_bg_color);
    subPopupImage->SetSprite(Config::GetPopupBGImg(fmt::format("City{:02}", city)));
    nameTxt->SetText(Tr(cityData->city_name));
    descTxt->SetText(Tr(cityData->city_desc));
    for (const Ref<Image>& picture : rewardImgList)
        picture->SetSprite(picture == rewardImgList.front() ? Config::GetStageRewardImg(cityData->reward_icon_0)
                                                            : Sprite());
}

void SubPopupCitySelect::OnClickSubPopupOk() const {
    const GameRoot& root = GameRoot::Instance();
    UserDataMain& records = *root.UserData->mainData;
    root.InGameSystem->nextStage = true;
    records.ClearCityIdx.Add(records.CityIdx);
    records.CityIdx = selectItemIdx;
    records.StageClearFlag.Set(false);
    // The new stage has earned nothing yet.
    records.LastLoginTime = TimeSystem::GetCurTime();

    EnterChosenCity();
    Badges().ChangeOnceNotification(NotificationCategory::ShowCase, true);
    root.UserData->Save();
}

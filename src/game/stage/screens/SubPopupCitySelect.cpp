#include "game/stage/screens/SubPopupCitySelect.h"

#include "engine/Engine.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Sprite.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Graphic.h"
#include "engine/draw/Image.h"
#include "engine/draw/Renderer.h"
#include "engine/draw/Text.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/widgets/Button.h"
#include "game/core/ConfigAsset.h"
#include "game/core/GameRoot.h"
#include "game/core/GameType.h"
#include "game/core/TimeSystem.h"
#include "game/quests/AchievementSystem.h"
#include "game/stage/InGameSystem.h"
#include "game/tables/LocalizeExtention.h"
#include "game/tables/StageTables.h"
#include "game/tables/Tables.h"
#include "game/ui/UIBase.h"
#include "game/ui/UISystem.h"
#include "game/ui/badges/GameNotificationSystem.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/UserDataMode.h"

REGISTER_COMPONENT(SubPopupCitySelect)

namespace {

/// Time for the popup to come in before the picture is taken.
constexpr float SnapshotDelaySeconds = 0.1f;
/// Half the side of the square that the camera sees, in world units.
constexpr float SnapshotHalfSide = 2.5f;
constexpr int SnapshotPixels = 1024;
/// Far from the island, its walkers and its clouds.
constexpr Vec2 Studio{-1000, -1000};

Maybe<const Kestovan::CityListData> CityOf(int city) {
    return Kestovan::Tables::GetTable<Kestovan::CityList>()->GetData(city);
}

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
    subPopupBtn->SetActive(true);
    selectItemIdx = city;
    if (const auto cityData = CityOf(city)) {
        ShowCityColour();
        nameTxt->SetText(Tr(cityData->city_name));
        descTxt->SetText(Tr(cityData->city_desc));
        for (const Ref<Image>& picture : rewardImgList)
            picture->SetSprite(picture == rewardImgList.front() ? Config::GetStageRewardImg(cityData->reward_icon_0)
                                                                : Sprite());
    }
    StartRoutine(WhileActive(), coSubPopupSnapShot());
}

void SubPopupCitySelect::ShowCityColour() const {
    if (const auto cityData = CityOf(selectItemIdx))
        subPopupMask->color = Config::GetImageColor(cityData->stage_bg_color);
}

Routine SubPopupCitySelect::coSubPopupSnapShot() {
    co_await Wait::Seconds(SnapshotDelaySeconds);
    if (const auto cityData = CityOf(selectItemIdx))
        Assets::Instantiate(cityData->stage_deco, nullptr, WhileActive(),
                            [this](const Ref<Node>& deco) { OnCompletedDecoLoad(deco); });
}

void SubPopupCitySelect::OnCompletedDecoLoad(const Ref<Node>& deco) {
    // The camera never runs: it only takes the one picture. It sees a square as tall as its view is wide.
    const Ref<Node> tripod = Engine::Current().Root().AddChild("SnapshotCamera", false);
    const Ref<Camera> camera = tripod->AddComponent<Camera>();
    camera->size = SnapshotHalfSide * ScreenSize.y / ScreenSize.x;
    // As though clear over the frame, which has the city's colour.
    if (const auto cityData = CityOf(selectItemIdx))
        camera->background = Config::GetImageColor(cityData->stage_bg_color);
    tripod->SetPosition(Studio);
    deco->SetPosition(Studio + positionOffset);
    deco->SetScale(scaleOffset);

    tex = Renderer::Current().SquareSnapshot(Engine::Current().Root(), *camera, SnapshotPixels);
    subPopupImage->SetSprite(tex);
    deco->Destroy();
    tripod->Destroy();
    ShowCityColour();
}

void SubPopupCitySelect::OnHideAfter() {
    UIBase::OnHideAfter();
    subPopupImage->SetSprite({});
    tex = {};
}

void SubPopupCitySelect::OnClickSubPopupOk() const {
    const GameRoot& root = GameRoot::Instance();
    UserDataMain& records = MainData();
    root.InGameSystem->nextStage = true;
    records.ClearCityIdx.Add(records.CityIdx);
    records.CityIdx = selectItemIdx;
    records.StageClearFlag.Set(false);
    // The new stage has earned nothing yet.
    records.LastLoginTime = TimeSystem::GetCurTime();

    EnterChosenCity();
    Badges().ChangeOnceNotification(NotificationCategory::ShowCase, true);
    UserData().Save();
}

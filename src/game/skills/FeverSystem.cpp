/*
 * Runs the fever's gauge, coins and timer. `Update` either times a running fever or, while dust is
 * enabled, grows the gauge and drops dust, and then redraws the bar. The gauge is kept in the
 * current record set, whereas the timers belong to this object. `GetFeverCoin` trades a full gauge
 * for a coin, and `StartFever` spends one. `Create` has to come first, as it loads the limits that
 * these steps compare against.
 */
#include "game/skills/FeverSystem.h"

#include "engine/base/Ref.h"
#include "engine/draw/Graphic.h"
#include "engine/scene/Time.h"
#include "game/core/Config.h"
#include "game/core/GameRoot.h"
#include "game/core/ProjectUtility.h"
#include "game/core/SoundPlayer.h"
#include "game/core/TimeSystem.h"
#include "game/skills/effects/FeverEffects.h"
#include "game/skills/screens/FeverProgress.h"
#include "game/stage/InGameTycoon.h"
#include "game/tables/Tables.h"
#include "game/tutorial/TutorialSystem.h"
#include "game/ui/EffectSystem.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/ItemData.h"

namespace {

// Gives a reference, so assigning to `Gage()` writes straight into the current record set.
int& Gage() {
    return CurMode().FeverGage;
}

} // namespace

void FeverSystem::Create() {
    genTimer = static_cast<float>(DefineValue("fever_object_appear_cooltime"));
    DustMaxCnt = DefineValue("fever_object_max_count");
    // The table holds a percentage: 150 becomes a factor of 1.5.
    FeverValue = static_cast<float>(DefineValue("fever_speed_increment")) / 100;
    feverTimer = static_cast<float>(DefineValue("fever_enable_time"));
    feverGagePerSec = DefineValue("fever_afk_value_per_sec");
    feverMaxGage = DefineValue("fever_full_gauge");
    feverOneDustGageValue = DefineValue("fever_one_dust_value");
    dustGenerateEnable = false;
}

void FeverSystem::SetUI(const Ref<FeverProgress>& _progress) {
    progress = _progress;
    UpdateUI();
}

void FeverSystem::UpdateUI() const {
    if (progress)
        progress->UpdateValue(Gage(), feverMaxGage);
}

int FeverSystem::CoinCount() {
    const auto coins = CurMode().FindItem(FeverCoinItemIdx);
    return coins ? coins->CountProperty.Get() : 0;
}

bool FeverSystem::GetFeverCoin() {
    if (Gage() < feverMaxGage)
        return false;
    Gage() = 0;
    ProjectUtility::PlayGoodsEffect(Config::RewardType::Item, FeverCoinItemIdx, 1, {.ispopup = true});
    UpdateUI();
    return true;
}

// The gauge grows when the effect ends, not when it starts. `SetUI` must have supplied the bar by
// then, since the dust flies to its `EffectEndPos`.
void FeverSystem::AddFeverGageByDust(Vec2 ScreenPos) {
    Effects().MultiPlay<DustEffect>(ScreenPos, {this, [this](const Ref<DustEffect>& dust) {
                                                    dust->OnEnd = {this, [this] { AddFeverGage(); }};
                                                    dust->StartAni(progress->EffectEndPos->Position());
                                                }});
}

void FeverSystem::AddFeverGage() {
    // During the fever tutorial a single dust fills the gauge.
    if (GameRoot::Instance().TutorialSystem->IsActive(TutorialSystem::Tutorial_Fever)) {
        Gage() = feverMaxGage;
    } else {
        Gage() += feverOneDustGageValue;
        // A gain past the top is cut off: with 100 as full and 30 a dust, 90 rises to 120 and is
        // set back to 100.
        if (Gage() > feverMaxGage) {
            Gage() = feverMaxGage;
            UserData().Save();
        }
    }
    UpdateUI();
}

void FeverSystem::StartFever() {
    if (CoinCount() <= 0)
        return;
    // A reward of -1 takes one coin away.
    UserData().SetReward(Config::RewardType::Item, FeverCoinItemIdx, -1);
    FeverTime.Set(true);
    UpdateUI();
    SoundPlayer::Instance()->PlayBGM("bgm_fever", false);
    FeverStartTime = TimeSystem::GetCurTime();
    Effects().Play<FeverEffect>({ScreenSize.x / 2, ScreenSize.y});
    if (progress)
        progress->ShowFever(true);
}

void FeverSystem::Update() {
    if (FeverTime.Get()) {
        const auto elapsed = static_cast<float>((TimeSystem::GetCurTime() - FeverStartTime).WholeSeconds());
        if (feverTimer <= elapsed)
            EndFever();
        // Also set on the tick that ends the fever, so watchers get a last value of 0 or less,
        // such as -1 when 31 of 30 seconds have passed.
        FeverRemindTime.Set(feverTimer - elapsed);
    } else if (dustGenerateEnable) {
        GrowGage();
        GenerateDust();
    }
    UpdateUI();
}

void FeverSystem::EndFever() {
    FeverTime.Set(false);
    if (progress)
        progress->ShowFever(false);
    Effects().Stop<FeverEffect>();
    UserData().Save();
    SoundPlayer::Instance()->RecoveryBGM();
}

void FeverSystem::GrowGage() {
    if (feverGageDeltaTime > 1) {
        // Taking one second off, instead of starting again from 0, carries the rest over: 1.02
        // leaves 0.02 towards the next gain.
        feverGageDeltaTime -= 1;
        Gage() = std::min(Gage() + feverGagePerSec, feverMaxGage);
        if (Gage() == feverMaxGage)
            UserData().Save();
    }
    // No time builds up while the gauge is full, so it does not leap ahead once a coin has emptied
    // it.
    if (Gage() < feverMaxGage)
        feverGageDeltaTime += Time::Delta();
}

void FeverSystem::GenerateDust() {
    if (genTimeDelta > genTimer) {
        if (const auto stage = InGameTycoon::Current())
            stage->CreateDust(true, 0, 0);
        // Starts again even when there is no stage, so a dust that came due meanwhile is skipped
        // and not dropped as soon as a stage appears.
        genTimeDelta = 0;
    }
    genTimeDelta += Time::Delta();
}

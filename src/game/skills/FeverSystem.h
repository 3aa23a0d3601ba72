#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/Lifetime.h"
#include "engine/base/Ref.h"
#include "engine/reactive/Reactive.h"

// Dust fills a gauge, a full gauge buys a coin, and a coin starts a fever: half a minute in which the stage runs
// faster and works by itself. The feature is not switched on: nothing in play calls `Update`, drops dust or starts a
// fever, so `FeverTime` stays false.

class FeverProgress;
struct Vec2;

/// Keeps the fever gauge and times the fever.
class FeverSystem : public Mortal {
public:
    static constexpr int FeverCoinItemIdx = 40001;

    /// Reads the tunables.
    void Create();
    void SetUI(const Ref<FeverProgress>& _progress);
    void UpdateUI() const;
    void RefreshDustGenerate() { dustGenerateEnable = false; }

    /// Exchanges a full gauge for a coin; false when it is not full.
    bool GetFeverCoin();
    /// Flies a dust from there to the gauge, which grows when it lands.
    void AddFeverGageByDust(Vec2 ScreenPos);
    void AddFeverGage();
    /// Spends a coin; without one nothing happens.
    void StartFever();
    /// One frame: ends a fever that is over, or else lets the gauge grow and dust appear.
    void Update();

    /// The coins that the current record set holds.
    static int CoinCount();

    Reactive<bool> FeverTime;
    /// Seconds left.
    Reactive<float> FeverRemindTime;
    /// The speed factor during a fever.
    float FeverValue = 2;
    /// Its length in seconds.
    float feverTimer = 0;
    int feverMaxGage = 100;
    /// The gauge grows by itself, and dust appears.
    bool dustGenerateEnable = false;
    Ref<FeverProgress> progress;

private:
    void EndFever();
    void GrowGage();
    void GenerateDust();

    int feverGagePerSec = 1;
    int feverOneDustGageValue = 0;
    int DustMaxCnt = 20;
    /// Seconds between two dusts, and since the last.
    float genTimer = 1;
    float genTimeDelta = 0;
    /// Seconds towards the gauge's next gain.
    float feverGageDeltaTime = 0;
    DateTime FeverStartTime;
};

#pragma once

#include "engine/base/Ref.h"
#include "game/core/Singleton.h"

#include <filesystem>
#include <map>

/// Plays music and effects by key. A key is the name of a file in content/sound/.
class SoundPlayer : public Kestovan::SingletonScriptableObject<SoundPlayer> {
public:
    static constexpr std::string_view AssetName = "SoundPlayer";

    void Load() override;
    Maybe<const std::filesystem::path> GetSoundData(std::string_view key) const;

    void PlaySound(std::string_view key) const;
    /// Music that is playing already goes on. With `recovery`, it is also what `RecoveryBGM` returns to.
    void PlayBGM(std::string_view key, bool recovery = false);
    void RecoveryBGM();
    void StopBgm();
    void PauseBgm() const;
    void ResumeBgm() const;
    /// Off only mutes: the music goes on unheard.
    void BgmSwitch(bool value);
    void EffectSwitch(bool value) { soundon = value; }

    /// The key of the music that plays, or empty.
    const std::string& CurrentBGM() const { return currentMusic; }
    bool IsBgmOn() const { return musicOn; }
    bool IsEffectOn() const { return soundon; }

private:
    void OnDestroy() override { StopBgm(); }
    Maybe<const std::filesystem::path> Require(std::string_view key) const;

    std::map<std::string, std::filesystem::path, std::less<>> soundDatas;
    std::string currentMusic;
    std::string recoveryBGMClip;
    bool musicOn = true;
    bool soundon = true;
};

/// Plays an effect, once the sounds are loaded.
void PlaySound(std::string_view key);

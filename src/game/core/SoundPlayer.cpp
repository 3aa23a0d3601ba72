/*
 * Finds sound files by key and hands them to the audio device, if the machine has one. Load fills
 * the table that every lookup needs. currentMusic holds the key last asked for, even on a silent
 * machine, and recoveryBGMClip the one to return to after an interruption.
 */
#include "game/core/SoundPlayer.h"

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/machine/AudioDevice.h"
#include "engine/scene/Component.h"

REGISTER_COMPONENT(SoundPlayer)

namespace {

/// Nothing on a silent machine.
AudioDevice* Speakers() {
    return Engine::Current().GetMachine().audio;
}

} // namespace

void SoundPlayer::Load() {
    soundDatas.clear();
    std::error_code noFolder;
    // With the error code a missing folder yields no files instead of an exception. The key is the
    // file name without its extension.
    for (const auto& file :
         std::filesystem::directory_iterator(Engine::Current().GetMachine().baked / "sound", noFolder))
        soundDatas.emplace(file.path().stem().string(), file.path());
}

Maybe<const std::filesystem::path> SoundPlayer::GetSoundData(std::string_view key) const {
    const auto found = soundDatas.find(key);
    return found == soundDatas.end() ? nullptr : &found->second;
}

Maybe<const std::filesystem::path> SoundPlayer::Require(std::string_view key) const {
    const auto file = GetSoundData(key);
    if (!file)
        Log::Error("there is no sound \"{}\"", key);
    return file;
}

void SoundPlayer::PlaySound(std::string_view key) const {
    // Require comes first, so a wrong key is logged even with effects switched off.
    if (const auto file = Require(key); file && soundon && Speakers())
        Speakers()->PlayEffect(*file);
}

void SoundPlayer::PlayBGM(std::string_view key, bool recovery) {
    // Noted before the early return below, so music that is already playing can still become the
    // one to return to.
    if (recovery)
        recoveryBGMClip = key;
    if (key == currentMusic)
        return ResumeBgm();
    currentMusic = key;
    if (const auto file = Require(currentMusic); file && Speakers())
        Speakers()->PlayMusic(*file);
}

void SoundPlayer::RecoveryBGM() {
    if (!recoveryBGMClip.empty())
        PlayBGM(recoveryBGMClip);
}

void SoundPlayer::StopBgm() {
    // Without this, PlayBGM with the same key would only try to resume the stopped music instead
    // of starting it.
    currentMusic.clear();
    if (Speakers())
        Speakers()->StopMusic();
}

void SoundPlayer::PauseBgm() const {
    if (!currentMusic.empty() && Speakers())
        Speakers()->SetMusicPaused(true);
}

void SoundPlayer::ResumeBgm() const {
    if (!currentMusic.empty() && Speakers())
        Speakers()->SetMusicPaused(false);
}

void SoundPlayer::BgmSwitch(bool value) {
    musicOn = value;
    if (Speakers())
        Speakers()->SetMusicMuted(!value);
}

void PlaySound(std::string_view key) {
    if (SoundPlayer::IsCreate())
        SoundPlayer::Instance()->PlaySound(key);
}

#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Lifetime.h"
#include "engine/base/Ref.h"
#include "engine/draw/Image.h"
#include "engine/scene/Node.h"
#include "game/tables/LumpetTables.h"

class SpriteAnimation;

/// A Lumpet's figure on a screen, which shows off one clip after another.
class LumpetPerformer {
public:
    /// Loads the figure under `root` in place of the last one, to be drawn on `display`.
    void Load(const Kestovan::LumpetBasicData& basic, const Ref<Node>& root, const Ref<Image>& display,
              const Callback<>& onLoaded);
    /// Also calls off a load that is under way.
    void Release();
    bool IsLoaded() const { return static_cast<bool>(loadSA); }

    /// Plays the next clip. A Lumpet without a skill either works twice as long or has a shorter round.
    void PlayNext(bool padsRound);
    /// Counts a frame, and says whether the next clip is due.
    bool Tick();
    /// Stops the round and takes it back to its start.
    void Rewind();

private:
    Lifetime loading;
    Ref<Node> loadInst;
    Ref<SpriteAnimation> loadSA;
    Ref<Image> picture;
    bool hasSkill = false;
    int aniIdx = 0;
    float deltaTime = 0;
    bool MotionChanger = false;
};

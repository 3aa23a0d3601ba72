#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Ref.h"
#include "engine/motion/Tween.h"
#include "game/skills/HeldEffect.h"
#include "game/skills/Skill.h"
#include "game/ui/EffectSystem.h"

/// A skill that fires, and makes a show of it.
class ActiveSkill : public Skill {
public:
    void Dispose() override;

protected:
    /// The seconds from the start of a cast to its words, and from those to its end.
    static constexpr float skillDuration = 1.5f;
    static constexpr float skillTextDuration = 1;

    /// The walker stops, shows a `T` and says its words. The skill appends what happens when that is over.
    template <class T>
    Tween& Cast() {
        return CastWith([this] {
            const auto expire = [](const Ref<T>& effect) { effect->SetAutoRemove(true, skillDuration); };
            Effects().MultiPlay<T>(UnitNode()->Position(), expire, UnitNode());
        });
    }
    /// A cast begins at the next tween update, when the walker has finished the step that sent the trigger.
    Tween& CastWith(const Callback<>& show);
    /// Runs `action` at the end of the cast, after the walker has been sent on its way.
    template <class T>
    Tween& CastThen(const Callback<>& action) {
        return Cast<T>().Call([this] { ResumeUnit(); }).Call(action);
    }

    void ShowSkillText() const;
    Ref<Node> UnitNode() const;
    /// The effect that it keeps up, which goes back to the pool with the walker at the latest.
    HeldEffect cachedEffect;

private:
    void ResumeUnit() const;
};

/// A skill that acts only at its first firing in a walker's life.
class OnceSkill : public ActiveSkill {
protected:
    virtual void Act() = 0;

private:
    void DoAction() final;

    bool used = false;
};

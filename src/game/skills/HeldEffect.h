#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Lifetime.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Node.h"
#include "game/ui/Effect.h"
#include "game/ui/EffectSystem.h"

/// A pooled effect that stays until it is returned. One that is still loading then goes back as it arrives.
class HeldEffect {
public:
    /// Returns the one that it held before.
    template <class T>
    void Play(Vec2 worldPos, const Ref<Node>& followTrans = {}, Callback<Ref<T>> onLoad = {}) {
        Return();
        const auto keep = [this, stillWanted = Owner(wanted), onLoad](const Ref<T>& delivered) {
            if (!stillWanted.IsAlive())
                return delivered->OnForceCollect();
            effect = delivered;
            onLoad(delivered);
        };
        Effects().MultiPlay<T>(worldPos, keep, followTrans);
    }

    /// Nothing until it has been delivered.
    template <class T>
    Ref<T> Get() const {
        return effect.As<T>();
    }

    void Return();

private:
    Ref<Effect> effect;
    Lifetime wanted;
};

#pragma once

// Effects are played by type. `Play` moves and replays the type's one shared instance; `MultiPlay` hands out a pooled
// one, which comes back by `SetAutoRemove` or `ReturnMultiEffect`. A first play loads the template, so it starts on a
// later frame: an `OnLoad` captures only values and `Ref`s, or is passed as `{this, [this](…) { … }}`.

#include "engine/base/Callback.h"
#include "engine/base/Lifetime.h"
#include "engine/base/Math.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeName.h"
#include "engine/scene/Node.h"
#include "game/ui/Effect.h"

#include <deque>

class EffectSystem : public Mortal {
public:
    /// A request made while the type is still loading is dropped.
    template <class T>
    void Play(Vec2 worldPos, Callback<Ref<T>> OnLoad = {}, const Ref<Node>& followTrans = {}) {
        PlayShared(RequestFor(worldPos, std::move(OnLoad), followTrans));
    }
    template <class T>
    void MultiPlay(Vec2 worldPos, Callback<Ref<T>> OnLoad = {}, const Ref<Node>& followTrans = {}) {
        PlayPooled(RequestFor(worldPos, std::move(OnLoad), followTrans));
    }
    /// Nothing, or one that is not handed out, is passed over.
    void ReturnMultiEffect(const Ref<Effect>& target);

    template <class T>
    Ref<T> Get() const {
        return EffectDic.ValueOr(TypeName<T>()).template As<T>();
    }
    template <class T>
    void Stop() const {
        if (const Ref<Effect> effect = Get<T>())
            effect->Stop();
    }

    /// Takes back and destroys every instance.
    void Clear();

private:
    struct Request {
        std::string_view type;
        EffectPathAttribute path;
        Vec2 worldPos;
        Ref<Node> followTrans;
        Callback<Ref<Effect>> OnLoad;
    };

    template <class T>
    static Request RequestFor(Vec2 worldPos, Callback<Ref<T>> OnLoad, const Ref<Node>& followTrans) {
        const auto onLoad = [OnLoad](const Ref<Effect>& effect) { OnLoad(effect.As<T>()); };
        return {TypeName<T>(), T::EffectPath, worldPos, followTrans, onLoad};
    }

    void PlayShared(const Request& request);
    void PlayPooled(const Request& request);
    void HandOut(const Ref<Effect>& effect, const Request& request);
    void Instantiate(const Request& request, const Callback<Ref<Effect>>& onLoaded);

    /// By type name. A key without an instance is still loading.
    OrderedMap<std::string_view, Ref<Effect>> EffectDic;
    OrderedMap<std::string_view, std::deque<Ref<Effect>>> MultiEffectDic;
    /// The pooled instances that are handed out.
    std::vector<Ref<Effect>> ForceCollect;
};

/// The root's effect system.
EffectSystem& Effects();

/*
 * Plays effects in two ways. A shared effect has one instance per type, kept in EffectDic and
 * played again on later requests. A pooled effect gets an instance of its own, which stands in
 * ForceCollect while in use and in MultiEffectDic while spare; HandOut and ReturnMultiEffect move
 * it between them, and Clear releases both kinds.
 */
#include "game/ui/EffectSystem.h"

#include "engine/assets/Assets.h"
#include "engine/base/Callback.h"
#include "engine/base/Ref.h"
#include "engine/scene/Node.h"
#include "game/core/GameRoot.h"
#include "game/ui/Effect.h"
#include "game/ui/UISystem.h"

EffectSystem& Effects() {
    return *GameRoot::Instance().EffectSystem;
}

void EffectSystem::PlayShared(const Request& request) {
    const auto play = [request](const Ref<Effect>& effect) {
        effect->Play(request.worldPos, request.followTrans);
        request.OnLoad(effect);
    };
    if (const auto known = EffectDic.Find(request.type)) {
        if (*known)
            play(*known);
        return;
    }

    // The empty entry marks a load in progress. A request that finds it is dropped, along with its
    // OnLoad, and no second instance is made.
    EffectDic[request.type] = nullptr;
    Instantiate(request, [this, type = request.type, play](const Ref<Effect>& effect) {
        // A `Clear` during the load may have let a second load begin.
        if (const Ref<Effect> rival = std::exchange(EffectDic[type], effect))
            Assets::Release(&rival->GetNode());
        play(effect);
    });
}

void EffectSystem::PlayPooled(const Request& request) {
    std::deque<Ref<Effect>>& spare = MultiEffectDic[request.type];
    if (spare.empty()) {
        Instantiate(request, [this, request](const Ref<Effect>& effect) { HandOut(effect, request); });
        return;
    }
    const Ref<Effect> effect = spare.front();
    spare.pop_front();
    if (effect)
        HandOut(effect, request);
}

void EffectSystem::HandOut(const Ref<Effect>& effect, const Request& request) {
    effect->pool = request.type;
    effect->deltaTime = 0;
    // Listed before Play, because ReturnMultiEffect ignores an effect that is not in the list.
    ForceCollect.push_back(effect);
    effect->SetActive(true);
    effect->Play(request.worldPos, request.followTrans);
    request.OnLoad(effect);
}

void EffectSystem::Instantiate(const Request& request, const Callback<Ref<Effect>>& onLoaded) {
    Ref<Node> parent = &GameRoot::Instance().GetNode();
    if (request.path.InUI)
        parent = Screens().UIRootT();
    else if (request.path.InWorldUI)
        parent = &Screens().WorldCanvas()->GetNode();
    Assets::Instantiate<Effect>(request.path.Path, parent, this, onLoaded);
}

void EffectSystem::ReturnMultiEffect(const Ref<Effect>& target) {
    // A copy, since `target` may be an entry of the list.
    const Ref<Effect> effect = target;
    // A second return finds nothing to erase and stops here, so an effect cannot become spare
    // twice.
    if (!effect || std::erase(ForceCollect, effect) == 0)
        return;
    effect->SetActive(false);
    MultiEffectDic[effect->pool].push_back(effect);
}

void EffectSystem::Clear() {
    // Returning erases from ForceCollect, so the loop walks a copy. Afterwards the effects that
    // were in use are among the spares, and are released with them below.
    for (const Ref<Effect>& effect : std::vector(ForceCollect))
        ReturnMultiEffect(effect);
    ForceCollect.clear();

    const auto release = [](const Ref<Effect>& effect) {
        if (effect)
            Assets::Release(&effect->GetNode());
    };
    for (const auto& [type, effect] : EffectDic)
        release(effect);
    for (const auto& [type, spare] : MultiEffectDic)
        std::ranges::for_each(spare, release);
    EffectDic.Clear();
    MultiEffectDic.Clear();
}

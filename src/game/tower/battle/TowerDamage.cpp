#include "game/tower/battle/TowerDamage.h"

#include "engine/base/BigInt.h"
#include "engine/base/Random.h"
#include "engine/scene/Component.h"

REGISTER_COMPONENT(TowerDamage)
REGISTER_COMPONENT(ClickEffectTower)

void TowerDamage::OnEnable() {
    Component::OnEnable();
    // A pooled number rises anew at each use.
    anim->Play(StateName, 0);
}

void TowerDamage::Init(const BigInt& damage, Callback<> _endAction) {
    text->SetText(damage.ToString());
    if (spread) {
        // One number to the left, the next to the right: quick taps never set two side by side on one spot, where
        // their digits would run together into a figure that was never dealt.
        static bool left = false;
        left = !left;
        const float side = left ? -1.0f : 1.0f;
        spread->SetAnchoredPosition(
            {side * Flair().Between(spreadGap, spreadRange.x), Flair().Between(-spreadRange.y, 0)});
    }
    endAction = std::move(_endAction);
    disposable.Renew();
    anim->OnStateUpdate.Subscribe(disposable, [this](const std::string& state, float normalizedTime) {
        if (state == StateName && normalizedTime >= 1)
            endAction.RunOnce();
    });
}

#include "game/tower/battle/TowerDamage.h"

#include "engine/base/BigInt.h"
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
    endAction = std::move(_endAction);
    disposable.Renew();
    anim->OnStateUpdate.Subscribe(disposable, [this](const std::string& state, float normalizedTime) {
        if (state == StateName && normalizedTime >= 1)
            endAction.RunOnce();
    });
}

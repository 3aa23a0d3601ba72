/*
 * Plays a damage number's rise, reports its end once and picks the spot where it stands. `Init`
 * belongs to each use, since it replaces both the end action and the subscription that watches the
 * animation.
 */
#include "game/tower/battle/TowerDamage.h"

#include "engine/base/BigInt.h"
#include "engine/scene/Component.h"

#include <algorithm>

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
    // Drops the listener of the number's last use, which would otherwise stay beside the new one.
    disposable.Renew();
    anim->OnStateUpdate.Subscribe(disposable, [this](const std::string& state, float normalizedTime) {
        if (state == StateName && normalizedTime >= 1)
            endAction.RunOnce();
    });
}

void TowerDamage::TakeSpot(const std::vector<Ref<TowerDamage>>& live) {
    if (spot.empty() || !spread)
        return;
    const int count = SpotCount();
    const auto held = [&live](int index) {
        return std::ranges::any_of(live,
                                   [index](const Ref<TowerDamage>& number) { return number->spotIndex == index; });
    };
    // With 4 spots and live numbers on 0 and 3, the newest on 3, the search starts at (3 + 1) % 4
    // = 0, finds it held and takes 1.
    int index = live.empty() ? 0 : (live.back()->spotIndex + 1) % count;
    for (int tried = 0; tried < count && held(index); ++tried)
        index = (index + 1) % count;
    spotIndex = index;
    spread->SetAnchoredPosition(spot[index]->AnchoredPosition());
}

/*
 * Places a gauge by a node and follows the player's stored power: the text changes at once, and
 * the bar slides after it.
 */
#include "game/island/screens/OutGameLumpetPower.h"

#include "engine/base/BigInt.h"
#include "engine/base/Ref.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"
#include "game/userdata/UserDataSystem.h"

REGISTER_COMPONENT(OutGameLumpetPower)

namespace {

constexpr float SlideSeconds = 2;

} // namespace

void OutGameLumpetPower::Init(const Ref<Node>& parent) {
    FollowTrans = parent;
    SetPosition(parent->Position() + offset);

    const UserDataSystem& player = UserData();
    // Set outright, so that the gauge starts at the present power.
    lumpetPowerSlider->SetValue(player.GetLumpetPowerAmount());
    player.mainData->LumpetPower.Subscribe(this, [this](const BigInt&) { ShowPower(); });
}

void OutGameLumpetPower::ShowPower() {
    const UserDataSystem& player = UserData();
    lumpetPowerText->SetText(player.GetLumpetPowerText());
    // The next slide begins where the bar stands, so a change in mid-slide makes no jump.
    slide.Renew();
    Tween::Start(slide).Append(Tweens::Value(lumpetPowerSlider->Value(), player.GetLumpetPowerAmount(), SlideSeconds,
                                             [this](float value) { lumpetPowerSlider->SetValue(value); }));
}

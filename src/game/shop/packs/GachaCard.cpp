/*
 * Shows one manager card face down and turns it over once. Set puts a card back to its covered
 * state for a new manager, which lets the popup use the same cards for draw after draw. OpenCard
 * then reveals the manager, plays the effects of its grade and reports the turn to whoever called
 * Set.
 */
#include "game/shop/packs/GachaCard.h"

#include "engine/base/Callback.h"
#include "engine/scene/Component.h"
#include "game/core/ConfigAsset.h"
#include "game/managers/cards/ManagerCards.h"
#include "game/tables/LocalizeExtention.h"

REGISTER_COMPONENT(GachaCard)

namespace {

struct GradeLook {
    const char* back;
    const char* turn;
};

// Ordered by grade, starting at Normal; LookOf depends on that order.
constexpr GradeLook Looks[] = {{"Dynamic_Bg_CardNormal", "Pressed_Normal"},
                               {"Dynamic_Bg_CardRare", "Pressed_Rare"},
                               {"Dynamic_Bg_CardUnique", "Pressed_Unique"}};

// Grades start at 1 and the array at 0. A grade outside the range takes the nearest look: 0 gives
// the first, 5 the third.
const GradeLook& LookOf(int grade) {
    return Looks[std::clamp<int>(grade, GachaCard::Normal, GachaCard::Unique) - 1];
}

} // namespace

void GachaCard::OnCreate() {
    btn->OnClick.Subscribe(this, [this] { OpenCard(); });
}

void GachaCard::Set(int manager, Callback<int> onTurned) {
    managerIdx = manager;
    // The manager must have a row in the tables, since its grade is read without a test.
    grade = ManagerCards::Row(managerIdx)->manage_grade;
    turned = std::move(onTurned);
    isOpen = false;

    btn->SetInteractable(true);
    SetCardBG();
    itemcard->SetActive(false);
    BackbgImg->SetActive(true);
    RareParticleEffect->SetActive(false);
    UniqueParticleEffect->SetActive(false);
}

void GachaCard::SetCardBG() const {
    BackbgImg->SetSprite(Config::GetDynamicImg(LookOf(grade).back));
    BackRareCardEffect->SetActive(grade == Rare);
    BackUniqueCardEffect->SetActive(grade == Unique);
}

void GachaCard::OpenCard() {
    // A click and the popup's sequence can both ask for the same card; the exchange lets the first
    // through, so the turn is reported once.
    if (std::exchange(isOpen, true))
        return;
    btn->SetInteractable(false);
    itemcard->SetActive(true);
    itemcard->SetData(managerIdx);
    textName->SetText(Tr(ManagerCards::Row(managerIdx)->name));
    anim->Play(LookOf(grade).turn);
    RareParticleEffect->SetActive(grade == Rare);
    UniqueParticleEffect->SetActive(grade == Unique);
    // Comes last, so that the card is already face up when the listener reacts.
    turned(managerIdx);
}

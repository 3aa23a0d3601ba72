#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Ref.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/motion/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "game/managers/cards/ItemCard.h"

/// One card of an opened pack, which lies face down until it is turned.
class GachaCard : public Component {
public:
    enum CardGrade { Normal = 1, Rare, Unique };

    /// `onTurned` hears of the turn, whether the player or the sequence made it.
    void Set(int manager, Callback<int> onTurned);
    /// Does nothing to a card that is face up.
    void OpenCard();

    bool IsOpen() const { return isOpen; }

private:
    void OnCreate() override;
    void SetCardBG() const;

    int managerIdx = 0;
    int grade = 0;
    bool isOpen = false;
    Callback<int> turned;

    Ref<Animator> anim;
    Ref<Button> btn;
    Ref<Image> BackbgImg;
    Ref<ItemCard> itemcard;
    Ref<Text> textName;
    Ref<Node> RareParticleEffect;
    Ref<Node> UniqueParticleEffect;
    Ref<Node> BackRareCardEffect;
    Ref<Node> BackUniqueCardEffect;
    TEMPLATE_FIELDS(anim, btn, BackbgImg, itemcard, textName, RareParticleEffect, UniqueParticleEffect,
                    BackRareCardEffect, BackUniqueCardEffect)
};

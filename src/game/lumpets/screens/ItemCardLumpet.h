/*
 * Declares the card that lists of Lumpets are built from. Its owner calls SetData first, sets both
 * callbacks, and calls ChangeEquip whenever the team changes, since the card doesn't look up team
 * membership itself.
 */
#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Ref.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"

/// A Lumpet as a card, which a tap opens to show the buttons that put it into a team or take it out.
class ItemCardLumpet : public Component {
public:
    void SetData(int idx);
    void ChangeEquip(bool value) const;
    void OnClick() const;
    void OnClickEquip() const { OnEquip(); }
    void OnClickUnEquip() const { OnUnEquip(); }
    // Read from the node that SetData switches, not from the record. A card without that node
    // counts as unlocked.
    bool IsLock() const { return lockObj && lockObj->IsActiveSelf(); }
    int LumpetIdx() const { return lumpetIdx; }

    Callback<> OnEquip;
    Callback<> OnUnEquip;

private:
    void OnCreate() override;

    // Stays -1 until the first SetData.
    int lumpetIdx = -1;

    Ref<Text> textName;
    Ref<Text> textLv;
    Ref<Text> textProgressCurLv;
    Ref<Text> textProgressMaxLv;
    Ref<Text> textStat;
    Ref<Node> lvUpPossible;
    OptionalRef<Node> lockObj;
    Ref<Image> imgCardIcon;
    Ref<Button> EquipBtn;
    Ref<Button> UnEquipBtn;
    Ref<Node> selectObj;
    TEMPLATE_FIELDS(textName, textLv, textProgressCurLv, textProgressMaxLv, textStat, lvUpPossible, lockObj,
                    imgCardIcon, EquipBtn, UnEquipBtn, selectObj)
};

#pragma once

#include "engine/base/Ref.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "game/island/scene/OutGameMonument.h"

class CeoHouseModel;

/// The CEO house on the island. It belongs to no city, and it and the supply ship grow grander with its level.
class OutGameCeoHouse : public OutGameMonument {
public:
    void OnClickCollider() override;
    void Refresh(bool _isOn) override;
    void RefreshLevel() override;
    void ShowFloatingUI() override;

    /// Marks the house while its next level can be bought.
    void CheckUpgrade() const;
    Ref<CeoHouseModel> ceoHouseModel() const;

private:
    void OnCreate() override;

    Ref<Node> spinner;
    Ref<SpriteRenderer> cruise;
    TEMPLATE_FIELDS(spinner, cruise)
};

#pragma once

#include "engine/base/Lifetime.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"

class ClickCallback;
class InGameFacilityBase;
class SpriteAnimation;
class SpriteRenderer;

/// One manager's seat on a facility: a stand in the colour of the grade, and the figure on it.
class InGameManager : public Component {
public:
    InGameManager();

    void Init(const Ref<InGameFacilityBase>& owner, int /*slotIdx*/) { facility = owner; }
    /// -1 empties the seat. Does nothing until the seat knows its facility.
    void SetManagerAni(int managerIdx);
    /// Opens the facility's choice of managers.
    void OnClickCallback();

    Ref<InGameFacilityBase> facility;
    bool IsOpen = true;

private:
    void OnCreate() override;

    Ref<SpriteRenderer> srChararctorBtm;
    OptionalRef<SpriteRenderer> silhouette;
    Ref<Node> charactorTrans;
    /// Shines when this is the manager's own facility.
    Ref<Node> bestEffect;
    /// Inactive, and the stand without a picture, until a manager has sat here.
    Ref<ClickCallback> seatTap;

    Ref<SpriteAnimation> animation;
    Ref<Node> inst;
    /// Owns the load of the figure, so that a later choice overtakes it.
    Lifetime disposables;
};

#pragma once

#include "engine/base/Ref.h"
#include "game/events/monument/EventMonumentModel.h"
#include "game/island/scene/OutGameMonument.h"

/// An event monument's place on the island, which shows once the events have opened: a grey promise until its first
/// card comes, then marked as buildable, and at last built.
class OutGameEventMonument : public OutGameMonument {
public:
    /// Collects the reward, or with none opens the monument's card.
    void OnClickCollider() override;
    /// `_isOn` draws it as built whatever the model says.
    void Refresh(bool _isOn) override;

    Ref<EventMonumentModel> eventMonumentModel() const { return model.As<EventMonumentModel>(); }
};

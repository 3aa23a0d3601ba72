// The steps that only let time pass. They count real seconds, whatever the game's speed.

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "game/tables/SharedTables.h"
#include "game/tables/Tables.h"
#include "game/tutorial/TutorialEntity.h"

namespace {

std::optional<float> DefinedSeconds(std::string_view key) {
    const auto row = Kestovan::Tables::GetTable<Kestovan::Define>()->GetData(key);
    return row ? std::optional(static_cast<float>(row->value)) : std::nullopt;
}

class TutorialEntityWaitTime : public TutorialEntity {
    void StartEntity() override {
        TutorialEntity::StartEntity();
        FinishAfter(waitTime);
    }

    float waitTime = 0;
    TEMPLATE_FIELDS(waitTime)
};

/// Waits as many seconds as that row of the `Define` table says, if there is one.
class TutorialEntityDefineWait : public TutorialEntity {
    void StartEntity() override {
        TutorialEntity::StartEntity();
        if (const auto seconds = DefinedSeconds(defineKey))
            FinishAfter(*seconds);
        else
            Done();
    }

    std::string defineKey;
    TEMPLATE_FIELDS(defineKey)
};

/// Waits for the roulette's machine to make its first token.
class TutorialEntityEventProductTime : public TutorialEntity {
    void StartEntity() override {
        TutorialEntity::StartEntity();
        FinishAfter(DefinedSeconds("event_gacha_tutorial_machine_time").value_or(Time));
    }

    float Time = 10;
    TEMPLATE_FIELDS(Time)
};

REGISTER_COMPONENT(TutorialEntityWaitTime)
REGISTER_COMPONENT(TutorialEntityDefineWait)
REGISTER_COMPONENT(TutorialEntityEventProductTime)

} // namespace

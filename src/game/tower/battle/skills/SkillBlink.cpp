/*
 * Only registers the component; its overrides sit in the header.
 */
#include "game/tower/battle/skills/SkillBlink.h"

#include "engine/scene/Component.h"

REGISTER_COMPONENT(SkillBlink)

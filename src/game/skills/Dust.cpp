/*
 * Opens the fever page on a press and gives it this ball's `OnDelete`, so the page can trigger the
 * same removal.
 */
#include "game/skills/Dust.h"

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "game/skills/screens/PageFever.h"
#include "game/ui/UISystem.h"

REGISTER_COMPONENT(Dust)

void Dust::Pressd() const {
    Screens().OpenUI<PageFever>(this, [this](const Ref<PageFever>& page) { page->OnDelete = OnDelete; });
}

/*
 * Finds the outside services through the machine of the current engine.
 */
#include "engine/machine/services/OutsideServices.h"

#include "engine/Engine.h"
#include "engine/base/Ref.h"

OutsideServices& Services() {
    return *Maybe(Engine::Current().GetMachine().services);
}

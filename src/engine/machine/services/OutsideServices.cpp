#include "engine/machine/services/OutsideServices.h"

#include "engine/Engine.h"

OutsideServices& Services() {
    return *Maybe(Engine::Current().GetMachine().services);
}

#pragma once

#include <dlfcn.h>

/// Looks `name` up in a library opened with `dlopen`; false when it is missing.
template <class Function>
bool FindFunction(void* library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
}

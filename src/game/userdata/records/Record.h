#pragma once

// A record keeps its stored values in plain fields, which the save file reads and writes. Where the game watches a
// value, a reactive mirror stands beside the field: change the mirror, and the field follows. Records are made with
// `std::make_shared` and held by `Shared`, since a restore replaces them under whoever still watches.
//
// Making, copying and binding a record needs no running game. What does is in RecordRules.cpp.

#include "engine/base/Callback.h"
#include "engine/base/Lifetime.h"
#include "engine/base/Ref.h"
#include "engine/reactive/Reactive.h"

/// Asks the running game for a deferred save.
void RequestSave();

/// Marks a plain record.
struct IClientData {};

/// A record that binds mirrors to its fields and can copy itself.
class IReadOnlyData {
public:
    virtual ~IReadOnlyData() = default;

    /// Sets the mirrors from the plain fields and binds them. Binding again is harmless.
    virtual void Create() {}
    virtual Shared<IReadOnlyData> Clone() const = 0;

protected:
    /// Sets `mirror` from `stored`; every later change is copied back and followed by `changed`.
    template <class T>
    void Bind(Reactive<T>& mirror, T& stored, Callback<> changed = nullptr) {
        mirror.Set(stored);
        mirror.OnChange(bindings, [&mirror, &stored, changed](const T&) {
            stored = mirror.Get();
            changed();
        });
    }

    /// Renewed at the start of `Create`.
    Lifetime bindings;
};

#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Lifetime.h"
#include "engine/base/Ref.h"
#include "platform/local/ServiceFaults.h"

#include <string>

class Clock;
class Device;
class FileSystem;
class StandInPresenter;

/// What the stand-ins have of their machine.
struct Locality {
    FileSystem& files;
    const Device& device;
    const Clock& clock;
    const ServiceFaults& faults;
};

/// Base of a service that is done on this machine.
class StandIn : public Mortal {
protected:
    StandIn(const Locality& locality, Service kind) : here(locality), service(kind) {}
    ~StandIn() = default;

    bool IsFailing() const { return here.faults.failing.contains(service); }
    /// Runs `answer` on a later frame.
    void Later(Callback<> answer) const;
    /// Nothing while the service is failing, or when the game has no screens to lend.
    Ref<StandInPresenter> Presenter() const;

    const Locality here;

private:
    Service service;
};

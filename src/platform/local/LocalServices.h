#pragma once

#include "platform/local/ServiceFaults.h"

#include <memory>

class Clock;
class Device;
class FileSystem;
struct OutsideServices;

/// A machine's stand-ins for all the outside services. Nothing that they do leaves it.
class LocalServices {
public:
    LocalServices();
    ~LocalServices();

    /// A fresh set for the next engine, in place of the last one's.
    OutsideServices& Open(FileSystem& files, const Device& device, const Clock& clock);

    /// Lasts across launches.
    ServiceFaults faults;

private:
    struct Set;
    std::unique_ptr<Set> set;
};

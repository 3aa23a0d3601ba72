// Lines about the outside services, and the screens that belong to them.

#include "drive/Command.h"
#include "engine/base/Format.h"

namespace Drive {

namespace {

Service ServiceNamed(const std::string& name) {
    if (const auto service = ParseEnum<Service>(name))
        return *service;
    std::vector<std::string> names;
    for (const auto& known : NamesOf(Service{}))
        names.emplace_back(known.name);
    Fail("\"{}\" is none of the services: {}", name, Join(names, ", "));
}

} // namespace

DRIVE_MACHINE_COMMAND("fail SERVICE", "makes it fail: adverts, store, signin, documents, remote, …",
                      [](Session& session, const std::string& name) {
                          session.Machine().services.faults.failing.insert(ServiceNamed(name));
                      });

DRIVE_MACHINE_COMMAND("slow SERVICE SECONDS", "holds each of its answers back",
                      [](Session& session, const std::string& name, double seconds) {
                          session.Machine().services.faults.delays[ServiceNamed(name)] = static_cast<float>(seconds);
                      });

DRIVE_MACHINE_COMMAND("mend SERVICE", "undoes fail and slow", [](Session& session, const std::string& name) {
    ServiceFaults& faults = session.Machine().services.faults;
    faults.failing.erase(ServiceNamed(name));
    faults.delays.erase(ServiceNamed(name));
});

} // namespace Drive

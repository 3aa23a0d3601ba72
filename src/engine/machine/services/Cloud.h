#pragma once

#include "engine/base/Callback.h"
#include "engine/base/EnumNames.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

enum class DependencyStatus { Available, UnavailableOther };
ENUM_NAMES(DependencyStatus, Available, UnavailableOther)

/// What the cloud services have in common.
class CloudApp {
public:
    virtual ~CloudApp() = default;

    /// Asks whether this machine has what they need.
    virtual void CheckDependencies(Callback<DependencyStatus> onChecked) = 0;
    virtual void Start() = 0;
};

/// Values that the server sets, as texts by key. Fetched ones count only once they are activated.
class RemoteConfig {
public:
    using Values = std::map<std::string, std::string>;

    virtual ~RemoteConfig() = default;

    virtual void SetDefaults(Values defaults, Callback<> onSet) = 0;
    /// Always asks the server.
    virtual void Fetch(Callback<bool> onFetched) = 0;
    virtual void Activate(Callback<> onActivated) = 0;
    /// The defaults, overlaid by what is active.
    virtual const Values& Current() const = 0;
};

/// A field that holds bytes rather than text.
struct Blob {
    std::string bytes;
};

using CloudDocument = std::map<std::string, std::variant<int64_t, std::string, Blob>>;

struct CloudRead {
    bool succeeded = false;
    /// Nothing after a read that succeeded means that there is no such document.
    std::optional<CloudDocument> document;
};

/// Whole documents, by path.
class CloudDocuments {
public:
    virtual ~CloudDocuments() = default;

    virtual void Write(const std::string& path, CloudDocument document, Callback<bool> onWritten) = 0;
    virtual void Read(const std::string& path, Callback<const CloudRead&> onRead) = 0;
};

#pragma once

#include "engine/base/Callback.h"
#include "engine/machine/services/Cloud.h"
#include "platform/local/ServiceFaults.h"
#include "platform/local/StandIn.h"

/// The local cloud needs nothing that could be missing, unless it is told to fail.
class LocalCloudApp : public CloudApp, private StandIn {
public:
    explicit LocalCloudApp(const Locality& locality) : StandIn(locality, Service::cloud) {}

    void CheckDependencies(Callback<DependencyStatus> onChecked) override;
    void Start() override {}
};

/// Reads the JSON object in the data folder's "remote-config.json", when there is one.
class LocalRemoteConfig : public RemoteConfig, private StandIn {
public:
    explicit LocalRemoteConfig(const Locality& locality) : StandIn(locality, Service::remote) {}

    void SetDefaults(Values defaults, Callback<> onSet) override;
    void Fetch(Callback<bool> onFetched) override;
    void Activate(Callback<> onActivated) override;
    const Values& Current() const override { return current; }

private:
    bool ReadFile();

    Values fetched;
    Values current;
};

/// Keeps each document as "cloud/<path>.json" in the data folder.
class LocalDocuments : public CloudDocuments, private StandIn {
public:
    explicit LocalDocuments(const Locality& locality) : StandIn(locality, Service::documents) {}

    void Write(const std::string& path, CloudDocument document, Callback<bool> onWritten) override;
    void Read(const std::string& path, Callback<const CloudRead&> onRead) override;

private:
    CloudRead ReadFile(const std::string& file) const;
};

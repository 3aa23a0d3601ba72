/*
 * Gives preset answers about the device and keeps what was asked of it in public fields, where the
 * owner can read it afterwards. Opening a link starts no program, and an exit only sets a flag.
 */
#pragma once

#include "engine/machine/Device.h"
#include "platform/Links.h"
#include "platform/Settings.h"

#include <vector>

/// A device that only notes what it was asked to do.
class HeadlessDevice : public Device {
public:
    explicit HeadlessDevice(Settings installed) : settings(std::move(installed)) {
        settings.Set(Settings::TimeUrl, "");
    }

    std::string Language() const override { return language; }
    std::string Model() const override { return "Headless"; }
    std::string OperatingSystem() const override { return "Linux"; }
    std::string Setting(const std::string& name) const override { return settings.Get(name); }

    bool OpenLink(const std::string& link) override {
        if (!Links::IsSafe(link))
            return false;
        openedLinks.push_back(link);
        return true;
    }
    void SetFrameRate(int framesPerSecond) override { frameRate = framesPerSecond; }
    void KeepAwake() override {}
    void Exit() override { exited = true; }

    Settings settings;
    // Returned as it stands, without the mapping of `DesktopDevice::LanguageOfLocale`, so it takes
    // the game's own code: "tw", not "zh_TW".
    std::string language = "en";
    std::vector<std::string> openedLinks;
    int frameRate = 60;
    bool exited = false;
};

/*
 * Takes a frame rate or a wish to exit from the engine and keeps both as plain values, which take
 * effect when `DesktopMachine` reads them in its loop. Settings are answered from the object
 * handed over at construction.
 */
#pragma once

#include "engine/machine/Device.h"
#include "platform/Settings.h"

#include <string_view>

/// This computer.
class DesktopDevice : public Device {
public:
    explicit DesktopDevice(Settings installed) : settings(std::move(installed)) {}

    /// The game's code for a locale's name, such as "zh_TW.UTF-8".
    static std::string LanguageOfLocale(std::string_view locale);

    std::string Language() const override;
    std::string Model() const override;
    std::string OperatingSystem() const override;
    std::string Setting(const std::string& name) const override { return settings.Get(name); }

    bool OpenLink(const std::string& link) override;
    void SetFrameRate(int framesPerSecond) override { frameRate = framesPerSecond; }
    void KeepAwake() override;
    void Exit() override { exiting = true; }

    int FrameRate() const { return frameRate; }
    bool IsExiting() const { return exiting; }

    Settings settings;

private:
    // May hold any number that was set: `DesktopMachine::NextBeat` raises values below 1 to 1
    // before it divides.
    int frameRate = 60;
    bool exiting = false;
};

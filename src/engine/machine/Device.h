#pragma once

#include <string>

/// The device the game is installed on, and the application's place in it.
class Device {
public:
    virtual ~Device() = default;

    /// "en", "ko", "zh" (simplified), "tw" (traditional), or any other two-letter code.
    virtual std::string Language() const = 0;
    virtual std::string Model() const = 0;
    virtual std::string OperatingSystem() const = 0;
    /// A setting of this installation (a key, an id, a link, the time endpoint); empty when it has none.
    virtual std::string Setting(const std::string& name) const = 0;

    /// Hands an http, https or mailto link to the system. Any other link is refused.
    virtual bool OpenLink(const std::string& link) = 0;
    virtual void SetFrameRate(int framesPerSecond) = 0;
    virtual void KeepAwake() = 0;
    /// Ends the application after this frame.
    virtual void Exit() = 0;
};

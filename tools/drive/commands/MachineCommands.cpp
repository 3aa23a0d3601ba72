// Lines about time, the device, and the game's coming and going.

#include "drive/Command.h"
#include "drive/Failure.h"
#include "drive/Session.h"
#include "engine/base/DateTime.h"

namespace Drive {

namespace {

/// Long enough for the game to ask the time again and open what it shows on a return.
constexpr double ReturnSeconds = 1;

// The clock moves while the game is closed, so start-up already sees the later time. Launching
// first would make it look like time passing during play.
void LaunchAfter(Session& session, double seconds) {
    session.Machine().clock.Advance(seconds);
    session.Launch();
}

} // namespace

// The length in game time stays the same whatever the rate; only the number of frames differs. At
// 10 frames a second each step is 0.1 seconds, so 3 seconds take 30 steps.
DRIVE_COMMAND("wait SECONDS [FPS]", "plays on; a lower frame rate makes a long wait cheaper",
              [](Session& session, double seconds, std::optional<int> frameRate) {
                  // The rate is a divisor below, so 0 has to be stopped here.
                  if (frameRate && *frameRate <= 0)
                      Fail("the frame rate must be above 0");
                  session.Wait(seconds, frameRate ? 1.0f / static_cast<float>(*frameRate) : Session::FrameSeconds);
              });

DRIVE_COMMAND("pause SECONDS", "minimises the game for that long; no frame follows",
              [](Session& session, double seconds) { session.Pause(seconds); });

DRIVE_COMMAND("away SECONDS", "the same, then plays a second for the game to answer",
              [](Session& session, double seconds) {
                  session.Pause(seconds);
                  // Without these frames the game would be back in front but would not yet have
                  // run anything in reply to the pause.
                  session.Wait(ReturnSeconds);
              });

// Differs from away in that Pause is not called: the game gets no sign of leaving or returning and
// simply finds the clock ahead.
DRIVE_COMMAND("later SECONDS", "moves the clock on that much at once, the game open and in front, then plays a second",
              [](Session& session, double seconds) {
                  // Checked before the clock is touched; 0 is accepted and just plays the second.
                  if (seconds < 0)
                      Fail("the clock only goes forwards");
                  session.Machine().clock.Advance(seconds);
                  session.Wait(ReturnSeconds);
              });

DRIVE_COMMAND("relaunch [SECONDS]", "closes the game and launches it that much later",
              [](Session& session, std::optional<double> seconds) {
                  // Quit comes before the clock moves, so whatever the game writes on closing
                  // carries the earlier time.
                  session.Quit();
                  LaunchAfter(session, seconds.value_or(0));
              });

DRIVE_COMMAND("kill [SECONDS]", "the same with no pause step, as after a crash",
              [](Session& session, std::optional<double> seconds) {
                  // Here the game gets no chance to do its closing work, so the next launch starts
                  // from what had been stored before.
                  session.Kill();
                  LaunchAfter(session, seconds.value_or(0));
              });

// The lines registered as machine commands from here on deal with the session and its machine
// alone and do not touch the game's own objects, so they can also prepare things ahead of a
// launch.
DRIVE_MACHINE_COMMAND("quit", "closes the game; the next line that needs it launches it",
                      [](Session& session) { session.Quit(); });

DRIVE_MACHINE_COMMAND("boot", "starts the game without waiting for its start-up",
                      [](Session& session) { session.Boot(); });

DRIVE_MACHINE_COMMAND("engine-only", "starts an engine with no game in it, for spawn",
                      [](Session& session) { session.StartEngine(); });

// Only sets a flag on the session; a game that is running already is not changed by it.
DRIVE_MACHINE_COMMAND("keep-cheats", "keeps the cheat window from the next launch on",
                      [](Session& session) { session.keepCheatWindow = true; });

DRIVE_MACHINE_COMMAND("date DATE", "sets the device's clock: 2027-01-31T18:30",
                      [](Session& session, const std::string& text) {
                          const auto date = DateTime::Parse(text);
                          // Text that does not parse stops the line and leaves the clock as it
                          // was.
                          if (!date)
                              Fail("\"{}\" is not a date", text);
                          // Sets an absolute time, so unlike later it can also move the clock
                          // backwards.
                          session.Machine().clock.SetDate(*date);
                      });

DRIVE_MACHINE_COMMAND("setting NAME TEXT", "changes a setting of the installation",
                      [](Session& session, const std::string& name, const std::string& text) {
                          session.Machine().device.settings.Set(name, text);
                      });

DRIVE_MACHINE_COMMAND("write-file NAME TEXT", "writes a file in the data folder",
                      [](Session& session, const std::string& name, const std::string& text) {
                          // The result of the write is checked so that a script stops here and not
                          // at some later line that counts on the file.
                          if (!session.Machine().files.Write(name, text))
                              Fail("{} cannot be written", name);
                      });

DRIVE_MACHINE_COMMAND("remove-file NAME", "removes a file of the data folder",
                      [](Session& session, const std::string& name) {
                          // A removal that does not succeed fails the line, so a script cannot go
                          // on believing that the file is gone.
                          if (!session.Machine().files.Remove(name))
                              Fail("{} cannot be removed", name);
                      });

// A missing file and one with nothing in it both read as empty text, so this value cannot tell
// them apart.
DRIVE_VALUE("file NAME", "a file of the data folder; empty when it is missing",
            [](Session& session, const std::string& name) { return session.Machine().files.Read(name).value_or(""); });

DRIVE_VALUE("exited", "the game has asked to end", [](Session& session) { return session.Machine().device.exited; });

DRIVE_VALUE("link", "the link opened last", [](Session& session) {
    const std::vector<std::string>& links = session.Machine().device.openedLinks;
    // back() must not be called on an empty list, so before any link has been opened the answer is
    // empty text.
    return links.empty() ? std::string() : links.back();
});

} // namespace Drive

#pragma once
// What the tests of tests/app share: a scripted run's file (the app's --script with the "#>"
// checks the app reads as comments; ScriptedRunsTest.cpp lists them), and the app's command line
// for a run headless in a folder against a development backend.

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Velmoor::App::Testing {

struct Checks {
  std::string arguments;
  std::optional<std::filesystem::path> script;
  std::optional<std::filesystem::path> sdkSettings;
  std::vector<std::string> logged;
  std::vector<std::string> notLogged;
  std::vector<std::string> stored;
};

// A stretch of a script's play: the events after a wait ("wait"/"seen" line), timed from when the
// wait ended; the first one has no wait and is timed from the app's start. `span` is when its last
// event ends (a drag's release), or the next wait's own time if that is later.
struct Segment {
  std::string wait;     // the text the wait holds for, as the app reads it; empty for the first
  bool anyTime = false;  // a "seen": a line logged before the waits above it ends it too
  double span = 0;
};

struct ScriptedRun {
  std::filesystem::path script;
  std::optional<std::filesystem::path> settings;
  Checks first;
  std::optional<Checks> second;
  std::vector<std::string> environment;         // NAME=VALUE, placeholders not yet replaced
  // What the first start finds stored ("#> saved:"): each fixture (beside the script) and the
  // path it takes in the data folder.
  std::vector<std::pair<std::filesystem::path, std::filesystem::path>> saved;
  std::vector<std::filesystem::path> screenshots;  // as the script names them (run's folder)
  std::vector<Segment> segments;                  // the play, from the app's start
  std::vector<std::pair<double, double>> taps;    // the taps' places (x, y), in line order
  // The taps near a corner of the 1280x720 screen after the script's last other touch (a tap
  // elsewhere, a drag, a press): the buttons that leave the game, in order.
  std::vector<std::pair<double, double>> closingTaps;
  std::vector<std::string> errors;               // directives that could not be read
};

ScriptedRun ReadScript(const std::filesystem::path& file);
// The "--seconds" cap of a script's "#> run:" line; 0 without one.
int SecondsCap(const std::filesystem::path& file);
// The scripted play's length: the sum of the segments' spans, the waits themselves not counted
// (they last as long as what they wait for takes).
double PlayTime(const ScriptedRun& run);
std::string Quoted(const std::filesystem::path& path);
// A new empty folder below the system's temporary folder, its name `prefix` and random digits.
std::filesystem::path MakeTemporaryFolder(const std::string& prefix);
// Copies the run's saved fixtures into the data folder `data`; false, with the reason in `error`,
// when one cannot be copied.
bool PlaceSavedFiles(const ScriptedRun& run, const std::filesystem::path& data, std::string& error);

// The shell command that runs the app in `folder` (data in folder/"data") against `backend`
// with `arguments`, its output into `log`. `environment` entries are NAME=VALUE with "{server}"
// (`serverFolder`) and "{scripts}" (the scripts' folder) replaced; `paced` runs no faster than
// real time. The app is started last, with exec, so that the command's process is the app's.
std::string AppCommand(const std::filesystem::path& folder, const std::string& backend,
                       const std::string& arguments, const std::filesystem::path& log,
                       const std::vector<std::string>& environment,
                       const std::filesystem::path& serverFolder, bool paced = true);

}  // namespace Velmoor::App::Testing

/*
 * Parses a scripted run's text file into a ScriptedRun and prepares what a test needs to play it.
 * ReadScript makes one pass over the file: "#>" lines fill the run's settings and checks, and the
 * remaining lines are measured as play time, split into segments at the waits. Mistakes in
 * directives are collected in `errors` rather than thrown, so a caller looks there before using
 * the run. PlaceSavedFiles then has to copy the fixtures before the command from AppCommand is
 * started.
 */
#include "tests/app/ScriptedRun.h"

#include <algorithm>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <system_error>
#include <utility>

#include "base/Text.h"

namespace Velmoor::App::Testing {

namespace fs = std::filesystem;

namespace {

// "#> saved: FIXTURE PATH": the fixture beside the script, stored at PATH in the data folder
// before the first start. The path stays inside the data folder.
void ReadSaved(const fs::path& file, const std::string& value, ScriptedRun& run) {
  std::istringstream words(value);
  std::string fixture, target, extra;
  // Both names are split at white space, so neither can contain a space; a third word is refused
  // rather than ignored.
  if (!(words >> fixture >> target) || words >> extra) {
    run.errors.push_back(
        "\"#> saved:\" takes a file beside the script and its path in the data folder: " + value);
    return;
  }
  if (run.second) {
    run.errors.push_back("\"#> saved:\" after \"#> then:\" (it is stored for the first start)");
    return;
  }
  const fs::path place(target);
  // Compared part by part: "a/../b" is refused although it would end up inside, while "a..b"
  // passes. PlaceSavedFiles relies on this, since joining an absolute path to the data folder
  // would replace the folder.
  const bool outside =
      place.is_absolute() ||
      std::any_of(place.begin(), place.end(), [](const fs::path& part) { return part == ".."; });
  if (outside) {
    run.errors.push_back("\"#> saved:\" names a path outside the data folder: " + target);
    return;
  }
  // Whether the fixture exists is not checked here; a missing one shows up when PlaceSavedFiles
  // copies it.
  run.saved.emplace_back(file.parent_path() / fixture, place);
}

}  // namespace

// A file that cannot be opened reads as an empty one, so it is reported through the missing "#>
// run:" line.
ScriptedRun ReadScript(const fs::path& file) {
  ScriptedRun run;
  run.script = file;
  std::ifstream in(file);
  std::string line;
  // Points at the start that check lines belong to: the first until "#> then:" moves it to the
  // second.
  Checks* checks = &run.first;
  bool hasRun = false;
  // The stretch before any wait; with it `segments` is never empty and back() below is valid.
  run.segments.emplace_back();
  while (std::getline(in, line)) {
    if (line.starts_with("#>")) {
      const std::string directive = Base::Text::Trim(line.substr(2));
      const auto colon = directive.find(':');
      const std::string key = Base::Text::Trim(directive.substr(0, colon));
      const std::string value =
          colon == std::string::npos ? "" : Base::Text::Trim(directive.substr(colon + 1));
      if (key == "run") {
        run.first.arguments = value;
        hasRun = true;
      } else if (key == "settings") {
        run.settings = file.parent_path() / value;
      } else if (key == "then") {
        run.second.emplace().arguments = value;
        checks = &*run.second;
      } else if (key == "then-script") {
        if (!run.second)
          run.errors.push_back("\"#> then-script:\" before \"#> then:\"");
        else
          run.second->script = file.parent_path() / value;
      } else if (key == "then-sdk-settings") {
        if (!run.second)
          run.errors.push_back("\"#> then-sdk-settings:\" before \"#> then:\"");
        else
          run.second->sdkSettings = file.parent_path() / value;
      } else if (key == "logged") {
        checks->logged.push_back(value);
      } else if (key == "not-logged") {
        checks->notLogged.push_back(value);
      } else if (key == "stored") {
        checks->stored.push_back(value);
      } else if (key == "saved") {
        ReadSaved(file, value, run);
      } else if (key == "env" && value.find('=') != std::string::npos) {
        // Without a "=" the line falls through to the unknown directives, so AppCommand can split
        // each entry at its first "=".
        run.environment.push_back(value);
      } else {
        run.errors.push_back("unknown directive: " + line);
      }
      continue;
    }
    // As the app reads a line: a "#" starts a comment, also inside a wait's text.
    const std::string content = line.substr(0, line.find('#'));
    std::istringstream words(content);
    double time = 0;
    std::string command;
    // Blank lines and plain comments end here, having no time and command.
    if (!(words >> time >> command)) continue;
    Segment& current = run.segments.back();
    if (command == "wait" || command == "seen") {
      std::string text;
      std::getline(words, text);
      current.span = std::max(current.span, time);
      // This may reallocate the segments and leave `current` dangling, so the loop goes on at
      // once.
      run.segments.push_back({Base::Text::Trim(text), command == "seen", 0});
      continue;
    }
    double end = time;
    std::string target;
    if (command == "screenshot" && words >> target) {
      run.screenshots.emplace_back(target);
    } else if (double x = 0, y = 0; command == "tap" && words >> x >> y) {
      run.taps.emplace_back(x, y);
      // Within 100 pixels of a side edge and also of the top or bottom: (1230, 40) counts, (640,
      // 40) does not and clears the list.
      const bool corner = (x < 100 || x > 1180) && (y < 100 || y > 620);
      if (corner)
        run.closingTaps.emplace_back(x, y);
      else
        run.closingTaps.clear();
    } else if (command == "drag" || command == "down" || command == "move" || command == "up") {
      run.closingTaps.clear();
    }
    if (command == "drag") {
      double x0 = 0, y0 = 0, x1 = 0, y1 = 0, duration = 0;
      // The branches above leave a drag's numbers unread for this. A drag at 2 lasting 1.5 ends at
      // 3.5.
      if (words >> x0 >> y0 >> x1 >> y1 >> duration) end += duration;
    }
    current.span = std::max(current.span, end);
  }
  if (!hasRun) run.errors.push_back("no \"#> run:\" line");
  return run;
}

int SecondsCap(const fs::path& file) {
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) {
    if (!line.starts_with("#> run:")) continue;
    std::istringstream words(line.substr(7));
    for (std::string word; words >> word;) {
      int seconds = 0;
      if (word == "--seconds" && words >> seconds) return seconds;
    }
  }
  return 0;
}

double PlayTime(const ScriptedRun& run) {
  double play = 0;
  // With a wait at 5 and then a drag from 2 to 3.5 after it, the spans 5 and 3.5 give 8.5.
  for (const Segment& segment : run.segments) play += segment.span;
  return play;
}

std::string Quoted(const fs::path& path) { return "'" + path.string() + "'"; }

fs::path MakeTemporaryFolder(const std::string& prefix) {
  std::random_device device;
  const fs::path folder =
      fs::temp_directory_path() / (prefix + std::to_string(device()) + std::to_string(device()));
  fs::create_directories(folder);
  return folder;
}

bool PlaceSavedFiles(const ScriptedRun& run, const fs::path& data, std::string& error) {
  for (const auto& [fixture, place] : run.saved) {
    const fs::path target = data / place;
    std::error_code failure;
    fs::create_directories(target.parent_path(), failure);
    // Skipped when the folder could not be made, which keeps the first cause for the message. The
    // first failure ends the loop; files copied before it stay.
    if (!failure) fs::copy_file(fixture, target, fs::copy_options::overwrite_existing, failure);
    if (failure) {
      error =
          "cannot store " + fixture.string() + " as " + target.string() + ": " + failure.message();
      return false;
    }
  }
  return true;
}

std::string AppCommand(const fs::path& folder, const std::string& backend,
                       const std::string& arguments, const fs::path& log,
                       const std::vector<std::string>& environment, const fs::path& serverFolder,
                       bool paced) {
  std::string variables;
  for (const std::string& entry : environment) {
    const auto equals = entry.find('=');
    std::string value = entry.substr(equals + 1);
    // Replaced before quoting, so a folder name with spaces stays within one shell word.
    for (const auto& [name, path] : {std::pair<std::string, fs::path>{"{server}", serverFolder},
                                     {"{scripts}", fs::path(FUNVALE_SCRIPTS_DIR)}})
      for (auto at = value.find(name); at != std::string::npos; at = value.find(name))
        value.replace(at, name.size(), path.string());
    variables += entry.substr(0, equals) + "=" + Quoted(value) + " ";
  }
  // `arguments` goes in unquoted for the shell to split, so a caller quotes paths within it.
  // SDL_AUDIODRIVER follows the script's variables and wins over one of the same name. After 900
  // seconds `timeout` ends the run with a non-zero status.
  return "cd " + Quoted(folder) + " && " + variables + "SDL_AUDIODRIVER=dummy exec timeout 900 " +
         Quoted(FUNVALE_EXECUTABLE) + " --headless --draw-screenshots-only" +
         (paced ? " --paced" : "") + " --content-dir " + Quoted(FUNVALE_CONTENT_DIR) +
         " --data-dir " + Quoted(folder / "data") + " --backend " + backend + " " + arguments +
         " > " + Quoted(log) + " 2>&1";
}

}  // namespace Velmoor::App::Testing

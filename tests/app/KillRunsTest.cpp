// Each game's level run killed while it plays: the game's level script (a scripted run of
// tests/app/) is started again and again on one data folder against one development backend and
// SIGKILLed at moments drawn from a generator seeded by the script's name (so a failure
// repeats). A moment is a place in the script's play: so many seconds into the stretch after one
// of its waits, found by reading the app's log as it plays, so that the kills fall where the
// script plays the level however long its downloads and a loaded machine make the waits. After every kill each stored file must still read: the preferences store passes
// SQLite's integrity check, every JSON file parses, every line of a JSON-lines file parses. A
// last start, left alone, must play the level to its end: the game's state is entered and left
// for the menu, and nothing of a half-stored level is reported missing.
//
// The full test kills each game 15 times: FUNVALE_KILL_MOMENTS=15 (any count). Without the
// variable each game is killed twice, which keeps `make test` within minutes of the scripted
// pool. The script's own checks belong to ScriptedRunsTest; a level partly stored by the kills
// may well start elsewhere than the script expects.

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/app/ScriptedRun.h"
#include "tests/shell/backend/DevServerProcess.h"

namespace Velmoor::App::Testing {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// The level script of each game.
const std::vector<std::string> kLevelScripts = {
    "alphabet-level", "numbers-level", "colouring-picture", "bamboo-level",     "rockband-level",
    "cafe-meal",      "puzzle-level",  "bedtime-story",     "dino-feed",        "rocket-flight",
    "chemistry-copper", "safari-level", "citylife-house",
};

// What a start after the kills must not report: a resumed level missing its parts, or a store
// that could not be read back.
const char* const kNotAfterKills[] = {
    "Can't find an object with GUID", "Coroutine couldn't be started", "Error create from file",
    "Error during loading bundle", "cannot be read", "is corrupt",
};

// The app's process takes a second or two to start: the play before the first wait lasts at
// least this long.
constexpr double kStartUp = 2.0;

// Where a kill lands: `offset` seconds after the segment `segment` of the play began.
struct Moment {
  std::size_t segment = 0;
  double offset = 0;
};

double SegmentLength(const std::vector<Segment>& segments, std::size_t index) {
  return index == 0 ? std::max(segments[0].span, kStartUp) : segments[index].span;
}

// A moment drawn evenly over the scripted play.
Moment DrawMoment(const std::vector<Segment>& segments, std::mt19937& generator) {
  double total = 0;
  for (std::size_t i = 0; i < segments.size(); ++i) total += SegmentLength(segments, i);
  double at = std::uniform_real_distribution<double>(0.0, total)(generator);
  for (std::size_t i = 0; i + 1 < segments.size(); ++i) {
    if (at < SegmentLength(segments, i)) return {i, at};
    at -= SegmentLength(segments, i);
  }
  return {segments.size() - 1, at};
}

// Reads the app's log as it grows and hears the script's waits as the app's player does: a wait
// holds for a line logged after the one the wait above it heard, a "seen" for any line.
class LogWatch {
 public:
  LogWatch(fs::path log, const std::vector<Segment>& segments)
      : log_(std::move(log)), segments_(segments), heard_(segments.size(), false) {}

  // Reads what the log gained; how many segments have begun (the first, and one per wait heard
  // with every wait above it).
  std::size_t Poll() {
    std::ifstream in(log_, std::ios::binary);
    in.seekg(static_cast<std::streamoff>(read_));
    const std::string gained{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    read_ += gained.size();
    partial_ += gained;
    for (auto end = partial_.find('\n'); end != std::string::npos; end = partial_.find('\n')) {
      Hear(partial_.substr(0, end));
      partial_.erase(0, end + 1);
    }
    std::size_t begun = 1;
    while (begun < heard_.size() && heard_[begun]) ++begun;
    return begun;
  }

 private:
  void Hear(const std::string& line) {
    for (std::size_t i = 1; i < segments_.size(); ++i)
      if (segments_[i].anyTime && line.find(segments_[i].wait) != std::string::npos)
        heard_[i] = true;
    while (next_ < segments_.size() && segments_[next_].anyTime) ++next_;
    if (next_ < segments_.size() && line.find(segments_[next_].wait) != std::string::npos) {
      heard_[next_] = true;
      ++next_;
    }
  }

  fs::path log_;
  const std::vector<Segment>& segments_;
  std::vector<bool> heard_;  // by segment: the wait that opens it was heard
  std::size_t next_ = 1;     // the next wait heard in order
  std::size_t read_ = 0;
  std::string partial_;      // a line not yet ended
};

// The game state the level script enters, from its "Changing state ... > ...<b>Name</b></color>"
// check; empty without one.
std::string GameState(const ScriptedRun& run) {
  const std::string end = "</b></color>";
  for (const std::string& text : run.first.logged) {
    if (!text.starts_with("Changing state") || !text.ends_with(end)) continue;
    const std::size_t stop = text.size() - end.size();
    const std::size_t start = text.rfind("<b>", stop);
    if (start == std::string::npos) continue;
    const std::string name = text.substr(start + 3, stop - start - 3);
    if (name.find('<') == std::string::npos && name != "MenuState") return name;
  }
  return {};
}

int KillMoments() {
  const char* value = std::getenv("FUNVALE_KILL_MOMENTS");
  return value != nullptr && std::atoi(value) > 0 ? std::atoi(value) : 2;
}

// Whether every stored file of the folder reads; what does not, in `problems`.
void CheckStoredFiles(const fs::path& data, std::vector<std::string>& problems) {
  std::error_code error;
  for (const auto& entry : fs::recursive_directory_iterator(data, error)) {
    if (!entry.is_regular_file()) continue;
    const fs::path& file = entry.path();
    const std::string name = file.filename().string();
    std::ifstream in(file, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (bytes.starts_with(std::string("SQLite format 3\0", 16))) {
      sqlite3* db = nullptr;
      std::string result;
      if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_exec(
            db, "PRAGMA integrity_check",
            [](void* out, int, char** values, char**) {
              *static_cast<std::string*>(out) += values[0] != nullptr ? values[0] : "";
              return 0;
            },
            &result, nullptr);
      }
      sqlite3_close(db);
      if (result != "ok") problems.push_back(file.string() + ": " + result);
    } else if (file.extension() == ".json") {
      if (!nlohmann::json::accept(bytes)) problems.push_back(file.string() + " does not parse");
    } else if (file.extension() == ".jsonl") {
      std::istringstream lines(bytes);
      int number = 0;
      for (std::string line; std::getline(lines, line);) {
        ++number;
        if (!line.empty() && !nlohmann::json::accept(line))
          problems.push_back(file.string() + ": line " + std::to_string(number));
      }
    } else if (name.find(".tmp-") != std::string::npos) {
      // A temporary file of an atomic write that was killed: harmless, the stored file is whole.
    }
  }
}

class KillRunsTest : public ::testing::TestWithParam<std::string> {
 protected:
  void SetUp() override { folder_ = MakeTemporaryFolder("funvale-killed-"); }
  void TearDown() override {
    if (HasFailure()) {
      std::fprintf(stderr, "The run's folder is kept: %s\n", folder_.c_str());
      return;
    }
    std::error_code error;
    fs::remove_all(folder_, error);
  }

  // Starts the command in a process group of its own; the group's id.
  static pid_t Spawn(const std::string& command) {
    const pid_t pid = fork();
    if (pid == 0) {
      setpgid(0, 0);
      execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    if (pid > 0) setpgid(pid, pid);
    return pid;
  }

  fs::path folder_;
};

TEST_P(KillRunsTest, StoredFilesSurviveAKillAndTheNextStartPlaysTheLevel) {
  const fs::path file = fs::path(FUNVALE_SCRIPTS_DIR) / (GetParam() + ".txt");
  const ScriptedRun run = ReadScript(file);
  ASSERT_TRUE(run.errors.empty()) << file;
  ASSERT_GT(PlayTime(run), 2.0) << file;

  const fs::path serverFolder = folder_ / "server";
  std::vector<std::string> serverArguments;
  if (run.settings) serverArguments = {"--settings", run.settings->string()};
  Rarerar::Testing::DevServerProcess server(serverFolder, serverArguments);
  const std::string url = server.Url();
  ASSERT_FALSE(url.empty()) << "the development backend gave no address";
  const std::string arguments = run.first.arguments + " --script " + Quoted(run.script);
  // The kills start from what the script's first start finds stored.
  std::string error;
  ASSERT_TRUE(PlaceSavedFiles(run, folder_ / "data", error)) << error;

  std::mt19937 generator(static_cast<std::uint32_t>(std::hash<std::string>{}(GetParam())));
  const int kills = KillMoments();
  for (int round = 0; round < kills; ++round) {
    const Moment at = DrawMoment(run.segments, generator);
    const fs::path log = folder_ / ("killed-" + std::to_string(round) + ".txt");
    const pid_t group =
        Spawn(AppCommand(folder_, url, arguments, log, run.environment, serverFolder));
    ASSERT_GT(group, 0);
    // A level partly stored by the kills before may not log what a wait holds for: the app's
    // "--seconds" cap then ends the run, and this round has no kill.
    LogWatch watch(log, run.segments);
    std::optional<Clock::time_point> begun;
    if (at.segment == 0) begun = Clock::now();
    int status = 0;
    bool ended = false;
    while (!(ended = waitpid(group, &status, WNOHANG) == group)) {
      if (!begun && watch.Poll() > at.segment) begun = Clock::now();
      if (begun && Clock::now() - *begun >= std::chrono::duration<double>(at.offset)) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (!ended) {
      kill(-group, SIGKILL);
      waitpid(group, &status, 0);
    } else {
      std::fprintf(stderr, "kill %d: the app ended before segment %zu + %.2f s\n", round + 1,
                   at.segment, at.offset);
    }
    const std::string where = "killed " + std::to_string(at.offset) + " s into segment " +
                              std::to_string(at.segment) + " (kill " +
                              std::to_string(round + 1) + ")";
    std::vector<std::string> problems;
    CheckStoredFiles(folder_ / "data", problems);
    for (const std::string& problem : problems)
      ADD_FAILURE() << where << ": " << problem;
    if (!problems.empty()) return;
  }

  // The last start plays a script of its own (the level script is written for a fresh folder:
  // after the kills its push pre-prompt and the downloads its waits name may be over, and the
  // level may resume elsewhere): from the menu it taps the game's wagon where the level script
  // does (its second tap; the first dismisses the pre-prompt of a first start), and once the
  // game's state is entered it taps the buttons the level script leaves by (its closing taps in
  // the screen's corners), when the level script leaves for the menu.
  const std::string game = GameState(run);
  ASSERT_FALSE(game.empty()) << file << " names no game state it enters";
  ASSERT_GE(run.taps.size(), 2u) << file << " taps no wagon";
  const std::string leaving = "<b>" + game + "</b></color> > <color=";
  const bool leaves = std::any_of(run.first.logged.begin(), run.first.logged.end(),
                                  [&](const std::string& text) {
                                    return text.find(leaving) != std::string::npos;
                                  });
  ASSERT_TRUE(!leaves || !run.closingTaps.empty())
      << file << " leaves its game without a button in a corner";
  const fs::path last = folder_ / "last-start.script";
  {
    std::ofstream script(last);
    script << "0 wait [StartMenuQueue] Queue completed\n"
           << "1.5 tap " << run.taps[1].first << " " << run.taps[1].second << "\n"
           << "0 wait " << game << "</b></color>\n";
    if (leaves) {
      double at = 4.0;
      for (const auto& [x, y] : run.closingTaps) {
        script << at << " tap " << x << " " << y << "\n";
        at += 3.0;
      }
      script << "0 wait " << leaving << "\n1.0 quit\n";
    } else {
      script << "3.0 quit\n";
    }
  }
  const fs::path log = folder_ / "output.txt";
  const std::string lastArguments = run.first.arguments + " --script " + Quoted(last);
  const int status = std::system(
      AppCommand(folder_, url, lastArguments, log, run.environment, serverFolder).c_str());
  std::ifstream in(log);
  const std::string output{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << output;
  // The level's state was entered and left for the menu, as the script's checks name them.
  for (const std::string& text : run.first.logged) {
    if (text.starts_with("Changing state")) {
      EXPECT_NE(output.find(text), std::string::npos) << "the last start did not log: " << text;
    }
  }
  for (const char* text : kNotAfterKills)
    EXPECT_EQ(output.find(text), std::string::npos) << "the last start logged: " << text;
  std::vector<std::string> problems;
  CheckStoredFiles(folder_ / "data", problems);
  for (const std::string& problem : problems) ADD_FAILURE() << "after the last start: " << problem;
  if (HasFailure()) std::fprintf(stderr, "%s\n", output.c_str());
}

INSTANTIATE_TEST_SUITE_P(Games, KillRunsTest, ::testing::ValuesIn(kLevelScripts),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           std::string name = info.param;
                           for (char& c : name)
                             if (c == '-') c = '_';
                           return name;
                         });

}  // namespace
}  // namespace Velmoor::App::Testing

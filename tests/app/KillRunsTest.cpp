// Each game's level run killed while it plays: the game's level script (a scripted run of
// tests/app/) is started again and again on one data folder against one development backend and
// SIGKILLed at moments drawn from a generator seeded by the script's name (so a failure
// repeats). After every kill each stored file must still read: the preferences store passes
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

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/app/ScriptedRun.h"
#include "tests/shell/backend/DevServerProcess.h"

namespace Velmoor::App::Testing {
namespace {

namespace fs = std::filesystem;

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
  void SetUp() override {
    std::random_device device;
    folder_ = fs::temp_directory_path() /
              ("funvale-killed-" + std::to_string(device()) + std::to_string(device()));
    fs::create_directories(folder_);
  }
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
  const double play = PlayTime(file);
  ASSERT_GT(play, 2.0);

  const fs::path serverFolder = folder_ / "server";
  std::vector<std::string> serverArguments;
  if (run.settings) serverArguments = {"--settings", run.settings->string()};
  Rarerar::Testing::DevServerProcess server(serverFolder, serverArguments);
  const std::string url = server.Url();
  ASSERT_FALSE(url.empty()) << "the development backend gave no address";
  const std::string arguments = run.first.arguments + " --script " + Quoted(run.script);

  // Kill moments from the start of the app's process (it takes a second or two to start), over
  // the script's play.
  std::mt19937 generator(static_cast<std::uint32_t>(std::hash<std::string>{}(GetParam())));
  std::uniform_real_distribution<double> moment(1.0, play + 2.0);
  const int kills = KillMoments();
  for (int round = 0; round < kills; ++round) {
    const double at = moment(generator);
    const fs::path log = folder_ / ("killed-" + std::to_string(round) + ".txt");
    const pid_t group =
        Spawn(AppCommand(folder_, url, arguments, log, run.environment, serverFolder));
    ASSERT_GT(group, 0);
    std::this_thread::sleep_for(std::chrono::duration<double>(at));
    kill(-group, SIGKILL);
    int status = 0;
    waitpid(group, &status, 0);
    std::vector<std::string> problems;
    CheckStoredFiles(folder_ / "data", problems);
    for (const std::string& problem : problems)
      ADD_FAILURE() << "killed at " << at << " s (kill " << round + 1 << "): " << problem;
    if (!problems.empty()) return;
  }

  const fs::path log = folder_ / "output.txt";
  const int status = std::system(
      AppCommand(folder_, url, arguments, log, run.environment, serverFolder).c_str());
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

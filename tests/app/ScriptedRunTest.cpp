// How a scripted run's "#> saved:" lines are read and stored before its first start.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/app/ScriptedRun.h"

namespace Velmoor::App::Testing {
namespace {

namespace fs = std::filesystem;

// Gives each test its own folder, where Write puts script and fixtures side by side, as ReadScript
// looks for fixtures beside the script.
class ScriptedRunSavedTest : public ::testing::Test {
 protected:
  void SetUp() override { folder_ = MakeTemporaryFolder("funvale-script-read-"); }
  void TearDown() override {
    std::error_code error;
    // The error_code overload does not throw for a failed removal, so leftovers do not fail a
    // test.
    fs::remove_all(folder_, error);
  }

  // Replaces a file of the same name, but its folder must exist already. The temporary stream
  // closes at the end of its statement, so the text is on disk before the path is returned.
  fs::path Write(const std::string& name, const std::string& text) {
    const fs::path file = folder_ / name;
    std::ofstream(file) << text;
    return file;
  }

  fs::path folder_;
};

// The fixtures are never written: reading a script only builds their paths.
TEST_F(ScriptedRunSavedTest, ReadsEachFixtureWithItsPlaceInTheDataFolder) {
  const ScriptedRun run = ReadScript(Write("run.txt",
                                           "#> run: --seconds 10\n"
                                           "#> saved: progress.json save_data.json\n"
                                           "#> saved: store.json sub/store.json\n"
                                           "#> then: --seconds 5\n"));
  EXPECT_TRUE(run.errors.empty());
  ASSERT_EQ(run.saved.size(), 2u);
  EXPECT_EQ(run.saved[0].first, folder_ / "progress.json");
  EXPECT_EQ(run.saved[0].second, fs::path("save_data.json"));
  EXPECT_EQ(run.saved[1].first, folder_ / "store.json");
  EXPECT_EQ(run.saved[1].second, fs::path("sub/store.json"));
}

TEST_F(ScriptedRunSavedTest, RefusesLinesItCannotStoreForTheFirstStart) {
  const std::vector<std::string> lines = {
      "#> saved: progress.json",                        // no place
      "#> saved: progress.json a.json b.json",          // one word too many
      "#> saved: progress.json /tmp/save_data.json",    // outside the data folder
      "#> saved: progress.json ../save_data.json",      // outside the data folder
      "#> then: --seconds 5\n#> saved: a.json b.json",  // after the second start's line
  };
  for (const std::string& line : lines) {
    // The valid "#> run:" line keeps the missing-run error out, so the one error counted is the
    // refused line's own. The last case adds two lines, of which "#> then:" is accepted.
    const ScriptedRun run = ReadScript(Write("run.txt", "#> run: --seconds 10\n" + line + "\n"));
    EXPECT_EQ(run.errors.size(), 1u) << line;
    EXPECT_TRUE(run.saved.empty()) << line;
  }
}

TEST_F(ScriptedRunSavedTest, StoresTheFixturesOverWhatTheFolderHeld) {
  Write("progress.json", "{\"Result\":100}");
  const ScriptedRun run = ReadScript(Write("run.txt",
                                           "#> run: --seconds 10\n"
                                           "#> saved: progress.json sub/save_data.json\n"));
  const fs::path data = folder_ / "data";
  // Made by hand because Write needs the folder for the older file that the copy must overwrite.
  fs::create_directories(data / "sub");
  Write("data/sub/save_data.json", "{}");
  std::string error;
  ASSERT_TRUE(PlaceSavedFiles(run, data, error)) << error;
  std::ifstream in(data / "sub" / "save_data.json");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()),
            "{\"Result\":100}");
}

// Reading accepts the missing fixture, so the failure comes from the copy. The data folder does
// not exist beforehand either; PlaceSavedFiles creates it, which leaves the fixture as the cause.
TEST_F(ScriptedRunSavedTest, AMissingFixtureIsReportedByName) {
  const ScriptedRun run = ReadScript(Write("run.txt",
                                           "#> run: --seconds 10\n"
                                           "#> saved: missing.json save_data.json\n"));
  std::string error;
  EXPECT_FALSE(PlaceSavedFiles(run, folder_ / "data", error));
  EXPECT_NE(error.find("missing.json"), std::string::npos) << error;
}

}  // namespace
}  // namespace Velmoor::App::Testing

// Every scripted run in tests/app/ (*.txt, the app's --script files), played headless from a
// fresh data folder (holding only what its "saved" lines store) against the development backend,
// and checked by the lines of the script that start with "#>" (the app reads them as comments):
//   #> run: ARGUMENTS       the app's arguments besides the script, content, data and backend
//   #> settings: FILE       the server settings the development backend serves (beside the script)
//   #> logged: TEXT         a line of the run's output holds TEXT
//   #> not-logged: TEXT     no line does
//   #> stored: TEXT         a file in the data folder holds TEXT (a save, the analytics queue)
//   #> saved: FILE PATH     FILE (beside the script) is stored at PATH in the data folder before
//                           the first start: progress the run begins with, as a device that
//                           has played before keeps it (one line per file; before "then:")
//   #> env: NAME=VALUE      the app's environment for both starts; in VALUE "{server}" is the
//                           development backend's data folder, "{scripts}" this folder
//   #> then: ARGUMENTS      a second start on the same data folder, without the script; the
//                           checks after this line are the second start's
//   #> then-script: FILE    the second start plays FILE (beside the script; not a run of its
//                           own, so not a .txt)
//   #> then-sdk-settings: FILE  the device SDK stand-ins' answers for the second start (beside
//                           the script), copied to the data folder's "sdk/settings.json" first:
//                           an opened push message, for instance
// Each of the script's own screenshots must exist and not be one flat colour. The runs draw only
// the frames they save (--draw-screenshots-only): drawing is most of a software-rendered frame's
// time, and nobody watches the others. They run no faster than real time (--paced): the scripts'
// times leave room for downloads as a device would take them.

#include <gtest/gtest.h>
#include <png.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "tests/app/ScriptedRun.h"
#include "tests/shell/backend/DevServerProcess.h"

namespace Velmoor::App::Testing {
namespace {

namespace fs = std::filesystem;

// The longest runs first (by their cap), then by name: a parallel ctest without timings of an
// earlier run starts them in this order, and a long run started last plays on alone. Paths as
// text: GoogleTest would print a path as a list of its parts.
std::vector<std::string> ScriptFiles() {
  std::vector<std::pair<int, std::string>> found;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(FUNVALE_SCRIPTS_DIR, error))
    if (entry.path().extension() == ".txt")
      found.emplace_back(-SecondsCap(entry.path()), entry.path().string());
  std::sort(found.begin(), found.end());
  std::vector<std::string> files;
  for (auto& [cap, path] : found) files.push_back(std::move(path));
  return files;
}

// Counts the pixels that differ from the first one; none when the file is not a PNG.
std::optional<int> PixelsUnlikeTheFirst(const fs::path& file) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, file.c_str())) return std::nullopt;
  image.format = PNG_FORMAT_RGBA;
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(image.width) * image.height);
  if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
    png_image_free(&image);
    return std::nullopt;
  }
  return static_cast<int>(std::count_if(pixels.begin(), pixels.end(),
                                        [&](std::uint32_t p) { return p != pixels.front(); }));
}

bool SomeFileHolds(const fs::path& folder, const std::string& text) {
  std::error_code error;
  for (const auto& entry : fs::recursive_directory_iterator(folder, error)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (bytes.find(text) != std::string::npos) return true;
  }
  return false;
}

class ScriptedRunsTest : public ::testing::TestWithParam<std::string> {
 protected:
  void SetUp() override { folder_ = MakeTemporaryFolder("funvale-scripted-"); }
  void TearDown() override {
    if (HasFailure()) {
      std::fprintf(stderr, "The run's folder is kept: %s\n", folder_.c_str());
      return;
    }
    std::error_code error;
    fs::remove_all(folder_, error);
  }

  // Runs the app in the run's folder; its exit code, and its output in `output`. The wall-clock
  // limit only catches a hung run: the longest runs (the classroom's lessons) play over 200 s,
  // slower than real time when the other runs share the machine.
  int Run(const std::string& backend, const std::string& arguments, std::string& output,
          const std::vector<std::string>& environment = {}) {
    const fs::path log = folder_ / "output.txt";
    const std::string command =
        AppCommand(folder_, backend, arguments, log, environment, ServerFolder());
    const int status = std::system(command.c_str());
    std::ifstream in(log);
    output.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  void Check(const Checks& checks, const std::string& output, const std::string& which) {
    for (const std::string& text : checks.logged)
      EXPECT_NE(output.find(text), std::string::npos) << which << " did not log: " << text;
    for (const std::string& text : checks.notLogged)
      EXPECT_EQ(output.find(text), std::string::npos) << which << " logged: " << text;
    for (const std::string& text : checks.stored)
      EXPECT_TRUE(SomeFileHolds(folder_ / "data", text))
          << which << ": no file in the data folder holds: " << text;
  }

  fs::path ServerFolder() const { return folder_ / "server"; }

  fs::path folder_;
};

TEST_P(ScriptedRunsTest, PlaysToItsEndAndLeavesWhatItsChecksSay) {
  const ScriptedRun run = ReadScript(GetParam());
  for (const std::string& error : run.errors) ADD_FAILURE() << GetParam() << ": " << error;
  ASSERT_TRUE(run.errors.empty());

  std::vector<std::string> serverArguments;
  if (run.settings) serverArguments = {"--settings", run.settings->string()};
  Rarerar::Testing::DevServerProcess server(ServerFolder(), serverArguments);
  const std::string url = server.Url();
  ASSERT_FALSE(url.empty()) << "the development backend gave no address";

  std::string error;
  ASSERT_TRUE(PlaceSavedFiles(run, folder_ / "data", error)) << error;
  std::string output;
  ASSERT_EQ(
      Run(url, run.first.arguments + " --script " + Quoted(run.script), output, run.environment), 0)
      << output;
  Check(run.first, output, "the run");
  for (const fs::path& shot : run.screenshots) {
    const std::optional<int> unlike = PixelsUnlikeTheFirst(folder_ / shot);
    ASSERT_TRUE(unlike) << "no picture at " << shot;
    EXPECT_GT(*unlike, 1000) << shot << " is one flat colour";
  }
  if (HasFailure()) std::fprintf(stderr, "%s\n", output.c_str());

  if (!run.second) return;
  if (run.second->sdkSettings) {
    fs::create_directories(folder_ / "data" / "sdk");
    fs::copy_file(*run.second->sdkSettings, folder_ / "data" / "sdk" / "settings.json",
                  fs::copy_options::overwrite_existing);
  }
  const std::string script =
      run.second->script ? " --script " + Quoted(*run.second->script) : std::string();
  ASSERT_EQ(Run(url, run.second->arguments + script, output, run.environment), 0) << output;
  Check(*run.second, output, "the second start");
  if (HasFailure()) std::fprintf(stderr, "%s\n", output.c_str());
}

INSTANTIATE_TEST_SUITE_P(Scripts, ScriptedRunsTest, ::testing::ValuesIn(ScriptFiles()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           std::string name = fs::path(info.param).stem().string();
                           std::replace_if(
                               name.begin(), name.end(),
                               [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); },
                               '_');
                           return name;
                         });

}  // namespace
}  // namespace Velmoor::App::Testing

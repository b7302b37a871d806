/*
 * Checks which scene name a Runner reads from a content folder, and which exit code and error text
 * it gives when a run cannot go ahead. The fixture's tests write their content under its temporary
 * folder. The last test stands outside the fixture and so makes and removes a folder of its own.
 */
#include "app/Runner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

#include "app/AppOptions.h"
#include "platform/testing/EngineTest.h"

namespace Platform::Testing {
namespace {

class RunnerTest : public EngineTest {
 protected:
  // Binary mode keeps a "\r\n" as written on any platform. The stream is a temporary, so the file
  // is flushed and closed before the path is returned. A second call in one test overwrites the
  // same file.
  std::filesystem::path ContentWith(const std::string& firstScene) {
    const std::filesystem::path content = TempFolder() / "content";
    std::filesystem::create_directories(content / "Scenes");
    std::ofstream(content / "Scenes" / "first-scene.txt", std::ios::binary) << firstScene;
    return content;
  }
};

TEST_F(RunnerTest, FirstSceneIsTheFirstLineThatIsNotACommentTrimmed) {
  // The comment and the empty line are passed over, then " \t Menu \r" loses its blanks, tab and
  // carriage return; "Other" comes too late to count.
  EXPECT_EQ(App::Runner::FirstSceneName(ContentWith("# start here\n\n \t Menu \r\nOther\n")),
            "Menu");
  EXPECT_EQ(App::Runner::FirstSceneName(ContentWith("# only comments\n   \n")), "Sampler");
  EXPECT_EQ(App::Runner::FirstSceneName(TempFolder() / "missing"), "Sampler");
}

TEST_F(RunnerTest, AScriptOfRawBytesIsReportedEscaped) {
  App::AppOptions options;
  options.contentDir = ContentWith("Sampler\n");
  options.script = TempFolder() / "noise.txt";
  std::ofstream(options.script, std::ios::binary) << "\x01\xfe\x1b[2J tap 1 2\n";
  App::Runner runner(options, TempFolder() / "built-in");
  std::ostringstream out, err;
  EXPECT_EQ(runner.Run(out, err), App::Runner::kBadOptions);
  // The doubled backslashes mean the message holds the four characters \x01, not the byte itself,
  // while the printable "[2J" stays as it is.
  EXPECT_EQ(err.str(), "funvale: noise.txt:1: the time '\\x01\\xfe\\x1b[2J' is not a number\n");
}

// A run makes its own engine, so it is not an engine test.
TEST(RunnerSceneTest, TheSceneOptionReplacesTheFirstSceneAndMustNameAKnownScene) {
  const std::filesystem::path content = std::filesystem::temp_directory_path() /
                                        ("funvale-runner-scene-" + std::to_string(::getpid()));
  std::filesystem::create_directories(content / "Scenes");
  std::ofstream(content / "Scenes" / "first-scene.txt") << "Sampler\n";
  App::AppOptions options;
  options.contentDir = content;
  options.dataDir = content / "data";  // not the user's own data folder
  options.scene = "Nowhere";
  App::Runner runner(options, content / "built-in");
  std::ostringstream out, err;
  // first-scene.txt names a different scene, so a message about 'Nowhere' shows that the option
  // won.
  EXPECT_EQ(runner.Run(out, err), App::Runner::kFailed);
  EXPECT_NE(err.str().find("there is no scene 'Nowhere'"), std::string::npos) << err.str();
  std::filesystem::remove_all(content);
}

}  // namespace
}  // namespace Platform::Testing

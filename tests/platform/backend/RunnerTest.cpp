#include "app/Runner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/testing/EngineTest.h"

namespace Platform::Testing {
namespace {

class RunnerTest : public EngineTest {
 protected:
  std::filesystem::path ContentWith(const std::string& firstScene) {
    const std::filesystem::path content = TempFolder() / "content";
    std::filesystem::create_directories(content / "Scenes");
    std::ofstream(content / "Scenes" / "first-scene.txt", std::ios::binary) << firstScene;
    return content;
  }
};

TEST_F(RunnerTest, FirstSceneIsTheFirstLineThatIsNotACommentTrimmed) {
  EXPECT_EQ(App::Runner::FirstSceneName(ContentWith("# start here\n\n \t Menu \r\nOther\n")),
            "Menu");
  EXPECT_EQ(App::Runner::FirstSceneName(ContentWith("# only comments\n   \n")), "Sampler");
  EXPECT_EQ(App::Runner::FirstSceneName(TempFolder() / "missing"), "Sampler");
}

}  // namespace
}  // namespace Platform::Testing

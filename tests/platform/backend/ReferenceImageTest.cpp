// The app's off-screen screenshots compared with the reference pictures in tests/reference/
// (tests/support/ReferencePicture.h says how to write new ones): the sampler scene at 480 x 270 on
// the default renderer (OpenGL ES on Mesa's software rasteriser). Off-screen frames are fixed
// steps, so a run's frame N is the same picture every time.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "platform/testing/EngineTest.h"
#include "tests/support/ReferencePicture.h"

namespace Platform::Testing {
namespace {

constexpr int kWidth = 480;
constexpr int kHeight = 270;

struct Picture {
  const char* name;  // tests/reference/<name>.png
  const char* arguments;
  int frames;
};
// Names the case in test listings (by default gtest prints the struct's bytes, addresses included).
void PrintTo(const Picture& picture, std::ostream* out) { *out << picture.name; }

class ReferenceImageTest : public EngineTest, public ::testing::WithParamInterface<Picture> {
 protected:
  // Runs the funvale executable off-screen; its exit code, and its output in `output`.
  int Run(const std::string& arguments, std::string& output) {
    const std::filesystem::path log = TempFolder() / "output.txt";
    const std::string command = "SDL_AUDIODRIVER=dummy '" + std::string(FUNVALE_EXECUTABLE) +
                                "' --headless --data-dir '" + (TempFolder() / "data").string() +
                                "' --content-dir '" + FUNVALE_CONTENT_DIR + "' " + arguments +
                                " > '" + log.string() + "' 2>&1";
    const int status = std::system(command.c_str());
    std::ifstream in(log);
    output.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
};

TEST_P(ReferenceImageTest, TheScreenshotMatchesItsReference) {
  const Picture& picture = GetParam();
  const std::filesystem::path shot = TempFolder() / "shot.png";
  std::string output;
  ASSERT_EQ(Run(std::string(picture.arguments) + " --window " + std::to_string(kWidth) + "x" +
                    std::to_string(kHeight) + " --frames " + std::to_string(picture.frames) +
                    " --screenshot '" + shot.string() + "'",
                output),
            0)
      << output;
  EXPECT_TRUE(MatchesReference(shot, ReferencePicturePath(FUNVALE_CONTENT_DIR, picture.name)));
}

INSTANTIATE_TEST_SUITE_P(Scenes, ReferenceImageTest,
                         ::testing::Values(Picture{"sampler", "--scene Sampler", 10}),
                         [](const ::testing::TestParamInfo<Picture>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace Platform::Testing

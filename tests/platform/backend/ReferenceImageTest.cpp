// The app's off-screen screenshots compared with the reference pictures in tests/reference/:
// the sampler scene at 480 x 270 on the default renderer (OpenGL ES on Mesa's software
// rasteriser). Off-screen frames are fixed steps, so a run's frame N is the same picture every
// time. A pixel differs when a channel is more than kChannelTolerance off; a
// picture matches while at most kDifferingFraction of its pixels differ (room for rounding in
// the rasteriser, not for a moved or missing element).
//
// When a change to the pictures is intended, write new references and look at them before
// committing:
//   FUNVALE_UPDATE_REFERENCES=1 build-sanitize/tests/funvale_backend_tests
//   --gtest_filter='*ReferenceImage*'
// A failing comparison leaves the picture it got beside the build's temporary folder
// (the path is in the failure message).

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/assets/Texture2D.h"
#include "platform/testing/EngineTest.h"

namespace Platform::Testing {
namespace {

constexpr int kWidth = 480;
constexpr int kHeight = 270;
constexpr int kChannelTolerance = 24;
constexpr double kDifferingFraction = 0.002;

struct Picture {
  const char* name;  // tests/reference/<name>.png
  const char* arguments;
  int frames;
};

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
  static std::vector<std::uint8_t> Bytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  static std::filesystem::path ReferenceFolder() {
    // The content folder is the source tree's.
    return std::filesystem::path(FUNVALE_CONTENT_DIR).parent_path() / "tests" / "reference";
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
  const std::vector<std::uint8_t> got = Bytes(shot);
  const std::filesystem::path reference = ReferenceFolder() / (std::string(picture.name) + ".png");
  if (std::getenv("FUNVALE_UPDATE_REFERENCES") != nullptr) {
    std::filesystem::create_directories(reference.parent_path());
    std::ofstream(reference, std::ios::binary)
        .write(reinterpret_cast<const char*>(got.data()), static_cast<std::streamsize>(got.size()));
    GTEST_SKIP() << "wrote " << reference;
  }

  Ref<Texture2D> seen = Object::CreateAsset<Texture2D>(1, 1);
  ASSERT_TRUE(seen->LoadImage(got)) << output;
  Ref<Texture2D> wanted = Object::CreateAsset<Texture2D>(1, 1);
  ASSERT_TRUE(wanted->LoadImage(Bytes(reference))) << "no reference picture at " << reference;
  ASSERT_EQ(seen->Width(), wanted->Width());
  ASSERT_EQ(seen->Height(), wanted->Height());
  int differing = 0;
  int worst = 0;
  for (int y = 0; y < seen->Height(); ++y) {
    for (int x = 0; x < seen->Width(); ++x) {
      const Color32 a = seen->GetPixel(x, y);
      const Color32 b = wanted->GetPixel(x, y);
      const int off = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
      worst = std::max(worst, off);
      differing += off > kChannelTolerance;
    }
  }
  const int allowed = static_cast<int>(kDifferingFraction * seen->Width() * seen->Height());
  if (differing > allowed) {
    const std::filesystem::path kept = std::filesystem::temp_directory_path() /
                                       ("funvale-reference-" + std::string(picture.name) + ".png");
    std::filesystem::copy_file(shot, kept, std::filesystem::copy_options::overwrite_existing);
    ADD_FAILURE() << differing << " pixels differ from " << reference << " (at most " << allowed
                  << " may; the largest difference is " << worst << "); the picture is at " << kept;
  }
}

INSTANTIATE_TEST_SUITE_P(Scenes, ReferenceImageTest,
                         ::testing::Values(Picture{"sampler", "--scene Sampler", 10}),
                         [](const ::testing::TestParamInfo<Picture>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace Platform::Testing

/*
 * Runs the built executable as a child process and judges it from outside, by its exit code, its
 * printed output and the files it leaves. Run builds the shell command and waits for it, Script
 * writes a script file for it, and LoadPicture reads a saved screenshot back. They all work in the
 * test's temporary folder. The exit codes tell results apart: 0 for a good run, 1 for a run that
 * ended with its script unfinished, and 2 for bad options.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/assets/Texture2D.h"
#include "platform/testing/EngineTest.h"
#include "tests/support/LoopbackServer.h"

namespace Platform::Testing {
namespace {

class EndToEndTest : public EngineTest {
 protected:
  // Runs the funvale executable; its exit code, and its output in `output`.
  int Run(const std::string& arguments, std::string& output) {
    // The name is fixed, so each Run replaces the output of the one before. The data folder is
    // shared too and carries over between runs of one test.
    const std::filesystem::path log = TempFolder() / "output.txt";
    // The dummy audio driver lets the run do without a sound device. Single quotes keep paths with
    // spaces whole, but `arguments` goes in as it is, so callers quote their own paths.
    const std::string command = "SDL_AUDIODRIVER=dummy '" + std::string(FUNVALE_EXECUTABLE) +
                                "' --data-dir '" + (TempFolder() / "data").string() + "' " +
                                arguments + " > '" + log.string() + "' 2>&1";
    // Returns only after the child has ended, so the log is complete when it is read.
    const int status = std::system(command.c_str());
    std::ifstream in(log);
    output.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // Anything but a normal exit gives -1, which no test expects, so it always fails the check.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  // `text` as a script file in the temporary folder; its path, quoted for the command line.
  std::string Script(const std::string& text) {
    const std::filesystem::path file = TempFolder() / "script.txt";
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // executable opens the file.
    std::ofstream(file, std::ios::binary) << text;
    return "'" + file.string() + "'";
  }

  // The PNG's picture, or none when the file is missing or not a PNG.
  static Ref<Texture2D> LoadPicture(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                          std::istreambuf_iterator<char>()};
    // The 1 x 1 size is only a start; LoadImage replaces it with the size of the picture.
    Ref<Texture2D> picture = Object::CreateAsset<Texture2D>(1, 1);
    if (!picture->LoadImage(bytes)) return {};
    return picture;
  }
};

TEST_F(EndToEndTest, HeadlessRunWritesTheLastFrame) {
  // Drawing only that frame, and no faster than real time, changes nothing in it.
  for (const std::string flags : {"", " --draw-screenshots-only --paced"}) {
    SCOPED_TRACE(flags);
    const std::filesystem::path shot = TempFolder() / "last.png";
    // Without this, the second pass could succeed on the picture left by the first.
    std::filesystem::remove(shot);
    std::string output;
    const auto start = std::chrono::steady_clock::now();
    ASSERT_EQ(Run("--headless --frames 30" + flags + " --content-dir '" +
                      std::string(FUNVALE_CONTENT_DIR) + "' --screenshot '" + shot.string() + "'",
                  output),
              0)
        << output;
    // Only a lower bound, since starting the process takes time too. The unpaced pass has no time
    // to keep.
    if (!flags.empty()) {  // 30 frames are half a second
      EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));
    }
    EXPECT_NE(output.find("30 frames, scene \"Entry\", 1 screenshot written"), std::string::npos)
        << output;
    Ref<Texture2D> picture = LoadPicture(shot);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->Width(), 1280);
    EXPECT_EQ(picture->Height(), 720);
    // Not one flat colour: the scene drew something over the camera's background.
    const Color32 first = picture->GetPixel(0, 0);
    // Looks at every eighth pixel each way, 160 * 90 = 14400 points, and wants more than 500 of
    // them to differ from the corner pixel.
    int different = 0;
    for (int y = 0; y < 720; y += 8)
      for (int x = 0; x < 1280; x += 8)
        if (!(Color32(picture->GetPixel(x, y)) == first)) ++different;
    EXPECT_GT(different, 500);
  }
}

TEST_F(EndToEndTest, AScriptScreenshotSavesTheFrameAtItsTime) {
  const std::filesystem::path early = TempFolder() / "early.png";
  const std::filesystem::path late = TempFolder() / "shots" / "late.png";
  std::string output;
  // The script names the later time first, yet the summary must list the early picture first:
  // entries run by time, not by line. The "shots" folder does not exist beforehand, so the run has
  // to create it.
  ASSERT_EQ(Run("--headless --frames 60 --window 640x360 --seed 3 --content-dir '" +
                    std::string(FUNVALE_CONTENT_DIR) + "' --script " +
                    Script("0.5 screenshot " + late.string() + "\n0.1 screenshot " +
                           early.string() + "\n"),
                output),
            0)
      << output;
  EXPECT_NE(output.find("60 frames, scene \"Entry\", 2 screenshots written: " + early.string() +
                        " " + late.string()),
            std::string::npos)
      << output;
  for (const std::filesystem::path& file : {early, late}) {
    Ref<Texture2D> picture = LoadPicture(file);
    ASSERT_TRUE(picture) << file;
    EXPECT_EQ(picture->Width(), 640) << file;
    EXPECT_EQ(picture->Height(), 360) << file;
  }
}

TEST_F(EndToEndTest, AScriptScreenshotAfterTheRunsEndFailsTheRun) {
  const std::filesystem::path shot = TempFolder() / "never.png";
  std::string output;
  EXPECT_EQ(Run("--headless --frames 30 --content-dir '" + std::string(FUNVALE_CONTENT_DIR) +
                    "' --script " + Script("\n2 screenshot " + shot.string() + "\n"),
                output),
            1)
      << output;
  EXPECT_NE(output.find("funvale: the run ended before the script's screenshot at 2 s (" +
                        shot.string() + ", line 2)"),
            std::string::npos)
      << output;
  // The failed run must not leave a picture behind.
  EXPECT_FALSE(std::filesystem::exists(shot));
}

TEST_F(EndToEndTest, AScriptWaitsForALogLineAndCanEndTheRunEarly) {
  const std::filesystem::path shot = TempFolder() / "loading.png";
  std::string output;
  // The quit comes long before 600 frames are done, so the summary must not report 600, and
  // leaving early still counts as success.
  EXPECT_EQ(Run("--headless --frames 600 --content-dir '" + std::string(FUNVALE_CONTENT_DIR) +
                    "' --script " +
                    Script("0 wait LoadingState</b>] started\n0.1 screenshot " + shot.string() +
                           "\n0.25 quit\n"),
                output),
            0)
      << output;
  EXPECT_TRUE(std::filesystem::exists(shot));
  EXPECT_EQ(output.find("600 frames"), std::string::npos) << output;
}

TEST_F(EndToEndTest, AWaitTheRunNeverSatisfiesFailsIt) {
  std::string output;
  // The awaited text never appears, so the run uses up its 30 frames and fails. The message gives
  // the text and the script line that was waiting.
  EXPECT_EQ(Run("--headless --frames 30 --content-dir '" + std::string(FUNVALE_CONTENT_DIR) +
                    "' --script " + Script("0 wait no such line\n0 screenshot x.png\n"),
                output),
            1)
      << output;
  EXPECT_NE(
      output.find("funvale: the run ended while the script waited for 'no such line' (line 1)"),
      std::string::npos)
      << output;
}

TEST_F(EndToEndTest, BadOptionsExitWithTwo) {
  std::string output;
  EXPECT_EQ(Run("--frames zero", output), 2);
  EXPECT_NE(output.find("--frames needs a whole number"), std::string::npos) << output;
  // This option is well formed but its folder is missing, which gives the same exit code as a
  // value that cannot be parsed.
  EXPECT_EQ(Run("--headless --frames 1 --content-dir /nonexistent", output), 2);
  EXPECT_NE(output.find("does not exist"), std::string::npos) << output;
  EXPECT_EQ(Run("--seed many", output), 2);
  EXPECT_NE(output.find("--seed needs a whole number, not 'many'"), std::string::npos) << output;
}

TEST_F(EndToEndTest, TheBackendOptionPointsSignInAndProbeAtThatServer) {
  LoopbackServer server;
  // Has to come before Run, which does not return until the executable has exited.
  server.AttachBackend();
  std::string output;
  ASSERT_EQ(Run("--headless --frames 30 --content-dir '" + std::string(FUNVALE_CONTENT_DIR) +
                    "' --backend " + server.BaseUrl(),
                output),
            0)
      << output;
  // Two requests are the least that can hold both the sign-up and the probe. Running out of time
  // ends the test here.
  ASSERT_TRUE(server.WaitForRequests(2));
  bool signUp = false, probe = false;
  // The two may arrive in either order and among others, so the whole list is searched.
  for (const RecordedRequest& request : server.Requests()) {
    signUp = signUp || (request.method == "POST" && request.path == "/auth/v3/guestSignUp");
    probe = probe || request.method == "HEAD";
  }
  EXPECT_TRUE(signUp) << output;
  EXPECT_TRUE(probe) << output;
}

TEST_F(EndToEndTest, ARunWithoutAServerLeavesItsAnalyticsRecordsQueuedInTheDataFolder) {
  std::string output;
  // Nothing is expected to answer at this address, and the run must still exit with 0: an
  // unreachable server is no failure.
  ASSERT_EQ(Run("--headless --frames 20 --backend http://127.0.0.1:9/ --content-dir '" +
                    std::string(FUNVALE_CONTENT_DIR) + "'",
                output),
            0)
      << output;
  // The queue's last save finished before the app exited.
  std::ifstream in(TempFolder() / "data" / "analytics_events.json");
  const std::string queue{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  // The backslashes are part of the text looked for. Each record is kept as JSON inside a JSON
  // string, so its quotes are escaped in the file.
  EXPECT_NE(queue.find(R"(\"name\":\"sessionStart\")"), std::string::npos) << queue;
  EXPECT_NE(queue.find(R"(\"name\":\"install\")"), std::string::npos) << queue;
  // The key that goes with the analytics records must not show up in the printed output.
  EXPECT_EQ(output.find("funvale-dev-analytics-key"), std::string::npos) << output;
}

TEST_F(EndToEndTest, AHeadlessStartSavesTheLogoAndThenTheProgressScreen) {
  const std::filesystem::path shots = TempFolder() / "shots";
  std::string output;
  // A picture every 30 frames makes 10 over 300 frames, the least number of files accepted below.
  ASSERT_EQ(
      Run("--headless --frames 300 --backend http://127.0.0.1:9/ --content-dir '" +
              std::string(FUNVALE_CONTENT_DIR) + "' --screenshot-every 30 '" + shots.string() + "'",
          output),
      0)
      << output;
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(shots))
    files.push_back(entry.path());
  // A directory is listed in no particular order. Sorting by path puts the earliest picture first
  // and the latest last, which relies on file names that sort in the order they were saved.
  std::sort(files.begin(), files.end());
  ASSERT_GE(files.size(), 10u) << output;
  // The logo early on, the progress screen (behind its trouble window) at the end.
  Ref<Texture2D> logo = LoadPicture(files.front());
  Ref<Texture2D> progress = LoadPicture(files.back());
  // Stops here when either picture failed to load, because the loops below use both.
  ASSERT_TRUE(logo && progress) << output;
  int different = 0;
  // Both pictures come from one run and so share a size; the logo's bounds serve for both.
  for (int y = 0; y < logo->Height(); y += 8)
    for (int x = 0; x < logo->Width(); x += 8)
      if (!(Color32(logo->GetPixel(x, y)) == Color32(progress->GetPixel(x, y)))) ++different;
  EXPECT_GT(different, 500) << "the screen changed from the logo to the progress screen";
}

}  // namespace
}  // namespace Platform::Testing

/*
 * Carries one run from options to exit code: it checks the content folder and the script, sets up
 * the registry, the engine and the global application state, makes the backend, loads the scene
 * and drives the frame loop. Frames, scene name and written screenshots gather in summary_, which
 * the closing line and Summary() read. A failure before the loop returns at once, while one during
 * or after it only sets a flag, so that the run still prints its summary.
 */
#include "app/Runner.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <memory>
#include <optional>
#include <ostream>
#include <thread>

#include "app/BackendClient.h"
#include "app/Extensions.h"
#include "app/Modules.h"
#include "app/Pacing.h"
#include "base/Errors.h"
#include "base/Text.h"
#include "platform/assets/DocumentSceneSource.h"
#include "platform/assets/Resources.h"
#include "platform/backend/sdl/Backend.h"
#include "platform/backend/sdl/InputScript.h"
#include "platform/backend/sdl/SdlInput.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Random.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/ui/events/ScriptedPointerInput.h"

namespace App {

namespace {

constexpr double kStep = 1.0 / 60.0;
constexpr double kDefaultOffscreenSeconds = 6.0;
constexpr const char* kDefaultScene = "Sampler";

// Padding to five digits makes the names sort in frame order: frame 42 gives "frame-00042.png". A
// larger number only makes the name longer, and any int still fits the buffer.
std::filesystem::path FramePath(const std::filesystem::path& folder, int frame) {
  char name[32];
  std::snprintf(name, sizeof name, "frame-%05d.png", frame);
  return folder / name;
}

}  // namespace

Runner::Runner(AppOptions options, std::filesystem::path builtInContent,
               std::filesystem::path packedContent)
    : options_(std::move(options)),
      builtInContent_(std::move(builtInContent)),
      packedContent_(std::move(packedContent)) {}

// Each line is trimmed before it is tested, so an indented '#' still marks a comment and blank
// lines are skipped.
std::string Runner::FirstSceneName(const std::filesystem::path& contentDir) {
  std::ifstream in(contentDir / "Scenes" / "first-scene.txt");
  std::string line;
  while (in && std::getline(in, line)) {
    line = Base::Text::Trim(line);
    if (!line.empty() && line[0] != '#') return line;
  }
  // Reached when the file is missing, and also when it holds nothing but blank lines and comments.
  return kDefaultScene;
}

// Returns kBadOptions for a missing content folder or an unusable script, both found before any
// global state is touched. Later troubles give kFailed.
int Runner::Run(std::ostream& out, std::ostream& err) {
  const std::filesystem::path content = ContentDir(options_, builtInContent_);
  std::error_code code;
  // The overload with an error code does not throw for a file system error; such a path simply
  // counts as no folder.
  if (!std::filesystem::is_directory(content, code)) {
    err << "funvale: the content folder '" << Printable(content.string()) << "' does not exist\n";
    return kBadOptions;
  }
  std::optional<Platform::Sdl::InputScript> script;
  if (!options_.script.empty()) {
    try {
      script = Platform::Sdl::InputScript::Load(options_.script);
    } catch (const Base::Exception& e) {
      err << "funvale: " << Printable(e.Message()) << "\n";
      return kBadOptions;
    }
  }

  // Comes before the engine is made and the scene is loaded, so that both can find the types.
  RegisterModules();
  Platform::EngineOptions engineOptions;
  engineOptions.persistentDataPath = options_.dataDir;
  engineOptions.extensions = PlatformExtensions();
  Platform::Engine engine(engineOptions);
  if (options_.seed) Platform::Random::SetRunSeed(options_.seed);
  Platform::Application::SetPlatform(Platform::RuntimePlatform::LinuxPlayer);
  Platform::Application::SetProductName("Funvale");
  Platform::Application::SetVersion(FUNVALE_VERSION);
  Platform::Application::SetDataPath(content);
  Platform::Application::SetAbsoluteURL(options_.deepLink);
  Platform::Resources::SetRoot(content / "Resources");
  // Compares the folders themselves, not their spelling, so a relative path or a link to the
  // built-in content still gets the packed resources. An error in the comparison counts as a
  // different folder.
  if (!packedContent_.empty() && std::filesystem::equivalent(content, builtInContent_, code))
    Platform::Resources::AddRoot(packedContent_ / "Resources");
  const std::filesystem::path scenes = content / "Scenes";
  Platform::DocumentSceneSource::Install(scenes);

  summary_ = {};
  summary_.scene = options_.scene.empty() ? FirstSceneName(content) : options_.scene;
  const std::vector<std::string> known = Platform::DocumentSceneSource(scenes).ScenePaths();
  // The name must equal a listed scene path exactly. Testing it here ends the run before a window
  // is opened.
  if (std::find(known.begin(), known.end(), summary_.scene) == known.end()) {
    err << "funvale: there is no scene '" << Printable(summary_.scene) << "' in "
        << Printable(scenes.string()) << "\n";
    return kFailed;
  }

  // The backend client signs in and probes in the background while frames run.
  BackendClient backendClient(options_.backend);

  std::unique_ptr<Platform::Sdl::Backend> backend;
  try {
    Platform::Sdl::BackendOptions backendOptions;
    backendOptions.offscreen = options_.headless || !Platform::Sdl::DisplayAvailable();
    backendOptions.width = options_.width;
    backendOptions.height = options_.height;
    backendOptions.drawOnDemand = options_.drawScreenshotsOnly;
    if (options_.sdlRenderer) backendOptions.renderer = Platform::Sdl::RendererKind::Sdl;
    backend = std::make_unique<Platform::Sdl::Backend>(backendOptions);
  } catch (const Base::Exception& e) {
    err << "funvale: " << e.Message() << "\n";
    return kFailed;
  }
  // Asked of the backend rather than taken from the options, so that the clock, the limits and the
  // summary all follow what was really made.
  const bool offscreen = backend->Offscreen();
  summary_.offscreen = offscreen;
  out << "funvale " << FUNVALE_VERSION << ": " << backend->Description() << " " << backend->Width()
      << "x" << backend->Height() << ", sound " << (backend->SoundPlaying() ? "on" : "off")
      << ", content " << content.string() << ", scene \"" << summary_.scene << "\"\n"
      << std::flush;

  // The script's screenshots are each taken after the first frame at or past its time; its waits
  // hear the log.
  std::optional<Platform::Sdl::InputScriptPlayer> player;
  // Declared outside the block so that it can be disposed of after the frame loop.
  Base::Subscription hearing;
  if (script) {
    auto scripted = std::make_shared<Platform::ScriptedPointerInput>();
    // The player and the backend's input share this one pointer object, which is how scripted
    // input reaches the game.
    player.emplace(std::move(*script), scripted, backend->Height());
    backend->Input().SetScript(scripted);
    hearing = Platform::Debug::MessageLogged().Subscribe(
        [&player](const std::string& message, const std::string&, Platform::LogType) {
          player->Logged(message);
        });
  }

  // Off-screen runs are deterministic: fixed steps, and a real clock that follows them.
  double simulated = 0.0;
  // The clock reads `simulated` by reference, so adding a step to it in the loop moves the
  // engine's real clock with no further call.
  if (offscreen) engine.SetRealtimeClock([&simulated] { return simulated; });

  std::optional<int> frameLimit = options_.frames;
  std::optional<double> secondsLimit = options_.seconds;
  if (offscreen && !frameLimit && !secondsLimit) secondsLimit = kDefaultOffscreenSeconds;
  if (offscreen && secondsLimit) {
    // Seconds become a whole number of frames, rounded up: 6 s gives 360 and 0.51 s gives 31.
    // Taking off 1e-9 keeps a rounding error just above a whole number from adding a frame, and at
    // least one frame runs.
    frameLimit = std::max(1, static_cast<int>(std::ceil(*secondsLimit / kStep - 1e-9)));
    secondsLimit.reset();
  }

  // Errors logged while the first scene loads mean it did not load as authored.
  std::atomic<int> errors{0};
  // Subscribed before LoadScene so that errors from the loading itself are counted, not only those
  // of the first tick.
  Base::Subscription counting = Platform::Debug::MessageLogged().Subscribe(
      [&errors](const std::string&, const std::string&, Platform::LogType type) {
        if (type == Platform::LogType::Error || type == Platform::LogType::Exception) ++errors;
      });
  Platform::SceneManager::LoadScene(summary_.scene);

  bool failed = false;
  // A file joins the summary only once it is written. A failed save does not stop the run but
  // makes its exit code kFailed.
  const auto save = [&](const std::filesystem::path& file) {
    // When drawing is on demand, the picture has to be drawn before there is anything to save.
    if (options_.drawScreenshotsOnly) backend->DrawFrame();
    if (backend->SaveScreenshot(file)) {
      summary_.screenshots.push_back(file);
    } else {
      failed = true;
    }
  };
  using Clock = std::chrono::steady_clock;
  const Clock::time_point start = Clock::now();
  Clock::time_point last = start;
  Pacing pacing(start);
  while (!Platform::Application::QuitRequested()) {
    // Tested before the tick, so a limit of N runs exactly N frames.
    if (frameLimit && summary_.frames >= *frameLimit) break;
    float step = static_cast<float>(kStep);
    if (offscreen) {
      // Due gets the game time before this frame's step is added: the first frame is due at the
      // start, the second 1/60 s later.
      if (options_.paced) std::this_thread::sleep_until(pacing.Due(simulated, Clock::now()));
      simulated += kStep;
    } else {
      if (secondsLimit &&
          std::chrono::duration<double>(Clock::now() - start).count() >= *secondsLimit)
        break;
      // Read again each frame, so a rate the game changes takes effect at once. Zero or less falls
      // back to 60.
      const int rate = Platform::Application::TargetFrameRate() > 0
                           ? Platform::Application::TargetFrameRate()
                           : 60;
      // Waits from the start of the previous frame, so the time that frame took counts towards the
      // interval: at a rate of 30, the next starts about 33 ms after the last one did. After a
      // slower frame there is no wait.
      std::this_thread::sleep_until(last + std::chrono::duration_cast<Clock::duration>(
                                               std::chrono::duration<double>(1.0 / rate)));
      const Clock::time_point now = Clock::now();
      // The step is the measured time, not the nominal one, so game time keeps up with the wall
      // clock after a slow frame.
      step = std::chrono::duration<float>(now - last).count();
      last = now;
    }
    engine.Tick(step);
    ++summary_.frames;
    // The errors are judged once, after the first tick. Those logged in later frames do not fail
    // the run.
    if (summary_.frames == 1 && errors > 0) {
      err << "funvale: the scene \"" << summary_.scene << "\" did not load cleanly (" << errors
          << " errors logged)\n";
      failed = true;
    }
    // Advancing after the tick means that a shot shows the frame just finished. A true result ends
    // the run before the periodic screenshot below is considered.
    if (player && player->Advance(
                      Platform::Time::UnscaledTime(),
                      [&save](const Platform::Sdl::InputScriptEvent& shot) { save(shot.file); })) {
      break;
    }
    // Frames are counted from 1, so a setting of 10 saves frames 10, 20, 30 and so on.
    if (options_.screenshotEvery > 0 && summary_.frames % options_.screenshotEvery == 0) {
      save(FramePath(options_.screenshotDir, summary_.frames));
    }
  }
  // Taken once after the loop, whatever ended it, and so the last in the list.
  if (!options_.screenshot.empty()) save(options_.screenshot);
  // Both listeners refer to locals of this call, so they are detached before those locals go away.
  counting.Dispose();
  hearing.Dispose();
  // A wait or a screenshot the run ended before is a script that no longer fits its run.
  if (player) {
    for (const std::string& line : player->Unfinished()) {
      err << "funvale: " << Printable(line) << "\n";
      failed = true;
    }
  }

  out << "funvale: " << summary_.frames << " frames, scene \"" << summary_.scene << "\", "
      << summary_.screenshots.size() << " screenshot"
      << (summary_.screenshots.size() == 1 ? "" : "s") << " written";
  if (!summary_.screenshots.empty()) {
    out << ":";
    // Long lists are shortened to the first three names and the last: with 20 files, the line
    // shows files 1, 2 and 3, then " ... " and file 20.
    const std::size_t shown = std::min<std::size_t>(summary_.screenshots.size(), 3);
    for (std::size_t i = 0; i < shown; ++i) out << " " << summary_.screenshots[i].string();
    if (summary_.screenshots.size() > shown) out << " ... " << summary_.screenshots.back().string();
  }
  out << "\n";
  return failed ? kFailed : kOk;
}

}  // namespace App

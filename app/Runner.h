#pragma once
// One run of the app: registers the modules, makes the engine with its folders (content and
// persistent data), seeds its random when asked (--seed: see Platform::Random::SetRunSeed),
// attaches the desktop backend (a window, or off-screen when asked or when there is no display),
// plays the input script, loads the content's first scene and runs frames until the window
// closes, the app quits or the frame or time limit is reached, saving the screenshots asked for
// (the script's after the first frame at or past their time), then prints a short summary. A
// script screenshot that the run ends before is an error (exit code kFailed).
//
// The first scene is the first line of "Scenes/first-scene.txt" in the content folder (lines
// starting with '#' are comments), or "Sampler" without that file. Off-screen, frames are fixed
// steps of 1/60 s (the real clock follows them) and a run without limits stops after 6 seconds
// (the logo, the progress screen and, with a backend, the menu);
// in a window they follow the real clock at the target frame rate.

#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

#include "app/AppOptions.h"

namespace App {

struct RunSummary {
  int frames = 0;
  std::string scene;
  std::vector<std::filesystem::path> screenshots;
  bool offscreen = false;
};

class Runner {
 public:
  // Exit codes.
  static constexpr int kOk = 0;
  static constexpr int kFailed = 1;
  static constexpr int kBadOptions = 2;

  // `builtInContent`: the content folder used when neither the option nor FUNVALE_CONTENT_DIR
  // names one; `packedContent`: what the build packed of it (the bundles it ships, below
  // "Resources"), searched after its resources while that content is in use.
  Runner(AppOptions options, std::filesystem::path builtInContent,
         std::filesystem::path packedContent = {});

  // Messages for the user go to `out` (the summary) and `err` (what went wrong).
  int Run(std::ostream& out, std::ostream& err);
  const RunSummary& Summary() const noexcept { return summary_; }

  static std::string FirstSceneName(const std::filesystem::path& contentDir);

 private:
  AppOptions options_;
  std::filesystem::path builtInContent_;
  std::filesystem::path packedContent_;
  RunSummary summary_;
};

}  // namespace App

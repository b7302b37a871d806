#pragma once
// The funvale executable's command line:
//
//   --headless                  draw off-screen (also chosen when there is no display)
//   --draw-screenshots-only     off-screen, draw only the frames saved as screenshots (render
//                               textures are drawn every frame: the app may read them back)
//   --paced                     off-screen, run no faster than real time, so that downloads and
//                               other work in the background take the play time they would on
//                               a device
//   --frames N                  stop after N frames (fixed 1/60 s steps off-screen)
//   --seconds S                 stop after S seconds (of fixed steps off-screen)
//   --screenshot FILE           save the last frame as a PNG at the end
//   --screenshot-every N DIR    save every Nth frame as DIR/frame-<number>.png
//   --script FILE               timed taps, drags, keys and screenshots (see InputScript.h)
//   --seed N                    the engine random starts from N at start and again whenever a
//                               state starts (Platform::Random::Reseed), so a scripted run
//                               repeats its draws; without it every run draws anew
//   --data-dir DIR              the persistent data folder
//   --content-dir DIR           the content folder (Resources/ and Scenes/)
//   --scene NAME                the scene to start with instead of first-scene.txt's
//   --window WxH                the window's (or the off-screen surface's) size
//   --renderer gl|sdl           what draws: OpenGL ES 3 (the default) or SDL's 2D renderer
//   --backend URL               the backend server (http or https) for every address of the
//                               configured one: end points, probes, test gateway, files
//   --deep-link URL             the link the app is opened through (its launch link)
//   --version, --help
//
// An option's value follows it or is joined with '=' ("--frames=30"); a following argument that
// starts with "--" is the next option, so a value of that form must be joined.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace App {

struct AppOptions {
  bool headless = false;
  bool drawScreenshotsOnly = false;
  bool paced = false;
  std::optional<int> frames;
  std::optional<double> seconds;
  std::filesystem::path screenshot;
  int screenshotEvery = 0;
  std::filesystem::path screenshotDir;
  std::filesystem::path script;
  std::optional<int> seed;
  std::filesystem::path dataDir;
  std::filesystem::path contentDir;
  std::string scene;  // empty: the one Scenes/first-scene.txt names
  std::string backend;
  std::string deepLink;
  int width = 1280;
  int height = 720;
  bool sdlRenderer = false;  // --renderer sdl
  bool version = false;
  bool help = false;
};

// `args` without the program name. Base::ArgumentException, with a message for the user, for
// an unknown option, a missing value or a value out of range.
AppOptions ParseAppOptions(const std::vector<std::string>& args);
std::string AppUsage();

// `text` for a message on the terminal: control characters and bytes that are not UTF-8 become
// "\xNN".
std::string Printable(std::string_view text);

// The content folder to use: --content-dir, else FUNVALE_CONTENT_DIR, else `builtIn`.
std::filesystem::path ContentDir(const AppOptions& options, const std::filesystem::path& builtIn);

}  // namespace App

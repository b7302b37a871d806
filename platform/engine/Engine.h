#pragma once
// The engine world and its frame loop. One engine is current at a time (tests make a fresh one
// per test); the statics (Time, Random, Screen, Application, SceneManager, ...) read it.
//
// Tick(dt) runs one frame in this order:
//   scene loads and unloads requested since the last frame
//   Phase::Input hooks -> Phase::EventSystem hooks
//   fixed steps (FixedUpdate, then Phase::Physics hooks, then WaitFixedUpdate routines, per step)
//   Start of new components -> Update -> routines -> Phase::Tweens hooks -> LateUpdate
//   main-thread callbacks -> Phase::Layout hooks -> Phase::Render hooks
//   end-of-frame routines -> deferred destroys take effect
// Errors thrown by scripts, hooks and callbacks are logged and the frame goes on.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/Delegate.h"
#include "base/Event.h"

namespace Platform {

namespace detail {
class World;
}

// The frame's extension points for the modules that are not the engine core.
enum class Phase { Input, EventSystem, Physics, Tweens, Layout, Render };

struct EngineOptions {
  // Application::PersistentDataPath from the start (empty: the user's data folder + "funvale").
  std::filesystem::path persistentDataPath;
  // Opens the preferences store "prefs.sqlite" in the persistent data folder at start-up.
  bool openPreferences = true;
};

class Engine {
 public:
  explicit Engine(EngineOptions options = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // Throws InvalidOperationException when no engine exists.
  static Engine& Current();
  static Engine* CurrentOrNull() noexcept;

  // One frame of `deltaTime` seconds (ArgumentOutOfRangeException when negative or not finite).
  void Tick(float deltaTime);
  // The app's real-time loop: frames at Application::TargetFrameRate (60 when not set) until
  // Application::Quit() or until `keepRunning` returns false.
  void Run(std::function<bool()> keepRunning = {});

  // Hooks of one phase run in registration order; disposing the subscription removes the hook.
  Base::Subscription AddPhaseHook(Phase phase, std::string name, Base::Action<> callback);
  std::vector<std::string> PhaseHookNames(Phase phase) const;

  // Seconds since start-up of the real clock behind Time::RealtimeSinceStartup and
  // WaitRealSeconds; the default is the system's steady clock.
  void SetRealtimeClock(std::function<double()> clock);

  detail::World& World() noexcept { return *world_; }

 private:
  std::unique_ptr<detail::World> world_;
  bool ownsPreferences_ = false;
};

}  // namespace Platform

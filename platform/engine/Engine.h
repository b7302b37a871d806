#pragma once
// The engine world and its frame loop. One engine is current at a time (tests make a fresh one
// per test); the statics (Time, Random, Screen, Application, SceneManager, ...) read it.
//
// Tick(dt) runs one frame in this order:
//   scene loads and unloads requested since the last frame
//   Phase::Input hooks -> Phase::EventSystem hooks
//   Start of new components
//   fixed steps (FixedUpdate, then Phase::Physics hooks, then WaitFixedUpdate routines, per step)
//   Start of components made in the fixed steps -> Update -> routines -> Phase::Tweens hooks
//   -> LateUpdate -> main-thread callbacks -> Phase::Layout hooks -> Phase::Render hooks
//   end-of-frame routines -> deferred destroys take effect
// So a script made before a frame that has a fixed step gets Start, FixedUpdate and Update in
// that frame, in that order. Within a phase, the hooks of the engine's extensions run in the
// order of its extension list (EngineExtension.h), then the hooks added through AddPhaseHook in
// the order they were added. Errors thrown by scripts, hooks and callbacks are logged and the
// frame goes on.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Delegate.h"
#include "base/Event.h"
#include "platform/engine/EngineExtension.h"

namespace Platform {

namespace detail {
class World;
}

struct EngineOptions {
  // Application::PersistentDataPath from the start (empty: the user's data folder + "funvale").
  std::filesystem::path persistentDataPath;
  // The extensions the engine makes at start-up, in this order (the app's: app/Extensions.h).
  // Empty: the engine core alone.
  ExtensionList extensions;
};

class Engine {
 public:
  // Makes the extensions in their order once the core is set up; when one throws, those made so
  // far are destroyed again and the exception leaves the constructor.
  explicit Engine(EngineOptions options = {});
  // Scripts see a normal shutdown first; then the extensions go, the last one first.
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // Throws InvalidOperationException when no engine exists.
  static Engine& Current();
  static Engine* CurrentOrNull() noexcept;

  // One frame of `deltaTime` seconds (ArgumentOutOfRangeException when negative or not finite).
  void Tick(float deltaTime);

  // A hook that runs after the extensions' hooks of its phase, in the order hooks were added;
  // disposing the subscription removes it.
  Base::Subscription AddPhaseHook(Phase phase, std::string name, Base::Action<> callback);
  // In the order they run.
  std::vector<std::string> PhaseHookNames(Phase phase) const;

  // The installed extension of type T; null when this engine has none (or while it is being
  // destroyed).
  template <class T>
  T* FindExtension() const noexcept {
    const std::size_t id = detail::ExtensionId<T>();
    return id < byType_.size() ? static_cast<T*>(byType_[id]) : nullptr;
  }
  // Throws InvalidOperationException when this engine has no T.
  template <class T>
  T& Extension() const {
    if (T* extension = FindExtension<T>()) return *extension;
    MissingExtension(T::kName);
  }
  // The installed extensions' names in their order.
  std::vector<std::string> ExtensionNames() const;

  // Seconds since start-up of the real clock behind Time::RealtimeSinceStartup and
  // WaitRealSeconds; the default is the system's steady clock.
  void SetRealtimeClock(std::function<double()> clock);

  detail::World& World() noexcept { return *world_; }

 private:
  friend class EngineExtension;
  static constexpr std::size_t kNotInstalling = static_cast<std::size_t>(-1);

  [[noreturn]] static void MissingExtension(std::string_view name);
  void Install(const ExtensionList& list);
  void DestroyExtensions() noexcept;

  std::unique_ptr<detail::World> world_;
  std::vector<std::unique_ptr<EngineExtension>> extensions_;  // in list order
  std::vector<std::string> extensionNames_;                   // in list order
  std::vector<EngineExtension*> byType_;                      // by detail::ExtensionId
  std::size_t installing_ = kNotInstalling;                   // the rank being made
};

}  // namespace Platform

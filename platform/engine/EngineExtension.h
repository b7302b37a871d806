#pragma once
// Engine extensions: the parts of the platform that sit on the engine core (input, event system,
// tweens, physics, animation, rendering, UI, video, sound, preferences), one object of each per
// engine. The engine is given them as one ordered list (the app's is App::PlatformExtensions in
// app/Extensions.cpp); it makes them in that order when it starts, ranks their frame hooks by it
// and destroys them in reverse order after its objects are gone. Within a phase, the hooks of an
// earlier extension run before those of a later one, and every extension hook runs before the
// hooks added through Engine::AddPhaseHook (which run in the order they were added).
//
// Code reaches an extension through the engine: Engine::Current().Extension<T>(), or
// FindExtension<T>() where it may be missing. An extension type T derives from EngineExtension and
// names itself with `static constexpr std::string_view kName`.

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/Delegate.h"
#include "base/Event.h"

namespace Platform {

class Engine;

// The frame's extension points (Engine.h has the frame order).
enum class Phase { Input, EventSystem, Physics, Tweens, Layout, Render };
inline constexpr std::size_t kPhaseCount = 6;

namespace detail {
std::size_t NewExtensionId() noexcept;
// A small number per extension type, the same in every engine.
template <class T>
std::size_t ExtensionId() noexcept {
  static const std::size_t id = NewExtensionId();
  return id;
}
}  // namespace detail

class EngineExtension {
 public:
  virtual ~EngineExtension();
  EngineExtension(const EngineExtension&) = delete;
  EngineExtension& operator=(const EngineExtension&) = delete;

  // The engine that made it.
  Engine& Owner() const noexcept { return *engine_; }
  // Its place in the engine's list (0 first).
  std::size_t Rank() const noexcept { return rank_; }

 protected:
  // Only an engine makes extensions, from its list; anywhere else this throws
  // InvalidOperationException.
  EngineExtension();

  // A hook of this extension, ranked by its place in the list; it goes with the extension.
  void AddPhaseHook(Phase phase, std::string name, Base::Action<> callback);

 private:
  Engine* engine_ = nullptr;
  std::size_t rank_ = 0;
  std::vector<Base::Subscription> hooks_;
};

// One entry of an extension list: an extension's name and how to make it.
class ExtensionEntry {
 public:
  using Factory = std::function<std::unique_ptr<EngineExtension>()>;

  // An entry that makes T from copies of `args`.
  template <class T, class... Args>
  static ExtensionEntry Of(Args... args) {
    return ExtensionEntry(std::string(T::kName), detail::ExtensionId<T>(),
                          [args...] { return std::unique_ptr<EngineExtension>(new T(args...)); });
  }

  const std::string& Name() const noexcept { return name_; }
  std::size_t TypeId() const noexcept { return typeId_; }
  std::unique_ptr<EngineExtension> Make() const { return make_(); }

 private:
  ExtensionEntry(std::string name, std::size_t typeId, Factory make)
      : name_(std::move(name)), typeId_(typeId), make_(std::move(make)) {}

  std::string name_;
  std::size_t typeId_;
  Factory make_;
};

// The extensions of an engine, in the order it makes them. Names are unique in a list.
class ExtensionList {
 public:
  ExtensionList() = default;
  ExtensionList(std::initializer_list<ExtensionEntry> entries);

  // ArgumentException when an entry of that name is in the list already.
  ExtensionList& Add(ExtensionEntry entry);
  // Puts `entry` in the place of the entry with its name (ArgumentException when there is none).
  ExtensionList& Replace(ExtensionEntry entry);
  // A named subset: the entries of these names, in this list's order (ArgumentException for a
  // name that is not in the list).
  ExtensionList Only(std::initializer_list<std::string_view> names) const;
  ExtensionList Without(std::initializer_list<std::string_view> names) const;

  std::vector<std::string> Names() const;
  const std::vector<ExtensionEntry>& Entries() const noexcept { return entries_; }
  bool Empty() const noexcept { return entries_.empty(); }

 private:
  std::vector<ExtensionEntry> entries_;
};

}  // namespace Platform

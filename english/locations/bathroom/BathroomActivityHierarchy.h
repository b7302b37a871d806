#pragma once
// What every care activity of the bathroom shares: the scene component whose Enabled flag says
// the activity is usable now (the templates' own animations and scene events set it), and the
// contract through which the bathroom controller and its hint controller drive the activities.

#include "base/Event.h"
#include "platform/engine/MonoBehaviour.h"

namespace Base::Reflection {
class ModuleBuilder;
}

namespace Velmoor::App::Wordvale {

// The service layer of the bathroom: its controller and its per-frame event proxy.
inline constexpr const char* BathroomLayerName = "BathroomLayer";

namespace detail {
void RegisterWordvaleBathroomTypes(Base::Reflection::ModuleBuilder& module);
}

class BathroomActivityHierarchy : public Platform::MonoBehaviour {
 public:
  bool Enabled() const noexcept { return enabled_; }
  // Raises EnabledChanged when the flag changes.
  void SetEnabled(bool enabled);
  Base::Event<bool>& EnabledChanged() { return enabledChanged_; }

 private:
  friend void detail::RegisterWordvaleBathroomTypes(Base::Reflection::ModuleBuilder& module);

  bool enabled_ = false;
  Base::Event<bool> enabledChanged_;
};

class IBathroomActivityController {
 public:
  virtual ~IBathroomActivityController() = default;
  virtual Base::Event<>& Completed() = 0;
  virtual bool IsCompleted() const = 0;
  // False when the activity had no hint to give now.
  virtual bool PlayHint() = 0;
  virtual bool HasHint() const = 0;
  // Releases the activity's tools, tweens and subscriptions.
  virtual void Dispose() = 0;
};

}  // namespace Velmoor::App::Wordvale

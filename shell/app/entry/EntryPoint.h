#pragma once
// The first component of the app's own in the first scene. The first one to wake configures the
// engine (tween capacity, no sleep, running in the background, 60 frames a second, one touch at
// a time, releasing unused resources on low memory), survives scene changes (unless it is placed
// under a parent), makes the UI event system from its template, has the permanent services made,
// logs the device id ("DeviceId: hidden" unless the debug buttons are enabled) and schedules
// LoadingState. A second entry point destroys its own object and does nothing else.

#include "base/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"

namespace Base::Reflection {
class ModuleBuilder;
}

namespace Velmoor::App {

void RegisterAppTypes(Base::Reflection::ModuleBuilder& m);

class EntryPoint final : public Platform::MonoBehaviour {
 public:
  EntryPoint() = default;

  // The live entry point, none before the first one has woken.
  static Platform::Ref<EntryPoint> Instance() { return _instance; }
  const Platform::Ref<Platform::GameObject>& EventSystem() const noexcept { return eventSystem_; }
  // Whether waking schedules LoadingState (tests of the entry alone switch it off).
  static inline bool ScheduleLoadingState = true;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  friend void RegisterAppTypes(Base::Reflection::ModuleBuilder& m);

  static inline Platform::Ref<EntryPoint> _instance;
  Platform::Ref<Platform::GameObject> _eventSystemTemplate;
  Platform::Ref<Platform::GameObject> eventSystem_;
  Base::Subscription quitting_;
  Base::Subscription lowMemory_;
};

}  // namespace Velmoor::App

#pragma once
// GlobalEventListener: a scene component whose entries, set in the scene, call editor slots when
// global events fire. While enabled each entry is one subscription (with its priority), so two
// entries for the same event run both entries' actions twice per firing; disabling takes one
// subscription away per entry.

#include <cstdint>
#include <memory>
#include <vector>

#include "games/safari/kit/BetterBehaviour.h"
#include "games/safari/kit/EventsManager.h"
#include "platform/assets/InspectorEvent.h"

namespace Base::Reflection {
class ModuleBuilder;
}

namespace Velmoor::App::Safari {

// An editor slot whose calls take the sender and the argument record.
using GlobalEngineEvent =
    Platform::InspectorEvent<Platform::Ref<Platform::Object>, std::shared_ptr<EventsManagerArgs>>;

struct GlobalEventData {
  GlobalEvents eventName = GlobalEvents::LevelStart;
  GlobalEngineEvent actions;
  std::int32_t priority = 0;
};

class GlobalEventListener : public BetterBehaviour {
 public:
  GlobalEventListener() = default;

  std::vector<GlobalEventData>& Data() noexcept { return data; }

  // The editor's reordering of edited entries: by event number, then by priority.
  void OnValidate();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend void RegisterKitEventTypes(Base::Reflection::ModuleBuilder& module);
  void Dispatch(const EventsManagerSender& sender, const EventsManagerArgsPtr& args);

  std::vector<GlobalEventData> data;
};

}  // namespace Velmoor::App::Safari

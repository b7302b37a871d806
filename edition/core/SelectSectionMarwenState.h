#pragma once
// The section list. Starting it uncovers the screen; once the edition context is ready (at once
// when it already is) the wait window goes and the section window opens from the common pack,
// focused on the section just left (none at the edition's start). Until then the wait window
// covers the screen. The window closes with the state. Main thread only.

#include <memory>

#include "edition/core/level/MarwenStateBase.h"
#include "platform/engine/Object.h"

namespace Velmoor::Marwen::Core {

class MarwenSectionDescription;
class MarwensSelectSectionWindowController;

class SelectSectionMarwenState final : public MarwenStateBase {
 public:
  explicit SelectSectionMarwenState(Platform::Ref<MarwenSectionDescription> section = {});
  ~SelectSectionMarwenState() override;

  const std::shared_ptr<MarwensSelectSectionWindowController>& WindowController() const noexcept {
    return windowController_;
  }

 protected:
  void OnStart() override;

 private:
  void OpenWindow();

  Platform::Ref<MarwenSectionDescription> _sectionDescription;
  std::shared_ptr<MarwensSelectSectionWindowController> windowController_;
};

}  // namespace Velmoor::Marwen::Core

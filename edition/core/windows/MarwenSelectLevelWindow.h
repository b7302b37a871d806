#pragma once
// The level selection screen's window: its home button goes back to the section list
// (SectionExited with the window's section); DisableHud hides it. The level map itself is
// MarwenSelectLevelViewController. Main thread only.

#include <memory>

#include "base/Delegate.h"
#include "platform/engine/Object.h"
#include "shell/app/ui/WindowController.h"
#include "shell/app/ui/WindowInformer.h"

class AdvancedButton;

namespace Velmoor::Marwen::Core {

class MarwenContextProvider;
class MarwenLevelDescription;
class MarwenSectionDescription;
class MarwenSelectLevelWindowController;

class MarwenSelectLevelWindowInformer final
    : public Velmoor::App::WindowInformer<MarwenSelectLevelWindowController> {
 public:
  MarwenSelectLevelWindowInformer() = default;

  Platform::Ref<AdvancedButton> HomeButton;
};

class MarwenSelectLevelWindowController final
    : public Velmoor::App::WindowController<MarwenSelectLevelWindowInformer,
                                            MarwenSelectLevelWindowController> {
 public:
  // Takes the edition context from "MarwenLayer".
  explicit MarwenSelectLevelWindowController(
      Platform::Ref<MarwenSelectLevelWindowInformer> informer);
  ~MarwenSelectLevelWindowController() override;

  // The level is not used by the window (the map focuses it).
  void Show(const Platform::Ref<MarwenSectionDescription>& section,
            const Platform::Ref<MarwenLevelDescription>& level);
  void Close() override;

  const Platform::Ref<MarwenSectionDescription>& Section() const noexcept {
    return _sectionDescription;
  }

 private:
  void HandleHomeButtonClicked();

  std::shared_ptr<MarwenContextProvider> _marwenContext;
  Platform::Ref<MarwenSectionDescription> _sectionDescription;
  Base::Delegate<void()> homeListener_;
};

}  // namespace Velmoor::Marwen::Core

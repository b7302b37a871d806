#pragma once
// One section's level selection. Creating it replaces the edition context's section context
// with a new one for the section (the previous section's packs go at once). Starting it shows the
// wait window, downloads and loads the section's packs (an error raises SectionLoadingError),
// then hides the wait window, opens the level selection window from the common pack and the
// section's level map from the section pack, focused on the given level or, without one, on the
// child's current level: the first level while none is completed, the level before the first
// not completed one, the last when all are. Main thread only.

#include <memory>
#include <vector>

#include "edition/core/level/MarwenStateBase.h"
#include "platform/engine/Object.h"

namespace Velmoor::Marwen::Core {

class MarwenLevelDataController;
class MarwenLevelDescription;
class MarwenSectionDescription;
class MarwenSelectLevelViewController;
class MarwenSelectLevelWindowController;
class SectionMarwenStateContext;

class SelectLevelMarwenState final : public MarwenStateBase {
 public:
  SelectLevelMarwenState(Platform::Ref<MarwenSectionDescription> section,
                         Platform::Ref<MarwenLevelDescription> level = {});
  ~SelectLevelMarwenState() override;

  // The level to focus for a child with that progress (see above); none for a section without
  // levels.
  static Platform::Ref<MarwenLevelDescription> CurrentLevel(const MarwenSectionDescription& section,
                                                            MarwenLevelDataController* storage);

  const Platform::Ref<MarwenLevelDescription>& FocusLevel() const noexcept { return _level; }
  const std::shared_ptr<MarwenSelectLevelWindowController>& WindowController() const noexcept {
    return windowController_;
  }
  const std::shared_ptr<MarwenSelectLevelViewController>& ViewController() const noexcept {
    return viewController_;
  }

 protected:
  void OnStart() override;

 private:
  void HandleDownloaded();
  void HandleLoaded();

  Platform::Ref<MarwenSectionDescription> _sectionDescription;
  Platform::Ref<MarwenLevelDescription> _level;
  std::shared_ptr<SectionMarwenStateContext> sectionContext_;
  std::shared_ptr<MarwenSelectLevelWindowController> windowController_;
  std::shared_ptr<MarwenSelectLevelViewController> viewController_;
};

}  // namespace Velmoor::Marwen::Core

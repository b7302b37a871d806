#pragma once
// What the main menu asks of the in-menu tutorial (a service of the onboarding module, found in
// the service container): whether it is due, and opening its window over the menu. The menu
// hands in its rectangles by name (the tutorial lights them up) and a callback that scrolls the
// train to a content's wagon (GameContentId::Train: the locomotive) with an offset.

#include <map>
#include <memory>
#include <string>

#include "base/Delegate.h"
#include "framework/core/services/IService.h"
#include "platform/engine/Object.h"
#include "shell/content/GameContentId.h"

namespace Platform {
class RectTransform;
}
namespace Velmoor::App {
class IWindowController;
}

namespace Velmoor::App::MainMenu {

class IMenuTutorial : public virtual Quarn::Service::IService {
 public:
  using MaskRects = std::map<std::string, Platform::Ref<Platform::RectTransform>>;
  using MoveTrainAction = Base::Action<GameContentId, float>;
  static constexpr const char* SkillsFilterMask = "SkillsFilter";

  // The stored status says the tutorial runs at this menu opening.
  virtual bool IsTutorialShowing() = 0;
  // The open tutorial window when it is due (or `force`); none otherwise or when it cannot open.
  virtual std::shared_ptr<IWindowController> ShowTutorialIfNeeded(const MaskRects& maskRects,
                                                                  MoveTrainAction moveTrain,
                                                                  bool force) = 0;
};

}  // namespace Velmoor::App::MainMenu

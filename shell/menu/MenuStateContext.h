#pragma once
// What one menu visit shares between the menu state, its layout controller and the start-up
// queue. Dispose releases the skills bar and the news controller and closes the menu's window,
// each only when set, in that order.

#include <memory>
#include <string>

#include "base/Delegate.h"
#include "base/Disposable.h"
#include "platform/engine/Object.h"

namespace Velmoor::App {
class MonoInformerBase;
}
namespace Velmoor::App::Skills {
class TrainSkillsController;
}

namespace Velmoor::App::MainMenu {

class MenuStateContext {
 public:
  std::shared_ptr<Base::IDisposable> NewsButtonController;
  Platform::Ref<MonoInformerBase> MainMenuInformer;
  std::shared_ptr<Skills::TrainSkillsController> TrainSkillsController;
  Base::Action<> CreateUiAndFadeOut;
  std::string AutoOpenNewsId;
  // "email" or "push" when the worksheets open by themselves at start, else empty.
  std::string AutoOpenPrintoutsReference;

  void Dispose();
};

}  // namespace Velmoor::App::MainMenu

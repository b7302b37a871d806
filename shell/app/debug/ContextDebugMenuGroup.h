#pragma once
// A disposable per-owner group of debug buttons: the group is added to the debug menu (its
// opening button in "MainGroup") with the first button unless it exists already, and disposing
// the handle removes its buttons, then the group when it made it.

#include <memory>
#include <string>

#include "framework/core/disposables/DisposableBase.h"
#include "shell/app/debug/DebugControlBase.h"

namespace Velmoor::App {

class DebugMenuController;

class ContextDebugMenuGroup final : public Quarn::Disposable::DisposableBase {
 public:
  explicit ContextDebugMenuGroup(std::string groupName);

  std::shared_ptr<DebugButtonController> AddButton(DebugControlBase::TitleFunction nameCallback,
                                                   DebugButtonController::ClickHandlerType action,
                                                   bool toHeader = false);
  std::shared_ptr<DebugButtonController> AddButton(const std::string& buttonName,
                                                   DebugButtonController::ClickHandlerType action,
                                                   bool toHeader = false);
  // The text size has no effect on the button.
  std::shared_ptr<DebugButtonController> AddButton(const std::string& buttonName,
                                                   Base::Action<> action, bool toHeader,
                                                   int textSize);
  void RemoveButton(const std::shared_ptr<DebugButtonController>& buttonController);
  void ClearButtons();
  void SetActive();

  const std::string& GroupName() const noexcept { return _groupName; }

 private:
  void EnsureGroup();

  std::shared_ptr<DebugMenuController> _debugMenu;
  std::string _groupName;
  bool _groupCreated = false;
};

}  // namespace Velmoor::App

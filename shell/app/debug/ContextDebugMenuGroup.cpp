/*
 * Ties debug buttons to the life of one owner. Each AddButton overload ends in the one taking a
 * title function, which makes sure the group exists, adds the button to the shared menu and
 * records its removal as a disposable.
 */
#include "shell/app/debug/ContextDebugMenuGroup.h"

#include "shell/app/debug/DebugMenuController.h"

namespace Velmoor::App {

ContextDebugMenuGroup::ContextDebugMenuGroup(std::string groupName)
    : _debugMenu(Quarn::Service::IService::Get<DebugMenuController>()),
      _groupName(std::move(groupName)) {}

void ContextDebugMenuGroup::EnsureGroup() {
  if (_groupCreated) return;
  // The flag means that the check has been done, not that the group was made here; it is set for a
  // shared group too.
  _groupCreated = true;
  // A shared group ("Reset", "Test") that another owner made keeps its buttons; only a group
  // made here goes with this handle.
  if (_debugMenu->Groups().count(_groupName) != 0) return;
  _debugMenu->AddGroup(_groupName);
  // Menu and name are captured by value, so the clean-up needs nothing from this handle. The group
  // is looked for again because someone else may have removed it meanwhile.
  AddDisposable([menu = _debugMenu, name = _groupName] {
    if (menu->Groups().count(name) != 0) menu->RemoveGroup(name);
  });
}

std::shared_ptr<DebugButtonController> ContextDebugMenuGroup::AddButton(
    DebugControlBase::TitleFunction nameCallback, DebugButtonController::ClickHandlerType action,
    bool toHeader) {
  EnsureGroup();
  auto button =
      _debugMenu->AddButton(_groupName, std::move(nameCallback), std::move(action), toHeader);
  // This entry stays after RemoveButton or ClearButtons, so the menu can be asked to remove a
  // button it no longer holds.
  AddDisposable([menu = _debugMenu, button] { menu->RemoveButton(button); });
  return button;
}

std::shared_ptr<DebugButtonController> ContextDebugMenuGroup::AddButton(
    const std::string& buttonName, DebugButtonController::ClickHandlerType action, bool toHeader) {
  return AddButton([buttonName](DebugControlBase&) { return buttonName; }, std::move(action),
                   toHeader);
}

std::shared_ptr<DebugButtonController> ContextDebugMenuGroup::AddButton(
    const std::string& buttonName, Base::Action<> action, bool toHeader, int) {
  // An empty action still gives a button; clicking it does nothing.
  return AddButton(
      buttonName,
      [action = std::move(action)](DebugButtonController&) {
        if (action) action();
      },
      toHeader);
}

void ContextDebugMenuGroup::RemoveButton(
    const std::shared_ptr<DebugButtonController>& buttonController) {
  _debugMenu->RemoveButton(buttonController);
}

void ContextDebugMenuGroup::ClearButtons() {
  if (_groupCreated) _debugMenu->ClearButtons(_groupName);
}

void ContextDebugMenuGroup::SetActive() { _debugMenu->SwitchGroup(_groupName); }

}  // namespace Velmoor::App

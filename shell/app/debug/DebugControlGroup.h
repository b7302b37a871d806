#pragma once
// A named group of debug controls: ordinary controls (in the group's content area) and header
// controls (in the header row), the button that opens it from its parent, its subgroups and the
// one last opened, and the panel of a custom layout. It owns its controls.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/Delegate.h"
#include "framework/core/disposables/DisposableBase.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace Velmoor::App {

class CustomLayout;
class DebugButtonController;
class DebugControlBase;

class DebugControlGroup final : public Quarn::Disposable::DisposableBase {
 public:
  using Callback = Base::Action<DebugControlGroup&>;

  DebugControlGroup(std::string name, DebugControlGroup* parent = nullptr,
                    std::shared_ptr<CustomLayout> layout = nullptr)
      : Name(std::move(name)), Parent(parent), Layout(std::move(layout)) {}

  std::string Name;
  std::shared_ptr<DebugButtonController> GroupButton;
  std::vector<std::shared_ptr<DebugControlBase>> Controls;
  std::vector<std::shared_ptr<DebugControlBase>> HeaderControls;
  DebugControlGroup* Parent = nullptr;
  DebugControlGroup* ActiveSubgroup = nullptr;
  std::map<std::string, std::shared_ptr<DebugControlGroup>> Subgroups;
  Callback OnShowed;
  Callback OnHidden;
  Platform::Ref<Platform::GameObject> LayoutRoot;
  Platform::Ref<Platform::Transform> Content;
  std::shared_ptr<CustomLayout> Layout;
  bool Shown = false;

 protected:
  void OnDispose() override;
};

}  // namespace Velmoor::App

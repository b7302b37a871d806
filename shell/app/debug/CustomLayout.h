#pragma once
// The custom layout of a debug group's content panel. BindableList puts a scrollable list (its
// container template, else the hierarchy's vertical layout template) under the panels' root,
// stretched across the top, and returns the list's content; FixedColumnsList does the same with
// its own container template (nothing in the app makes one).

#include <memory>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace Velmoor::App {

class DebugControlBase;
class DebugControlGroup;

class CustomLayout {
 public:
  virtual ~CustomLayout() = default;
  // Makes the panel under `root` and returns its content container.
  virtual Platform::Ref<Platform::Transform> CreatePanel(
      DebugControlGroup& group, const Platform::Ref<Platform::Transform>& root);
  // The control made under `root`; its transform.
  Platform::Ref<Platform::Transform> AddLine(const Platform::Ref<Platform::Transform>& root,
                                             DebugControlBase& control);

  Platform::Ref<Platform::GameObject> ContainerPrefab;
};

class BindableList final : public CustomLayout {};

class FixedColumnsList final : public CustomLayout {
 public:
  Platform::Ref<Platform::GameObject> LinePrefab;
  std::vector<float> ColumnWidths;
};

}  // namespace Velmoor::App

#pragma once
// The view at the root of the debug panel's template: its buttons, containers and the templates
// of buttons, header buttons, layouts and texts (all set in the template). The container of the
// templates is switched off as soon as the view is made, so templates never show.

#include <string>
#include <vector>

#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/RectTransform.h"

class AdvancedButton;

namespace Platform {
class CanvasGroup;
class RichTextUI;
}  // namespace Platform

namespace Velmoor::App::Components::UI {
class FlexibleColumnGridLayout;
}

namespace Velmoor::App {

struct CustomPrefabsSetting {
  std::string Name;
  Platform::Ref<Platform::GameObject> Prefab;
};

class DebugMenuHierarchy final : public Platform::MonoBehaviour {
 public:
  DebugMenuHierarchy() = default;

  Platform::Ref<AdvancedButton> ShowButton;
  Platform::Ref<AdvancedButton> ConsoleButton;
  Platform::Ref<Platform::RectTransform> ButtonPanel;
  Platform::Ref<Components::UI::FlexibleColumnGridLayout> ButtonPanelLayout;
  Platform::Ref<Platform::GameObject> ButtonPrefab;
  Platform::Ref<Platform::RectTransform> HeaderPanel;
  Platform::Ref<Platform::GameObject> HeaderButtonPrefab;
  Platform::Ref<Platform::RectTransform> PanelsRoot;
  Platform::Ref<Platform::GameObject> VerticalLayoutPrefab;
  Platform::Ref<Platform::GameObject> HorizontalLayoutPrefab;
  Platform::Ref<Platform::GameObject> TextPrefab;
  Platform::Ref<Platform::GameObject> Prefabs;
  Platform::Ref<Platform::GameObject> FlexibleGrid;
  Platform::Ref<Platform::RectTransform> FlexibleGridPanel;
  Platform::Ref<Platform::GameObject> FixedGrid;
  Platform::Ref<Platform::RectTransform> CustomLayoutPanel;
  Platform::Ref<Platform::GameObject> TextPanel;
  Platform::Ref<Platform::RichTextUI> TextPanelText;
  Platform::Ref<Platform::CanvasGroup> CanvasGroup;
  std::vector<CustomPrefabsSetting> CustomPrefabs;

  // The first setting of exactly that name, or none.
  const CustomPrefabsSetting* GetCustomPrefabs(const std::string& name) const;

 protected:
  void Awake() override;
};

}  // namespace Velmoor::App

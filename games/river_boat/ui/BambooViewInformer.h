#pragma once
// The river boat game's screen overlay: back, the hold-to-paddle go button with its hand hint,
// the help button and its overlay (frames and mask cut-outs over a cargo and its container), the
// drag tutorial's hand, and the end panel with replay and exit. Created from the content bundle
// ("Assets/AssetBundle/Bamboo/UI/BambooView.prefab"); BambooViewController drives it.

#include <string>
#include <vector>

#include "framework/widgets/ui/AdvancedButton.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/events/EventTrigger.h"
#include "shell/app/ui/MonoInformerBase.h"

namespace Velmoor::App::Bamboo {

class BambooViewInformer : public MonoInformerBase {
 public:
  BambooViewInformer() = default;

  // The document's fields, in the editor's order.
  Platform::Ref<AdvancedButton> BackButton;
  Platform::Ref<AdvancedButton> HelpButton;
  Platform::Ref<Platform::GameObject> OutlinePanel;
  Platform::Ref<Platform::RectTransform> ContainerOutline;
  Platform::Ref<Platform::RectTransform> ContainerOutlineMask;
  Platform::Ref<Platform::RectTransform> CargoOutline;
  Platform::Ref<Platform::RectTransform> CargoOutlineMask;
  Platform::Ref<AdvancedButton> GoButton;
  Platform::Ref<Platform::EventTrigger> GoButtonTrigger;
  Platform::Ref<Platform::GameObject> HandHint;
  Platform::Ref<Platform::GameObject> DragHandHint;
  Platform::Ref<Platform::RectTransform> EndGamePanel;
  Platform::Ref<AdvancedButton> ResetButton;
  Platform::Ref<AdvancedButton> ExitButton;
  Platform::Ref<Platform::CanvasGroup> StandartPanelAlphaGroup;
  float EndGamePanelShowDelay = 4.0f;

  // The names of the parts not set: a view that lacks one cannot be played.
  std::vector<std::string> MissingParts() const;

 protected:
  // Each missing part is a logged missing-component error.
  void Start() override;
};

}  // namespace Velmoor::App::Bamboo

#pragma once
// The screens of the two groundwork games, over the city screen: a back and a forward button
// that both games keep hidden (their clicks do nothing), and, for the concrete mixer, the
// countdown label that follows the pit being filled.

#include <memory>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/math/Vector3.h"
#include "shell/app/ui/WindowController.h"
#include "shell/app/ui/WindowInformer.h"

namespace Velmoor::App::Citylife {

class ExcavatorCitylifeMinigameController;
class ConcreteMixerCitylifeMinigameController;
class ExcavatorMinigameViewController;
class ConcreteMixerMinigameViewController;

// The back and forward buttons both screens share.
template <class TController>
class GroundworksMinigameViewInformerBase : public WindowInformer<TController> {
 public:
  bool IsBackEnabled() const { return _backButton && _backButton->ActiveSelf(); }
  void SetIsBackEnabled(bool enabled) {
    if (_backButton) _backButton->SetActive(enabled);
  }
  bool IsForwardEnabled() const { return _forwardButton && _forwardButton->ActiveSelf(); }
  void SetIsForwardEnabled(bool enabled) {
    if (_forwardButton) _forwardButton->SetActive(enabled);
  }
  void OnBackButtonClicked() {}
  void OnForwardButtonClicked() {}

  // The template's fields.
  Platform::Ref<Platform::GameObject> _backButton;
  Platform::Ref<Platform::GameObject> _forwardButton;
};

class ExcavatorMinigameViewInformer final
    : public GroundworksMinigameViewInformerBase<ExcavatorMinigameViewController> {};

class ExcavatorMinigameViewController final
    : public WindowController<ExcavatorMinigameViewInformer, ExcavatorMinigameViewController> {
 public:
  explicit ExcavatorMinigameViewController(Platform::Ref<ExcavatorMinigameViewInformer> informer)
      : WindowController(std::move(informer)) {}

  void CommandBack() {}
  void CommandForward() {}

  std::weak_ptr<ExcavatorCitylifeMinigameController> MinigameController;
};

class ConcreteMixerMinigameViewInformer final
    : public GroundworksMinigameViewInformerBase<ConcreteMixerMinigameViewController> {
 public:
  // The label at a screen position (the UI camera's world point at depth 1).
  void ShowTimeLabel(const Platform::Vector3& screenPosition);
  void UpdateTimeLabelPostion(const Platform::Vector3& screenPosition);
  void HideTimeLabel();
  void SetTimeForLabel(int seconds);
  bool IsTimeLabelShown() const { return _timeLabel && _timeLabel->ActiveSelf(); }
  // The label's text as shown ("" without a label).
  std::string TimeLabelText() const;

  // The template's field: the label object, a text in its children.
  Platform::Ref<Platform::GameObject> _timeLabel;

 protected:
  // The label starts hidden.
  void OnCreated() override;
};

class ConcreteMixerMinigameViewController final
    : public WindowController<ConcreteMixerMinigameViewInformer,
                              ConcreteMixerMinigameViewController> {
 public:
  explicit ConcreteMixerMinigameViewController(
      Platform::Ref<ConcreteMixerMinigameViewInformer> informer)
      : WindowController(std::move(informer)) {}

  void CommandBack() {}
  void CommandForward() {}

  std::weak_ptr<ConcreteMixerCitylifeMinigameController> MinigameController;
};

}  // namespace Velmoor::App::Citylife

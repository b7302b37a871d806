#pragma once
// Hint: shows the child what to drag where. `delay` after it is enabled it either slides its
// sprite from one object to another (found by GUID), again `downtime` after each slide, or, with
// an arrow template, shows a hand-and-arrow hint between them that repeats by itself. Resolve
// switches it off for good.

#include <string>

#include "games/safari/detail/SafariTypeParts.h"
#include "games/safari/kit/BetterBehaviour.h"
#include "platform/assets/InspectorEvent.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace Platform {
class SpriteRenderer;
}

namespace Velmoor::App {
class TutorialArrowWithHand;
}

namespace Velmoor::App::Safari {

class Hint : public BetterBehaviour {
 public:
  Hint() = default;

  // Switches the hint's object off and invokes OnResolvedEvent.
  void Resolve();

  void SetEnds(std::string from, std::string to) {
    fromGUID = std::move(from);
    toGUID = std::move(to);
  }
  bool TweenInProgress() const noexcept { return tweenInProgress; }
  const Platform::Ref<TutorialArrowWithHand>& Arrow() const noexcept { return _arrow; }
  Platform::InspectorEvent<>& OnHintedEvent() noexcept { return _onHintedEvent; }
  Platform::InspectorEvent<>& OnResolvedEvent() noexcept { return _onResolvedEvent; }

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  friend void detail::RegisterSafariWorldTypes(Base::Reflection::ModuleBuilder& module);

  void StartSlide();
  void ShowArrow();
  void HideSprite();
  // Both ends, each logged when missing.
  bool FindEnds(Platform::Ref<Platform::GameObject>& from, Platform::Ref<Platform::GameObject>& to);

  std::string fromGUID;
  std::string toGUID;
  float translationSpeed = 3.0f;
  float downtime = 1.0f;
  float delay = 1.0f;
  Platform::Ease easing = Platform::Ease::Linear;
  float delayBeforeShutdown = 0.0f;
  Platform::Ref<Platform::GameObject> _arrowPrefab;
  Platform::InspectorEvent<> _onHintedEvent;
  Platform::InspectorEvent<> _onResolvedEvent;

  bool tweenInProgress = false;
  float timeSinceTweenEnd = 0.0f;
  float timeBeforeStart = 0.0f;
  Platform::Ref<Platform::SpriteRenderer> sprite;
  Platform::Ref<TutorialArrowWithHand> _arrow;
  Platform::Tween _slide;
};

}  // namespace Velmoor::App::Safari

#pragma once
// The cafe's screen: the exit and back buttons and the mentor, who says the game's speeches in a
// panel that slides in while the mentor speaks; with an ingredient tip a bubble with the
// ingredient's picture grows beside the mentor for the speech's length.

#include <functional>

#include "base/Delegate.h"
#include "base/Event.h"
#include "platform/engine/math/Vector3.h"
#include "platform/tween/Tween.h"
#include "shell/app/ui/WindowInformer.h"

namespace Platform {
class GameObject;
class RectTransform;
class SpriteRenderer;
class Transform;
}  // namespace Platform
namespace Quarn::Sound {
class Sound;
}
namespace Velmoor::App {
class BubbleMentorController;
}

namespace Velmoor::Cafe {

class CafeViewController;
class CookingIngredient;

class CafeViewInformer final : public App::WindowInformer<CafeViewController> {
 public:
  CafeViewInformer() = default;
  ~CafeViewInformer() override;

  // The mentor says it; onEnd when it has finished by itself.
  void PlayMentorSpeech(const Platform::Ref<Quarn::Sound::Sound>& speech, Base::Action<> onEnd);
  bool IsPlayingMentorSpeech() const;
  // The speech with the ingredient's picture in the tip bubble until it ends or is cancelled.
  void PlayMentorSpeechWithIngredientTip(const Platform::Ref<Quarn::Sound::Sound>& speech,
                                         const Platform::Ref<CookingIngredient>& ingredient);
  void StartTipSpeech(const Platform::Ref<Quarn::Sound::Sound>& speech,
                      const Platform::Ref<CookingIngredient>& ingredient);
  void EndTipSpeech();

  void OnMentorShow();
  void OnMentorHide();
  void OnMentorStartTalk();
  void OnMentorEndTalk();
  void OnBackButtonPressed();
  void SetBackButtonEnabled(bool enabled);

  const Platform::Ref<CookingIngredient>& TipIngredient() const noexcept { return _tipIngredient; }
  const Platform::Ref<Platform::SpriteRenderer>& TipPicture() const noexcept {
    return _tipPicture;
  }

  // The document's fields.
  Platform::Ref<App::BubbleMentorController> _mentor;
  Platform::Ref<Platform::GameObject> _exitButton;
  Platform::Ref<Platform::GameObject> _backButton;
  float _mentorShowSpeed = 1.0f;
  Platform::Ref<Platform::RectTransform> _mentorPanel;
  Platform::Ref<Platform::Transform> _tipBubble;
  Platform::Ref<Platform::Transform> _tipContainer;

 protected:
  void OnCreated() override;
  void OnDestroy() override;

 private:
  Platform::Vector3 _tipBubbleScale{1.0f, 1.0f, 1.0f};
  float _mentorPanelX = 0.0f;
  Platform::Ref<CookingIngredient> _tipIngredient;
  Platform::Ref<Platform::SpriteRenderer> _tipPicture;
  Platform::Tween _tipTween;
  Base::Subscription _tipSpeechEnd;
};

}  // namespace Velmoor::Cafe

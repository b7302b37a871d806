#pragma once
// Fades a loading overlay (a canvas group) in and out over a view, keeping it up at least
// MinLoadingScreenTime once a fade-out with a duration is asked for. A fade-in's callback waits
// for that fade-in to end; one cut short by a fade-out is called first by the next fade-in.

#include <cstdint>
#include <optional>

#include "base/Delegate.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/tween/Tween.h"

namespace Platform {
class CanvasGroup;
}

namespace Velmoor::App {

class FadingViewHandler final : public Platform::MonoBehaviour {
 public:
  enum class FadeState : std::int32_t { None = 0, FadingIn = 1, FadingOut = 2 };

  FadingViewHandler() = default;

  Platform::Ref<Platform::CanvasGroup> LoadingCanvas;
  float FadeInOutTime = 0.2f;
  float MinLoadingScreenTime = 0.0f;

  FadeState State() const noexcept { return state_; }
  bool IsShowed() const;
  void FadeInLoading(Base::Action<> callback, std::optional<float> duration = std::nullopt);
  void FadeOutLoading(Base::Action<> callback, std::optional<float> duration = std::nullopt);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Platform::Tween fadeTween_;
  FadeState state_ = FadeState::None;
  float _loadingStartTime = 0.0f;
  Base::Action<> _fadeInEnd;
};

}  // namespace Velmoor::App

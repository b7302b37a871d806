#pragma once
// The overlay of one sections-list item: one object per state (downloading with its progress
// bar, coming soon with its title, not loaded, play, and the locked group that fades away when
// the block unlocks), the animators that react to a tap, and the news badge.

#include <cstdint>
#include <string>
#include <vector>

#include "base/Delegate.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/tween/Tween.h"

namespace Platform {
class Animator;
class CanvasGroup;
class GameObject;
class RectTransform;
}  // namespace Platform
namespace Quarn::Engine::Localization {
class LocalizedRichText;
}

namespace Velmoor::App::Classroom {

class ClassroomSectionListItemState : public Platform::MonoBehaviour {
 public:
  enum class State : std::int32_t {
    Downloading = 0,
    NotLoaded = 1,
    Play = 2,
    CommingSoon = 3,
    Locked = 4,
    Unlocking = 5
  };

  // The bar never shows less than this share, so a fresh download is visible at once.
  static constexpr float MinDownloadProgress = 0.35f;
  static constexpr const char* TapTrigger = "Tap";

  ClassroomSectionListItemState();
  ~ClassroomSectionListItemState() override;

  State CurrentState() const noexcept { return _state; }
  // Nothing for the current state; else each state's object is active exactly when it is its.
  void ChangeState(State state);
  // A non-empty `tid` becomes the title's key first.
  void SetComingSoonState(const std::string& tid);
  void SetLockedState();
  void SetPlayState();
  void SetNotLoadedState();
  void SetDownloadingState(float progress);
  void PlayTapAnimation();
  // Shows play under the locked group, fades the group out in 1 s, then Play and calls back.
  void PlayUnlockAnimation(Base::Action<> onComplete);
  void UpdateNewsNotificationIcon(bool show);

  // The document's fields.
  Platform::Ref<Platform::GameObject> _downloadingState;
  Platform::Ref<Platform::RectTransform> _downloadingProgress;
  Platform::Ref<Platform::GameObject> _comingSoonState;
  Platform::Ref<Quarn::Engine::Localization::LocalizedRichText> _comingSoonTitle;
  Platform::Ref<Platform::GameObject> _notLoadedState;
  Platform::Ref<Platform::GameObject> _playState;
  Platform::Ref<Platform::CanvasGroup> _lockedState;
  std::vector<Platform::Ref<Platform::Animator>> _animators;
  Platform::Ref<Platform::GameObject> _notification;

 protected:
  void OnDestroy() override;

 private:
  State _state = State::Play;
  Platform::Tween _unlockTween;
};

}  // namespace Velmoor::App::Classroom

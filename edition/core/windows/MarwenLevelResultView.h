#pragma once
// The view after a level's last activity: won (two or three stars) or lost (one), the mascot
// ("Stars_one" or "Stars_two_and_more", looping), the win sound (for every result), a message
// per star count and the stars filling one after another, `time per star` each, each playing its
// own sound when it starts. After _showDuration seconds (3 unless authored) the view moves on by
// itself (NextAction), earlier through its next button; either way it moves on once. Destroying
// the view kills its tweens without completing them, so the automatic step never follows a
// destroyed view. Main thread only.

#include <cstdint>
#include <string>
#include <vector>

#include "base/Delegate.h"
#include "platform/engine/Object.h"
#include "platform/tween/Tween.h"
#include "shell/app/ui/WindowController.h"
#include "shell/app/ui/WindowInformer.h"

namespace Platform {
class AudioClip;
class AudioSource;
class GameObject;
class Image;
class SkeletonGraphic;
}  // namespace Platform
namespace Quarn::Engine::Localization {
class LocalizedRichText;
}

namespace Velmoor::Marwen::Core {

class MarwenLevelResultViewController;

class MarwenLevelResultViewInformer final
    : public Velmoor::App::WindowInformer<MarwenLevelResultViewController> {
 public:
  static constexpr float TimePerStar = 0.5f;

  MarwenLevelResultViewInformer() = default;

  // Shows the result of 1 to 3 stars.
  void Init(std::int32_t stars);
  // Fills the first `fraction` of the stars (0 to 1), one after another.
  void ShowStars(float fraction, float timePerStar);
  // Each star's fill (0 to 1) for a fraction of `starCount` stars, star by star.
  static void GetIndividualStarsPercent(float fraction, std::int32_t starCount,
                                        const Base::Action<std::int32_t, float>& callback);
  void FillStar(const Platform::Ref<Platform::Image>& image,
                const Platform::Ref<Platform::AudioClip>& sound, float fill, float time,
                float delay);
  // The next button (bound in the template).
  void OnNextButtonPressedHandler();

  // The template's fields.
  Platform::Ref<Platform::GameObject> _winObj;
  Platform::Ref<Platform::GameObject> _loseObj;
  std::vector<Platform::Ref<Platform::Image>> _stars;
  Platform::Ref<Quarn::Engine::Localization::LocalizedRichText> _text;
  Platform::Ref<Platform::SkeletonGraphic> _mossel;
  float _showDuration = 3.0f;
  // For 1, 2 and 3 stars.
  std::vector<std::string> _textsKeys;
  Platform::Ref<Platform::AudioSource> _audioSource;
  std::vector<Platform::Ref<Platform::AudioClip>> _starSounds;
  Platform::Ref<Platform::AudioClip> _winSound;
  // Authored, not played.
  Platform::Ref<Platform::AudioClip> _looseSound;

  const std::vector<Platform::Tween>& Tweens() const noexcept { return _tweens; }

 protected:
  void OnDestroy() override;

 private:
  void KillTweens();

  std::vector<Platform::Tween> _tweens;
};

class MarwenLevelResultViewController final
    : public Velmoor::App::WindowController<MarwenLevelResultViewInformer,
                                            MarwenLevelResultViewController> {
 public:
  explicit MarwenLevelResultViewController(Platform::Ref<MarwenLevelResultViewInformer> informer);

  // Set by the level run state: close the view and report the level.
  Base::Action<> NextAction;

  void Init(std::int32_t stars);
  // Runs NextAction once: a press of next and the automatic step never both move on.
  void CommandNext();

 private:
  bool movedOn_ = false;
};

}  // namespace Velmoor::Marwen::Core

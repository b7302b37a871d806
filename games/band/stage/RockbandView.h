#pragma once
// The band game's screen over the stage: the melody panel, the child's level badge (bound to
// AvatarIsShowing, AvatarLevel and AvatarLevelProgress), the award that flies to the badge after
// a newly solved melody, the level-up popup, the continue button, the pause and back buttons and
// the melody strip. Made on the first level start, closed when the map opens or the game stops;
// the inner states drive it.
//
//   StartPresentation   the popup and the badge hide; the panel presents the melody and, when it
//                       is done, PresentationEnded (once per presentation)
//   StartPlaying        the badge shows the player's level and progress at concert start
//   PlayAward           the award flies 2 s to the badge; the progress grows by one melody, or on
//                       a level-up fills, the popup shows the old number and 0.5 s later (time
//                       scale ignored) it shrinks in 0.33 s and grows back with the new one
//   CompleteMode        shows (with its "Show" then looping "Loop" animation) or hides the
//                       continue button
//
// Main thread only; destroying the screen kills the progress tween.

#include <cstdint>
#include <memory>
#include <string>

#include "base/Event.h"
#include "framework/binding/Property.h"
#include "framework/engine/sound/Sound.h"
#include "platform/animation/Animator.h"
#include "platform/animation/SkeletonAnimation.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tween.h"
#include "platform/ui/text/RichTextUI.h"
#include "shell/app/ui/ViewInformer.h"

namespace Velmoor::App::Rockband {

class NavigationPanelRockband;
class RockBandLevel;
class RockbandController;
class RockbandMusicSequencePanel;
class Sequence;

class RockbandView final : public ViewInformer {
 public:
  template <class V>
  using Prop = std::shared_ptr<UIBinding::Base::Property<V>>;

  // Flight of the award to the badge, and the badge's progress tween after it.
  static constexpr float AwardFlightDuration = 2.0f;
  static constexpr float ProgressDuration = 1.0f;
  // The level-up number: its wait (time scale ignored), then its shrink and its grow.
  static constexpr float LevelTextChangeDelay = 0.5f;
  static constexpr float LevelTextFlipDuration = 0.33f;
  static constexpr const char* LevelPopupTrigger = "Interacting";

  RockbandView() = default;
  ~RockbandView() override;

  const Platform::Ref<RockbandMusicSequencePanel>& SequencePanel() const noexcept {
    return _sequencePanel;
  }
  const Platform::Ref<NavigationPanelRockband>& NavigationPanel() const noexcept {
    return _navigationPanel;
  }
  Base::Event<RockbandView&>& ContinueButtonClicked() noexcept { return _continueButtonClicked; }
  Base::Event<RockbandView&>& PresentationEnded() noexcept { return _presentationEnded; }
  bool CompleteMode() const noexcept { return _completeMode; }
  void SetCompleteMode(bool value);
  // The running game's controller; none without a running game.
  std::shared_ptr<RockbandController> GameController() const;

  void StartPresentation(const RockBandLevel& level, const Sequence& melody);
  void StartPlaying(const std::shared_ptr<RockbandController>& controller);
  void OnStartCelebration();
  void StopConcertPlayingMode();
  void PlayAward(bool isPlayerLevelComplete);
  void ShowLevelText(std::int32_t index);
  // "<sprite index=d>" per decimal digit of the number.
  static std::string GetSpriteText(std::int32_t number);

  void OnBackButtonClicked();
  void OnPauseButtonClicked();
  void OnContinueButtonClicked();

  // The bindable values.
  const Prop<bool> AvatarIsShowing = std::make_shared<UIBinding::Base::Property<bool>>(false);
  const Prop<std::int32_t> AvatarLevel =
      std::make_shared<UIBinding::Base::Property<std::int32_t>>(0);
  const Prop<float> AvatarLevelProgress = std::make_shared<UIBinding::Base::Property<float>>(0.0f);

  // The document's fields.
  Platform::Ref<Platform::GameObject> _awardPrefab;
  float _levelTextDuration = 3.0f;
  Platform::Ref<Platform::SkeletonAnimation> _levelTextAnimation;
  Platform::Ref<Platform::GameObject> _backgroundBlock;
  Platform::Ref<Platform::GameObject> _buttonContinue;
  Platform::Ref<RockbandMusicSequencePanel> _sequencePanel;
  Platform::Ref<Platform::Animator> _levelPopup;
  Platform::Ref<Platform::RichTextUI> _levelText;
  Platform::Ref<Platform::Transform> _avatarEffectEndpoint;
  Platform::Ref<Quarn::Sound::Sound> _levelPopupSound;
  Platform::Ref<NavigationPanelRockband> _navigationPanel;

 protected:
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void FinishAward(bool isPlayerLevelComplete);
  void ShowLevelUp();
  void SetLevelPopupShown(bool shown);

  bool _completeMode = false;
  std::weak_ptr<RockbandController> _controller;
  std::int32_t _currentLevel = 0;
  std::int32_t _currentExperience = 0;
  Platform::Ref<Platform::GameObject> _awardNote;
  Platform::Tween _experienceTweener;
  Platform::Tween _levelTextTween;
  Platform::Tween _levelTextHideTween;
  Base::Subscription _panelPresentationEnded;
  Base::Event<RockbandView&> _continueButtonClicked;
  Base::Event<RockbandView&> _presentationEnded;
};

}  // namespace Velmoor::App::Rockband

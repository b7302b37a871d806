/*
 * Drives the band screen through presentation, concert, award and level-up. StartPlaying takes a
 * snapshot of the player's level and experience, and the award steps animate from that snapshot,
 * so it has to run before PlayAward. From there tween callbacks carry control: the flight ends in
 * FinishAward, a bar filled by a level-up leads to ShowLevelUp, and that changes the number on the
 * popup and the badge. Callbacks that use the screen hold a reference and test it first, as the
 * screen may be gone when they run.
 */
#include "games/band/stage/RockbandView.h"

#include <cmath>

#include "framework/core/logging/LogUtil.h"
#include "framework/engine/EngineUtil.h"
#include "framework/engine/sound/SoundUtil.h"
#include "games/band/IRockbandNeighbours.h"
#include "games/band/RockbandGameState.h"
#include "games/band/flow/RockBandLevel.h"
#include "games/band/flow/RockbandController.h"
#include "games/band/stage/MusicianInformer.h"
#include "games/band/stage/RockbandMusicSequencePanel.h"
#include "platform/animation/SkeletonGraphic.h"
#include "platform/render/Camera.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/tween/Tweens.h"
#include "shell/analytics/FunvaleAnalyticTracker.h"

namespace Velmoor::App::Rockband {

namespace {

// A uniform Catmull-Rom curve through the points, the ends doubled so it starts and ends there.
Platform::Vector3 CatmullRom(const std::vector<Platform::Vector3>& points, float t) {
  // Needs at least two points: the index clamp below subtracts one more from this unsigned count.
  const std::size_t segments = points.size() - 1;
  const float scaled = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(segments);
  // With three points, t = 0.75 gives scaled 1.5, so i = 1 and u = 0.5. At t = 1 scaled is 2; the
  // clamp keeps i at 1 with u = 1, which lands on the last point instead of reading past it.
  const std::size_t i = std::min(static_cast<std::size_t>(scaled), segments - 1);
  const float u = scaled - static_cast<float>(i);
  const Platform::Vector3& p1 = points[i];
  const Platform::Vector3& p2 = points[i + 1];
  // A missing outer neighbour is the inner point mirrored through the end point: for values 0 and
  // 1 at the start, p0 is -1, which makes the starting slope equal to p2 - p1.
  const Platform::Vector3 p0 = i == 0 ? p1 * 2.0f - p2 : points[i - 1];
  const Platform::Vector3 p3 = i + 2 < points.size() ? points[i + 2] : p2 * 2.0f - p1;
  const float u2 = u * u;
  const float u3 = u2 * u;
  // At u = 0 the bracket is twice p1 and at u = 1 twice p2, so after halving the curve passes
  // through each point and the segments meet.
  return (p1 * 2.0f + (p2 - p0) * u + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * u2 +
          (p1 * 3.0f - p0 - p2 * 3.0f + p3) * u3) *
         0.5f;
}

}  // namespace

RockbandView::~RockbandView() = default;

std::shared_ptr<RockbandController> RockbandView::GameController() const {
  const auto* state = RockbandGameState::Running();
  return state ? state->Controller() : nullptr;
}

void RockbandView::OnEnable() {
  ViewInformer::OnEnable();
  SetLevelPopupShown(false);
  AvatarIsShowing->SetValue(false);
}

void RockbandView::OnDestroy() {
  // _levelTextTween holds the wait, the shrink or the grow, whichever was started last. The
  // award's flight is not held in a member; its callbacks test the note and the screen themselves.
  _experienceTweener.Kill();
  _levelTextTween.Kill();
  _levelTextHideTween.Kill();
  ViewInformer::OnDestroy();
}

void RockbandView::SetLevelPopupShown(bool shown) {
  if (_levelPopup) _levelPopup->GameObject()->SetActive(shown);
}

void RockbandView::StartPresentation(const RockBandLevel& level, const Sequence& melody) {
  SetLevelPopupShown(false);
  AvatarIsShowing->SetValue(false);
  if (!_sequencePanel) return;
  std::vector<RockbandMusicSequencePanel::InstrumentStep> steps;
  steps.reserve(melody.PlaySequence().size());
  for (std::size_t i = 0; i < melody.PlaySequence().size(); ++i) {
    const MusicianInfo* info = melody.GetMusicianInfo(level, i);
    const auto musician =
        info && info->Musician() ? info->Musician()->GetComponent<MusicianInformer>() : nullptr;
    // A note without a musician still adds an empty step, so that step i keeps matching note i of
    // the melody.
    if (musician)
      steps.emplace_back(musician->Instrument(), musician->InstrumentIcon());
    else
      steps.emplace_back(std::string(), nullptr);
  }
  _sequencePanel->SetSequence(std::move(steps));
  const auto controller = GameController();
  _sequencePanel->StartPresentationShow(
      controller ? controller->DifficultyLevelSetting().ShowedInstrumentCount() : 0);
  const Platform::Ref<RockbandView> self(this);
  _panelPresentationEnded =
      _sequencePanel->PresentationEnded().Subscribe([self](RockbandMusicSequencePanel&) {
        if (!self) return;
        // Dropped before the event is raised: a handler that starts the next presentation stores a
        // new subscription here, which a later dispose would remove.
        self->_panelPresentationEnded.Dispose();
        self->_presentationEnded.Raise(*self);
      });
}

void RockbandView::StartPlaying(const std::shared_ptr<RockbandController>& controller) {
  _controller = controller;
  if (!controller) return;
  // These copies stay as they were at concert start, so the award can animate from the old values
  // even if the controller's numbers have moved on by then.
  _currentLevel = controller->PlayerLevel();
  _currentExperience = controller->PlayerExperience();
  AvatarIsShowing->SetValue(true);
  AvatarLevel->SetValue(_currentLevel);
  const auto& level = controller->CurrentLevel();
  const float playCount = level ? static_cast<float>(level->PlayCount()) : 0.0f;
  // Experience 2 of a play count of 5 gives 0.4. No level or a play count of 0 gives 0 instead of
  // a division by zero.
  AvatarLevelProgress->SetValue(
      playCount > 0.0f ? static_cast<float>(_currentExperience) / playCount : 0.0f);
  if (_sequencePanel) _sequencePanel->StartPlaying();
}

void RockbandView::OnStartCelebration() { SetLevelPopupShown(false); }

void RockbandView::StopConcertPlayingMode() {
  if (_sequencePanel) _sequencePanel->StopPlaying(1.0f);
}

void RockbandView::SetCompleteMode(bool value) {
  // Stored before the button is checked, so CompleteMode reports the value even on a screen
  // without a button.
  _completeMode = value;
  if (!_buttonContinue) return;
  _buttonContinue->SetActive(value);
  if (!value) return;
  const auto graphic = _buttonContinue->GetComponentInChildren<Platform::SkeletonGraphic>(true);
  Platform::AnimationState* animation = graphic ? graphic->AnimationState() : nullptr;
  if (animation == nullptr) return;
  // Clearing the track first makes "Show" start afresh each time the button appears; "Loop" is
  // queued behind it on the same track.
  animation->ClearTracks();
  // A failure here costs only the animation: the button is already active, and the error is
  // logged.
  try {
    animation->SetAnimation(0, "Show", false);
    animation->AddAnimation(0, "Loop", true, 0.0f);
  } catch (const Base::Exception& error) {
    Quarn::LogUtil::LogError(std::string("Continue button: ") + error.what());
  }
}

void RockbandView::PlayAward(bool isPlayerLevelComplete) {
  const auto ui = FindRockbandNeighbours();
  const auto camera = ui ? ui->UICamera() : nullptr;
  // Without a prefab or a camera there is no flight, but the progress and a possible level-up
  // still have to happen, so they start at once.
  if (!_awardPrefab || !camera) {
    FinishAward(isPlayerLevelComplete);
    return;
  }
  _awardNote = Platform::Object::Instantiate(_awardPrefab, Transform(), false);
  _awardNote->SetActive(true);
  Platform::Vector3 end = _avatarEffectEndpoint ? _avatarEffectEndpoint->Position()
                                                : camera->ViewportToWorldPoint({0.5f, 1.0f, 0.5f});
  // The endpoint may lie at another depth; a fixed z is used for it as well as for the fallback at
  // the top centre.
  end.z = 0.5f;
  // The award starts at the middle of the view, dips to 0.3 of its height at t = 0.5 and then
  // rises to the badge.
  std::vector<Platform::Vector3> path{camera->ViewportToWorldPoint({0.5f, 0.5f, 0.5f}),
                                      camera->ViewportToWorldPoint({0.5f, 0.3f, 0.5f}), end};
  // The callbacks hold this note itself, not _awardNote, because the next award overwrites the
  // member.
  const auto note = _awardNote;
  note->Transform()->SetPosition(path.front());
  const Platform::Ref<RockbandView> self(this);
  Platform::Tweens::ToTarget(
      Platform::Ref<Platform::Object>(note->Transform()), [] { return 0.0f; },
      [note, path](float t) {
        if (note) note->Transform()->SetPosition(CatmullRom(path, t));
      },
      1.0f, AwardFlightDuration)
      .OnComplete([self, note, isPlayerLevelComplete] {
        // The note is destroyed even when the screen is gone; only the progress step needs the
        // screen.
        if (self) self->FinishAward(isPlayerLevelComplete);
        if (note) Quarn::Engine::EngineUtil::DestroyObject(note);
      });
}

void RockbandView::FinishAward(bool isPlayerLevelComplete) {
  const auto controller = _controller.lock();
  const auto& level = controller ? controller->CurrentLevel() : nullptr;
  const float n = level && level->PlayCount() > 0 ? static_cast<float>(level->PlayCount()) : 1.0f;
  const float from = static_cast<float>(_currentExperience) / n;
  // With experience 2 and a play count of 5 the bar runs from 0.4 to 0.6; on a level-up it runs
  // from 0.4 to 1, and the popup follows once it is full.
  const float to = isPlayerLevelComplete ? 1.0f : static_cast<float>(_currentExperience + 1) / n;
  _experienceTweener.Kill();
  const Platform::Ref<RockbandView> self(this);
  // The tween shares ownership of the property, so its getter and setter need no check of the
  // screen.
  const auto progress = AvatarLevelProgress;
  progress->SetValue(from);
  _experienceTweener =
      Platform::Tweens::ToTarget(
          Platform::Ref<Platform::Object>(self), [progress] { return progress->Value(); },
          [progress](float value) { progress->SetValue(value); }, to, ProgressDuration)
          .OnComplete([self, isPlayerLevelComplete] {
            if (self && isPlayerLevelComplete) self->ShowLevelUp();
          });
}

void RockbandView::ShowLevelUp() {
  AvatarLevelProgress->SetValue(0.0f);
  if (_levelText) {
    // A flip that was cut short would leave the text narrowed, so the full scale is restored
    // before the old number is shown.
    _levelText->Transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    _levelText->SetText(GetSpriteText(_currentLevel));
  }
  SetLevelPopupShown(true);
  if (_levelPopup) _levelPopup->SetTrigger(LevelPopupTrigger);
  const Platform::Ref<RockbandView> self(this);
  _levelTextTween = Platform::Tweens::DelayedCall(LevelTextChangeDelay, [self] {
    if (!self) return;
    if (self->_levelPopupSound) Quarn::Sound::SoundUtil::Play(self->_levelPopupSound);
    const auto text = self->_levelText;
    if (!text) {
      // Without a text there is nothing to flip, yet the badge must still move to the new level.
      self->AvatarLevel->SetValue(self->_currentLevel + 1);
      return;
    }
    self->_levelTextTween = Platform::Tweens::ScaleX(text->Transform(), 0.0f, LevelTextFlipDuration)
                                .OnComplete([self, text] {
                                  // The number is swapped while the text has no width, so the
                                  // change is not seen. From level 4, popup and badge both turn to
                                  // 5 here, and then the text widens again.
                                  if (!self) return;
                                  if (text) text->SetText(GetSpriteText(self->_currentLevel + 1));
                                  self->AvatarLevel->SetValue(self->_currentLevel + 1);
                                  if (text)
                                    self->_levelTextTween = Platform::Tweens::ScaleX(
                                        text->Transform(), 1.0f, LevelTextFlipDuration);
                                });
  });
}

std::string RockbandView::GetSpriteText(std::int32_t number) {
  std::string digits = std::to_string(number);
  std::string text;
  for (const char digit : digits) {
    // Only a minus sign can be skipped here; 12 becomes "<sprite index=1><sprite index=2>".
    if (digit < '0' || digit > '9') continue;
    text += "<sprite index=";
    text += digit;
    text += ">";
  }
  return text;
}

void RockbandView::ShowLevelText(std::int32_t index) {
  if (!_levelTextAnimation) return;
  _levelTextAnimation->GameObject()->SetActive(true);
  if (Platform::AnimationState* animation = _levelTextAnimation->AnimationState()) {
    try {
      // The index counts from 0 and the animation names from 1, so index 0 plays "1".
      animation->SetAnimation(0, std::to_string(index + 1), false);
    } catch (const Base::Exception& error) {
      Quarn::LogUtil::LogError(std::string("Level text: ") + error.what());
    }
  }
  const Platform::Ref<RockbandView> self(this);
  // Without this, a second text shown 2 s after the first would, at a duration of 3 s, be hidden
  // by the first timer after only 1 s.
  _levelTextHideTween.Kill();
  _levelTextHideTween = Platform::Tweens::DelayedCall(_levelTextDuration, [self] {
    if (self && self->_levelTextAnimation)
      self->_levelTextAnimation->GameObject()->SetActive(false);
  });
}

void RockbandView::OnBackButtonClicked() {
  const auto controller = GameController();
  if (!controller) return;
  // Read before the map command, so that the event carries the level being left.
  if (const auto& level = controller->CurrentLevel())
    Brisola::Core::Analytic::FunvaleAnalyticTracker::TrackRockbandLevelQuit(level->AnalyticID());
  controller->CommandEnterMap(std::nullopt);
}

void RockbandView::OnPauseButtonClicked() {
  const auto controller = GameController();
  if (!controller) return;
  controller->CommandPauseGame();
  // The block follows the controller's state after the command, so the two agree whatever the
  // command decided.
  if (_backgroundBlock) _backgroundBlock->SetActive(controller->IsPaused());
}

void RockbandView::OnContinueButtonClicked() { _continueButtonClicked.Raise(*this); }

}  // namespace Velmoor::App::Rockband

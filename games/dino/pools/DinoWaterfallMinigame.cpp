/*
 * Plays an addition game: a question such as 3 + 4 = ? stands on a panel while numbered bubbles
 * rise, and the child taps the one with the answer. Init must come before Show, as it records the
 * camera and close button settings that Show restores. Show plays the intro and leads to
 * StartGame; Update then spawns and moves bubbles while _isSpawningBubbles is set. A right tap
 * stops that, flies the bubble to the question mark and starts the spoken solution, after which
 * GoOn asks again or ends the run. The flight, the narration and the pauses share
 * _completeSequence, so starting one cancels whatever was pending there.
 */
#include "games/dino/pools/DinoWaterfallMinigame.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "framework/core/logging/LogUtil.h"
#include "framework/engine/Extensions.h"
#include "framework/engine/scene/Anchor2Camera.h"
#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "framework/engine/sound/AudioTask.h"
#include "games/dino/pools/DinoPoolWorld.h"
#include "games/dino/pools/IDinoPoolWorld.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/layout/LayoutGroup.h"
#include "platform/ui/text/RichTextUI.h"
#include "platform/ui/text/RichTextWorld.h"

namespace Velmoor::App::Dino {

namespace {

// Seconds, like the five values below it.
constexpr float kHideDinoDelay = 0.5f;
constexpr float kFlyToQuestion = 1.0f;
constexpr float kBubbleGrowth = 1.0f;
constexpr float kWrongBubbleLinger = 2.0f;
constexpr float kAfterSolution = 2.0f;
constexpr float kFinalDance = 6.0f;
// These two limits bound the random retries, so a crowded screen cannot hold up a frame without
// end.
constexpr int kMaxValueDraws = 101;
constexpr int kMaxPlacementAttempts = 100;

// The label object of a number or a bubble: the first rich-text label at or below it.
Platform::Ref<Platform::GameObject> WaterfallLabelObject(
    const Platform::Ref<Platform::GameObject>& go) {
  if (!go) return nullptr;
  if (auto world = go->GetComponentInChildren<Platform::RichTextWorld>(true))
    return world->GameObject();
  if (auto ui = go->GetComponentInChildren<Platform::RichTextUI>(true)) return ui->GameObject();
  return nullptr;
}

void WaterfallSetLabel(const Platform::Ref<Platform::GameObject>& go, const std::string& text) {
  if (!go) return;
  if (auto world = go->GetComponentInChildren<Platform::RichTextWorld>(true)) {
    world->SetText(text);
  } else if (auto ui = go->GetComponentInChildren<Platform::RichTextUI>(true)) {
    ui->SetText(text);
  }
}

void WaterfallDestroy(const Platform::Ref<Platform::GameObject>& go) {
  if (go) Platform::Object::Destroy(go);
}

void WaterfallFire(const Platform::Ref<Platform::Animator>& animator, const char* trigger) {
  if (animator) animator->SetTrigger(trigger);
}

}  // namespace

void DinoWaterfallMinigame::Init(const Platform::Ref<DinoGameController>& controller) {
  Init(std::make_shared<DinoPoolWorld>(controller));
}

// Leaves the camera and the root switched off until Show. The camera's size and position and the
// button's scale and offset are stored here so that every Show starts from the same picture,
// whatever changed them in between.
void DinoWaterfallMinigame::Init(std::shared_ptr<IDinoPoolWorld> world) {
  _world = std::move(world);
  if (_minigameCamera) {
    _cameraSize = _minigameCamera->OrthographicSize();
    _cameraPosition = _minigameCamera->Transform()->Position();
    _minigameCamera->GameObject()->SetActive(false);
  }
  if (_minigameRoot) _minigameRoot->SetActive(false);
  _closeSubscription.Dispose();
  if (_closeButton) {
    _closeButtonScale = _closeButton->Transform()->LocalScale();
    if (auto anchor = _closeButton->GetComponent<Lib::Cameras::Anchor2Camera>())
      _closeButtonOffset = anchor->Offset();
    _closeSubscription = _closeButton->PointerUp.Subscribe(
        [self = Platform::Ref(this)](Platform::PointerEventData&) {
          // The button just raises Closing; ending the run is left to whoever listens and calls
          // Close.
          if (self) self->Closing.Raise();
        });
  }
}

// Works on a copy of the given body, so the world's own dinosaur is neither moved nor put on
// another layer. On a first start the close button stays hidden until the child has tapped a
// bubble. The question waits for the intro voice to end, or appears at once when there is no voice
// to play.
void DinoWaterfallMinigame::Show(const Platform::Ref<Platform::GameObject>& dino, bool firstStart,
                                 Quarn::RangeInt difficulty, Base::Action<> callback) {
  if (_clearEffect) _clearEffect->SetActive(false);
  _callback = std::move(callback);
  _difficulty = difficulty;

  WaterfallDestroy(_dino);
  _dino = nullptr;
  if (dino) {
    const auto parent = _minigameRoot ? _minigameRoot->Transform() : Transform();
    _dino = Platform::Object::Instantiate(dino, parent, false);
    if (_dinoPosition) {
      _dino->Transform()->SetPosition(_dinoPosition->Position());
      _dino->Transform()->SetRotation(_dinoPosition->Rotation());
    }
    Lib::Extensions::Extensions::SetLayerRecursively(_dino, Platform::LayerMask::NameToLayer("UI"));
    WaterfallFire(_dino->GetComponentInChildren<Platform::Animator>(), "Dance");
  }

  if (_minigameCamera) {
    _minigameCamera->GameObject()->SetActive(true);
    _minigameCamera->Transform()->SetPosition(_cameraPosition);
    _minigameCamera->SetOrthographicSize(_cameraSize);
  }
  if (_minigameRoot) _minigameRoot->SetActive(true);
  if (_closeButton) {
    _closeButton->Transform()->SetLocalScale(_closeButtonScale);
    if (auto anchor = _closeButton->GetComponent<Lib::Cameras::Anchor2Camera>())
      anchor->SetOffset(_closeButtonOffset);
    _closeButton->GameObject()->SetActive(!firstStart);
  }

  _introEnd.Dispose();
  _introAudioInfo =
      _world ? _world->PlayVoice(DinoPoolVoice::WaterfallIntro) : Quarn::Sound::AudioInfo{};
  if (const auto& task = _introAudioInfo.Task()) {
    _introEnd =
        task->End().Subscribe([self = Platform::Ref(this)](Reo::ITask&, const Base::Any&, bool) {
          if (!self) return;
          // Dropped before going on, so that one intro cannot start the game twice.
          self->_introEnd.Dispose();
          self->OnIntroductionEnd();
        });
  } else {
    OnIntroductionEnd();
  }
}

// Does what belongs to the first question of a run; GoOn calls StartGame directly for later ones,
// so the help hand is not scheduled again. The dinosaur is hidden half a second after the curtains
// are told to close.
void DinoWaterfallMinigame::OnIntroductionEnd() {
  StartGame();
  _hideDinoTween.Kill();
  _hideDinoTween = Platform::Tweens::DelayedCall(kHideDinoDelay, [self = Platform::Ref(this)] {
    if (self && self->_dino) self->_dino->SetActive(false);
  });
  _helpHandTween.Kill();
  _helpHandTween = Platform::Tweens::DelayedCall(_helpHandDelay, [self = Platform::Ref(this)] {
    // The hand goes to the newest bubble, at the back of the list. An earlier tap on any listed
    // bubble has already cancelled this call.
    if (!self || !self->_isSpawningBubbles || self->_bubbles.empty()) return;
    self->_helpBubble = self->_bubbles.back().first;
    self->PutHelpHandOn(self->_helpBubble);
  });
}

void DinoWaterfallMinigame::StartGame() {
  // The range's top is inclusive; a top at the int32 limit stays there instead of wrapping.
  const std::int32_t upper = _difficulty.Max == std::numeric_limits<std::int32_t>::max()
                                 ? _difficulty.Max
                                 : _difficulty.Max + 1;
  CreateQuestion(_difficulty.Min, upper);
  if (_curtainsAnimator) {
    // A trigger stays set until a transition uses it up, so a leftover "Open" is cleared before
    // "Close" is fired.
    _curtainsAnimator->ResetTrigger("Open");
    _curtainsAnimator->SetTrigger("Close");
  }
  _isSpawningBubbles = true;
}

void DinoWaterfallMinigame::SetPanelLayoutEnabled(bool enabled) {
  if (!_panel) return;
  if (auto layout = _panel->GetComponent<Platform::LayoutGroup>()) layout->SetEnabled(enabled);
}

void DinoWaterfallMinigame::DestroyPanelChildren() {
  if (!_panel) return;
  const auto panel = _panel->Transform();
  for (int i = 0; i < panel->ChildCount(); ++i) WaterfallDestroy(panel->GetChild(i)->GameObject());
}

void DinoWaterfallMinigame::CreateQuestion(std::int32_t lower, std::int32_t upper) {
  // After a solved question this is the answer label, which hangs under the mini-game's root and
  // not in the panel, so clearing the panel would miss it.
  WaterfallDestroy(_question);
  _question = nullptr;
  DestroyPanelChildren();
  SetPanelLayoutEnabled(true);

  // The sum 10 with a share of 0.35 gives 3 + 7. Both parts are raised to at least 1, so the
  // answer is added up again from them instead of taken from the draw: a drawn sum of 1 becomes 1
  // + 1 with the answer 2.
  const std::int32_t sum = Platform::Random::Range(lower, upper);
  const float share = Platform::Random::Range(0.0f, 0.9f);
  _leftValue =
      std::max<std::int32_t>(1, static_cast<std::int32_t>(share * static_cast<float>(sum)));
  // In 64 bits: a configured sum near the int32 limits must not wrap.
  _rightValue = static_cast<std::int32_t>(
      std::max<std::int64_t>(1, static_cast<std::int64_t>(sum) - _leftValue));
  _correctAnswer = static_cast<std::int32_t>(
      std::min<std::int64_t>(std::numeric_limits<std::int32_t>::max(),
                             static_cast<std::int64_t>(_leftValue) + _rightValue));

  if (!_numberPrefab || !_panel) return;
  const auto panel = _panel->Transform();
  const std::string texts[] = {std::to_string(_leftValue), "+", std::to_string(_rightValue), "=",
                               "?"};
  for (const auto& text : texts) {
    auto number = Platform::Object::Instantiate(_numberPrefab, panel, false);
    number->SetActive(true);
    WaterfallSetLabel(number, text);
    // Ends up as the last label, the question mark, which is where the right bubble flies.
    _question = number;
  }
}

bool DinoWaterfallMinigame::AnyBubbleCarries(std::int32_t value) const {
  return std::any_of(_bubbles.begin(), _bubbles.end(),
                     [value](const auto& pair) { return pair.second == value; });
}

// The first bubble of a question carries the answer, and so does the next timed one whenever no
// listed bubble has it. Otherwise a value from 1 to 9 is drawn that no bubble shows yet; if all
// the draws hit taken values, the last one is used anyway.
std::int32_t DinoWaterfallMinigame::ValueForTimedBubble() const {
  if (!AnyBubbleCarries(_correctAnswer)) return _correctAnswer;
  std::int32_t value = 0;
  for (int draw = 0; draw < kMaxValueDraws; ++draw) {
    value = Platform::Random::Range(1, 10);
    if (!AnyBubbleCarries(value)) break;
  }
  return value;
}

Platform::Vector3 DinoWaterfallMinigame::SpawnPoint() const {
  const auto drawPoint = [this] {
    return Platform::Vector2(
        Platform::Random::Range(_bubbleSpawnRect.XMin(), _bubbleSpawnRect.XMax()),
        Platform::Random::Range(_bubbleSpawnRect.YMin(), _bubbleSpawnRect.YMax()));
  };
  Platform::Vector2 point = drawPoint();
  // The demanded gap shrinks faster with each failed try: 2.0, 1.9, 1.7, 1.4, 1.0, 0.5, then -0.1.
  // No distance is below zero, so the seventh check accepts its point however full the area is.
  float distance = 2.0f;
  for (int attempt = 1; attempt <= kMaxPlacementAttempts; ++attempt) {
    const bool crowded = std::any_of(_bubbles.begin(), _bubbles.end(), [&](const auto& pair) {
      if (!pair.first) return false;
      const auto p = pair.first->Transform()->LocalPosition();
      return Platform::Vector2::Distance(point, {p.x, p.y}) <= distance;
    });
    if (!crowded) break;
    distance -= static_cast<float>(attempt) / 10.0f;
    point = drawPoint();
  }
  return {point.x, point.y, 0.0f};
}

Platform::Ref<Platform::GameObject> DinoWaterfallMinigame::CreateBubble(std::int32_t value) {
  if (!_bubblePrefab) return nullptr;
  const auto parent = _minigameRoot ? _minigameRoot->Transform() : Transform();
  auto bubble = Platform::Object::Instantiate(_bubblePrefab, parent, false);
  bubble->SetActive(true);
  WaterfallSetLabel(bubble, std::to_string(value));
  // Read before the scale is set to zero, as it is the size the bubble grows back to.
  const float scale = bubble->Transform()->LocalScale().x;

  bubble->Transform()->SetLocalPosition(SpawnPoint());
  bubble->Transform()->SetLocalScale(Platform::Vector3::Zero());
  Platform::Tweens::Scale(bubble->Transform(), scale, kBubbleGrowth)
      .SetEase(Platform::Ease::OutBounce);

  if (auto tappable = bubble->GetComponentInChildren<Lib::Util::SimpleDraggableBehaviour>(true)) {
    // Handlers already on the bubble are removed, so a press reaches OnBubbleTapped alone.
    tappable->PointerDown.Clear();
    tappable->PointerDown.Subscribe(
        [self = Platform::Ref(this), bubble](Platform::PointerEventData&) {
          if (self) self->OnBubbleTapped(bubble);
        });
  }
  // The list holds the bubbles that can still be answered; a tap on one that is not in it is
  // ignored.
  _bubbles.emplace_back(bubble, value);
  return bubble;
}

// Removes the earlier hand first, so there is one at most. The hand is a child of the bubble and
// rises with it.
void DinoWaterfallMinigame::PutHelpHandOn(const Platform::Ref<Platform::GameObject>& bubble) {
  if (!_helpHandPrefab || !bubble) return;
  DestroyHelpHand();
  auto hand = Platform::Object::Instantiate(_helpHandPrefab, bubble->Transform(), false);
  _helpHand = hand->GameObject();
  _helpHand->SetActive(true);
}

void DinoWaterfallMinigame::DestroyHelpHand() {
  WaterfallDestroy(_helpHand);
  _helpHand = nullptr;
}

void DinoWaterfallMinigame::Update() {
  if (!_isSpawningBubbles) return;
  const float dt = Platform::Time::DeltaTime();

  // The size is tested first, so the spawn timer is not advanced while the screen holds _bubbleMax
  // bubbles.
  if (static_cast<std::int32_t>(_bubbles.size()) < _bubbleMax &&
      _bubbleSpawnTimer.CheckElapsed(dt)) {
    _bubbleSpawnTimer.Target = _bubbleSpawnDelta.Random();
    CreateBubble(ValueForTimedBubble());
  }

  for (const auto& [bubble, value] : _bubbles) {
    if (!bubble) continue;
    auto transform = bubble->Transform();
    auto position = transform->LocalPosition();
    position.y += _bubbleSpeed * dt;
    transform->SetLocalPosition(position);
  }

  RemoveRisenBubbles();
}

// Replaces bubbles above the die line, and entries whose object is gone, one for one. The
// replacement is checked in this same pass, so the spawn area has to lie at or below the die line
// for the loop to come to an end.
void DinoWaterfallMinigame::RemoveRisenBubbles() {
  for (std::size_t i = 0; i < _bubbles.size();) {
    const auto bubble = _bubbles[i].first;
    if (bubble && bubble->Transform()->LocalPosition().y <= _bubbleDieLine) {
      ++i;
      continue;
    }
    // Taken out before the search for the answer, so that a risen answer bubble no longer counts
    // and its replacement carries the answer again. Other replacements get a free draw from 1 to 9
    // that may repeat a value on screen.
    _bubbles.erase(_bubbles.begin() + static_cast<std::ptrdiff_t>(i));
    WaterfallDestroy(bubble);
    const std::int32_t value =
        AnyBubbleCarries(_correctAnswer) ? Platform::Random::Range(1, 10) : _correctAnswer;
    // The replacement is appended behind the bubbles still to be checked this frame.
    auto replacement = CreateBubble(value);
    if (bubble && bubble == _helpBubble) PutHelpHandOn(replacement);
  }
}

void DinoWaterfallMinigame::OnBubbleTapped(const Platform::Ref<Platform::GameObject>& bubble) {
  const auto found = std::find_if(_bubbles.begin(), _bubbles.end(),
                                  [&](const auto& pair) { return pair.first == bubble; });
  // A bubble already answered (a wrong one lingering, the right one flying) takes no more taps.
  if (found == _bubbles.end() || !bubble) return;
  // Copied because the erase below invalidates the iterator.
  const std::int32_t value = found->second;
  WaterfallFire(bubble->GetComponentInChildren<Platform::Animator>(), "Tap");
  // The tapped bubble leaves the list before the right-answer branch destroys everything in it,
  // and so survives to fly to the question.
  _bubbles.erase(found);

  if (value == _correctAnswer) {
    _isSpawningBubbles = false;
    for (const auto& [other, otherValue] : _bubbles) WaterfallDestroy(other);
    _bubbles.clear();
    const auto target =
        _question ? _question->Transform()->Position() : bubble->Transform()->Position();
    _completeSequence.Kill();
    _completeSequence = Platform::Tweens::Move(bubble->Transform(), target, kFlyToQuestion)
                            .SetEase(Platform::Ease::OutSine)
                            .OnComplete([self = Platform::Ref(this), bubble] {
                              if (!self) return;
                              // With the layout off, the remaining numbers keep their places when
                              // the question mark is destroyed.
                              self->SetPanelLayoutEnabled(false);
                              WaterfallDestroy(self->_question);
                              self->_question = nullptr;
                              if (bubble) {
                                auto label = WaterfallLabelObject(bubble);
                                if (label && label != bubble) {
                                  const auto parent = self->_minigameRoot
                                                          ? self->_minigameRoot->Transform()
                                                          : self->Transform();
                                  // Keeps its world position, so the answer stays where the
                                  // question mark was after its bubble is gone. It becomes
                                  // _question, and the next CreateQuestion or Close removes it.
                                  label->Transform()->SetParent(parent, true);
                                  self->_question = label;
                                }
                                WaterfallDestroy(bubble);
                              }
                              self->AnnounceCorrectAnswer();
                            });
  } else {
    if (auto label = WaterfallLabelObject(bubble); label && label != bubble)
      WaterfallDestroy(label);
    Platform::Object::Destroy(bubble, kWrongBubbleLinger);
  }

  // Also brings back the button that a first start had hidden, after a wrong tap as well as a
  // right one.
  if (_closeButton) _closeButton->GameObject()->SetActive(true);
  DestroyHelpHand();
  _helpHandTween.Kill();
}

void DinoWaterfallMinigame::AnnounceCorrectAnswer() { NarrationStepAt(0); }

// Speaks one part of the solved sum and, when its sound ends, calls itself for the next. The delay
// comes before the voice, so the five steps add 2.22 seconds to the length of the clips.
void DinoWaterfallMinigame::NarrationStepAt(int step) {
  struct Step {
    DinoPoolVoice voice;
    float delay;
  };
  static constexpr Step kSteps[] = {{DinoPoolVoice::Number, 0.72f},
                                    {DinoPoolVoice::Plus, 0.23f},
                                    {DinoPoolVoice::Number, 0.72f},
                                    {DinoPoolVoice::Equals, 0.23f},
                                    {DinoPoolVoice::Number, 0.32f}};
  constexpr int kStepCount = static_cast<int>(std::size(kSteps));
  if (step < 0 || step >= kStepCount) return;

  _completeSequence.Kill();
  _completeSequence =
      Platform::Tweens::DelayedCall(kSteps[step].delay, [self = Platform::Ref(this), step] {
        if (!self) return;
        // Indexed by step and passed as the value less one: 3 + 4 = 7 gives 2, 0, 3, 0, 6. The
        // zeros belong to the plus and equals steps, whose voices take no number.
        const std::int32_t numbers[] = {self->_leftValue - 1, 0, self->_rightValue - 1, 0,
                                        self->_correctAnswer - 1};
        const auto stepEnd = [self, step] {
          if (!self) return;
          if (step == kStepCount - 1) {
            ++self->_solvesCount;
            WaterfallFire(self->_questionAnimator, "hide");
            self->_completeSequence.Kill();
            self->_completeSequence = Platform::Tweens::DelayedCall(kAfterSolution, [self] {
              if (self) self->GoOn();
            });
          } else {
            self->NarrationStepAt(step + 1);
          }
        };
        const auto info = self->_world ? self->_world->PlayVoice(kSteps[step].voice, numbers[step])
                                       : Quarn::Sound::AudioInfo{};
        self->_solutionEnd.Dispose();
        self->_playSolutionAudioTask = info.Task();
        // With no sound there is no end event to wait for, so the step finishes at once and the
        // narration cannot stall.
        if (!self->_playSolutionAudioTask) {
          stepEnd();
          return;
        }
        self->_solutionEnd = self->_playSolutionAudioTask->End().Subscribe(
            [self, stepEnd](Reo::ITask&, const Base::Any&, bool) {
              if (!self) return;
              self->_solutionEnd.Dispose();
              self->_playSolutionAudioTask = nullptr;
              stepEnd();
            });
      });
}

// Runs after each solved question. Below kSolvesPerRun it asks the next one; otherwise the
// curtains open on the dancing dinosaur, and the run closes itself 6 seconds later.
void DinoWaterfallMinigame::GoOn() {
  if (_solvesCount < kSolvesPerRun) {
    StopAllCoroutines();
    StartGame();
    return;
  }
  if (_clearEffect) _clearEffect->SetActive(true);
  if (_curtainsAnimator) {
    _curtainsAnimator->ResetTrigger("Close");
    _curtainsAnimator->SetTrigger("Open");
  }
  if (_dino) {
    _dino->SetActive(true);
    WaterfallFire(_dino->GetComponentInChildren<Platform::Animator>(), "Dance");
  }
  _completeSequence.Kill();
  _completeSequence = Platform::Tweens::DelayedCall(kFinalDance, [self = Platform::Ref(this)] {
    if (!self) return;
    if (self->_clearEffect) self->_clearEffect->SetActive(false);
    if (self->_world) self->_world->FadeAndShowDinoGame();
    self->StopAllCoroutines();
    self->Close();
  });
}

void DinoWaterfallMinigame::DestroyBubbles() {
  for (const auto& [bubble, value] : _bubbles) WaterfallDestroy(bubble);
  _bubbles.clear();
}

// Can be called at any stage, and again on a closed game. The end subscriptions go before the
// sounds are stopped, so that stopping one cannot start the next narration step or the first
// question.
void DinoWaterfallMinigame::Close() {
  _solutionEnd.Dispose();
  if (_playSolutionAudioTask) {
    _playSolutionAudioTask->StopPlayAndClearEndEvent();
    _playSolutionAudioTask = nullptr;
  }
  _introEnd.Dispose();
  if (const auto task = _introAudioInfo.Task(); task && task->State() == Reo::TaskState::Active) {
    Quarn::LogUtil::Log(*this, "Clear task!");
    task->StopPlayAndClearEndEvent();
  }
  _introAudioInfo = {};
  // The run's owner hears of its end once, however many times it is closed.
  if (auto callback = std::exchange(_callback, nullptr)) callback();

  WaterfallDestroy(_dino);
  _dino = nullptr;
  // The next Show begins a full run, even when this one was left after some solved questions.
  _solvesCount = 0;
  _completeSequence.Kill();
  _hideDinoTween.Kill();
  _helpHandTween.Kill();
  _isSpawningBubbles = false;
  DestroyHelpHand();
  _helpBubble = nullptr;
  DestroyBubbles();
  WaterfallDestroy(_question);
  _question = nullptr;
  if (_minigameCamera) _minigameCamera->GameObject()->SetActive(false);
  if (_minigameRoot) _minigameRoot->SetActive(false);
  DestroyPanelChildren();
}

// Cuts the subscriptions and delayed calls without telling the owner: unlike Close, it does not
// run the callback.
void DinoWaterfallMinigame::OnDestroy() {
  _closeSubscription.Dispose();
  _introEnd.Dispose();
  _solutionEnd.Dispose();
  _completeSequence.Kill();
  _hideDinoTween.Kill();
  _helpHandTween.Kill();
}

}  // namespace Velmoor::App::Dino

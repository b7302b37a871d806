/*
 * Maps each labelled zone of a picture to its number, records which number each fill put into a
 * zone, and judges the child by comparing the two maps. Start builds the painter and, through it,
 * the map of labels. After that a pot choice sets the painter's pencil, and the painter's EndDraw
 * brings back the filled zones, which are stored under the selected pot's number. Two flags,
 * raised by a fill and by a pot choice, are what the tutorial routines wait on.
 */
#include "classroom/activities/placement/MathPreassesmentColoringActivity.h"

#include <optional>
#include <string>
#include <utility>

#include "base/Format.h"
#include "classroom/activities/placement/PaintNumber.h"
#include "classroom/numbers/MixedNumber.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "framework/engine/sound/Sound.h"
#include "framework/engine/sound/SoundUtil.h"
#include "framework/widgets/painting/FillPainter.h"
#include "platform/animation/Animator.h"
#include "platform/assets/Sprite.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"

namespace Velmoor::App::Classroom {

using Platform::Ref;
using Platform::Routine;
using Platform::Vector3;
using Quarn::LogUtil;
using Velmoor::Wordvale::Drawing::DrawingPencil;
using Velmoor::Wordvale::Drawing::FillPainter;

namespace {

constexpr float kColoringSparkleSpeed = 1.5f;

void ColoringPlay(const Ref<Quarn::Sound::Sound>& sound) {
  if (sound) Quarn::Sound::SoundUtil::PlayInstance(sound, std::nullopt, 0.0f, std::nullopt, 1.0f);
}

}  // namespace

MathPreassesmentColoringActivity::MathPreassesmentColoringActivity() = default;
MathPreassesmentColoringActivity::~MathPreassesmentColoringActivity() = default;

int MathPreassesmentColoringActivity::SparkleStride(std::size_t pointCount, int maxParticles) {
  // Without a positive maximum every point sparkles (the stride would divide by zero).
  if (maxParticles <= 0) return 1;
  // The added 1 takes the step past pointCount / maxParticles, so one call never emits more than
  // the maximum: 1000 points with 300 particles give 3 + 1 = 4 and 250 sparkles, while 100 points
  // with 300 give 0 + 1 = 1 and every point sparkles.
  return static_cast<int>(pointCount / static_cast<std::size_t>(maxParticles)) + 1;
}

// ---- start -----------------------------------------------------------------------------------

void MathPreassesmentColoringActivity::Start() {
  MathNumberActivity::Start();
  const Ref<MathPreassesmentColoringActivity> self(this);
  for (const Ref<PaintNumber>& paint : _paints) {
    if (!paint) continue;
    _subscriptions.push_back(paint->OnButtonClick.Subscribe([self](SelectableTextNumber& tile) {
      if (self) self->SelectPaintHandler(tile);
    }));
  }
  const Ref<Platform::Sprite> sprite = _borders ? _borders->Sprite() : Ref<Platform::Sprite>{};
  if (!sprite || !_drawingZone) {
    LogUtil::LogError(*this, "The picture's outline or its touch area is missing: nothing can be "
                             "coloured.");
  } else {
    // Made before the first pot is selected below, since SelectPaintHandler sets the pencil only
    // when there is a painter.
    _painter = std::make_shared<FillPainter>(_borders, _drawingZone, sprite->Texture(),
                                             _backgroundZones, Camera());
    _subscriptions.push_back(_painter->EndDraw().Subscribe(
        [self](const std::vector<int>& zones, const std::vector<Vector3>& points) {
          if (self) self->HandleEndDraw(zones, points);
        }));
  }
  if (!_paints.empty() && _paints.front()) {
    SelectPaintHandler(*_paints.front());
  } else {
    LogUtil::LogError(*this, "The picture has no paint pots.");
  }
  // Zones can be looked up only through the painter; without it the map of labels stays empty and
  // IsCompleted keeps returning false.
  if (!_painter) return;
  for (const Ref<MixedNumber>& label : _numbers) {
    if (!label) continue;
    // A label belongs to the zone its position falls in; a negative id means none, and such a
    // label is left out of the judging.
    const int zone = _painter->GetZone(label->Transform()->Position());
    if (zone < 0) {
      LogUtil::LogError(*this, Base::Format("The label {0} lies in no zone of the picture.",
                                            label->CurrentNumber()));
      continue;
    }
    // The later label wins the zone, so the earlier number is no longer asked for there.
    if (_numberZones.contains(zone)) {
      LogUtil::LogError(*this, Base::Format("The labels {0} and {1} lie in one zone ({2}).",
                                            _numberZones[zone], label->CurrentNumber(), zone));
    }
    _numberZones[zone] = label->CurrentNumber();
  }
}

void MathPreassesmentColoringActivity::OnDestroy() {
  _subscriptions.clear();
  if (_painter) _painter->Dispose();
  _painter.reset();
  MathNumberActivity::OnDestroy();
}

// ---- pots and fills --------------------------------------------------------------------------

void MathPreassesmentColoringActivity::SelectPaintHandler(SelectableTextNumber& tile) {
  auto* paint = dynamic_cast<PaintNumber*>(&tile);
  if (paint == nullptr) return;
  _isColorChanged = true;
  // Deselects before selecting, so picking the pot that is already chosen leaves it selected.
  if (_selectedPaint) _selectedPaint->Select(false);
  if (_painter) {
    DrawingPencil pencil;
    pencil.Color = paint->Color();
    _painter->SetPencil(pencil);
  }
  _selectedPaint = Ref<PaintNumber>(paint);
  _selectedPaint->Select(true);
}

void MathPreassesmentColoringActivity::HandleEndDraw(const std::vector<int>& zones,
                                                     const std::vector<Vector3>& points) {
  _isColored = true;
  // With no pot selected the zone is stored under -1 and still counts as filled. Filling a zone
  // again overwrites its number, so only the last paint is judged.
  const std::int32_t number = _selectedPaint ? _selectedPaint->Number() : -1;
  for (const int zone : zones) _coloringZones[zone] = number;
  EmitSparkles(points);
  if (!_drawingTapSounds.empty()) {
    const int pick = Platform::Random::Range(0, static_cast<int>(_drawingTapSounds.size()));
    ColoringPlay(_drawingTapSounds[static_cast<std::size_t>(pick)]);
  }
}

void MathPreassesmentColoringActivity::EmitSparkles(const std::vector<Vector3>& points) {
  if (!_disappearParticleSystem || points.empty()) return;
  const auto& main = _disappearParticleSystem->Main();
  const auto stride = static_cast<std::size_t>(SparkleStride(points.size(), main.maxParticles));
  for (std::size_t i = 0; i < points.size(); i += stride) {
    Platform::ParticleSystemEmitParams params;
    params.position = points[i];
    const float time = Platform::Random::Value();
    const float lerp = Platform::Random::Value();
    params.startColor = Platform::Color32(main.startColor.Evaluate(time, lerp));
    const float vx = Platform::Random::Range(-kColoringSparkleSpeed, kColoringSparkleSpeed);
    const float vy = Platform::Random::Range(-kColoringSparkleSpeed, kColoringSparkleSpeed);
    params.velocity = Vector3{vx, vy, 0.0f};
    _disappearParticleSystem->Emit(params, 1);
    ++_sparklesEmitted;
  }
}

// ---- reset -----------------------------------------------------------------------------------

void MathPreassesmentColoringActivity::ResetStateInternal() {
  MathNumberActivity::ResetStateInternal();
  if (Result().Details) Result().Details->clear();
  _coloringZones.clear();
  if (_painter) _painter->Clear();
  SetColoringTrigger("Idle");
  if (_wall) _wall->SetActive(true);
}

void MathPreassesmentColoringActivity::SetColoringTrigger(const char* trigger) {
  if (!_coloring) {
    LogUtil::LogError(*this, "The picture's animator is missing for its \"" + std::string(trigger) +
                                 "\".");
    return;
  }
  _coloring->SetTrigger(trigger);
}

// ---- judging ---------------------------------------------------------------------------------

bool MathPreassesmentColoringActivity::IsCompleted() {
  // Equal sizes plus a match for every labelled zone mean that the two sets of zones are the same.
  // With zones 1 and 2 labelled, filling 1, 2 and 6 gives size 3 against 2 and fails at once. A
  // picture without labels is never complete.
  if (_coloringZones.empty() || _coloringZones.size() != _numberZones.size()) return false;
  for (const auto& [zone, number] : _numberZones) {
    const auto filled = _coloringZones.find(zone);
    if (filled == _coloringZones.end() || filled->second != number) return false;
  }
  return true;
}

void MathPreassesmentColoringActivity::UpdateResult(Base::Action<> onComplete) {
  auto& details = Result().Details;
  if (details) {
    details->clear();
  } else {
    details.emplace();
  }
  // A number may label several zones, and false must win whatever their order: try_emplace leaves
  // an earlier false alone, while the assignment replaces an earlier true. Two zones labelled 3
  // with only one filled right give false for 3. Unlabelled zones get no entry here, although
  // IsCompleted counts them.
  for (const auto& [zone, number] : _numberZones) {
    const std::string key = std::to_string(number);
    const auto filled = _coloringZones.find(zone);
    if (filled != _coloringZones.end() && filled->second == number) {
      details->try_emplace(key, Base::Any::From(true));
    } else {
      (*details)[key] = Base::Any::From(false);
    }
  }
  MathNumberActivity::UpdateResult(std::move(onComplete));
}

void MathPreassesmentColoringActivity::PlayGoodbyePhrase(Base::Action<> onEnd) {
  if (onEnd) onEnd();
}

// Waits first for the animator to enter the state, then for it to leave; each wait has its own
// MaxStateWait limit, so the two together can take up to twice that.
Routine MathPreassesmentColoringActivity::WaitPictureState(const char* state) {
  Routine reach = WaitUntilAnimatorState(_coloring, state, MaxStateWait, "picture");
  co_await std::move(reach);
  Routine play = WaitWhileAnimatorState(_coloring, state, true, MaxStateWait, "picture");
  co_await std::move(play);
}

Routine MathPreassesmentColoringActivity::AfterCompletedCoroutine(Ref<Platform::Animator> animator,
                                                                  Base::Action<> onComplete) {
  ColoringPlay(_monkeyAliveSound);
  if (_wall) _wall->SetActive(false);
  SetColoringTrigger("Right");
  Routine picture = WaitPictureState("Action");
  co_await std::move(picture);
  // onComplete is handed on only here, so it cannot run before the wait for the picture's
  // animation is over.
  Routine mascot = MathNumberActivity::AfterCompletedCoroutine(animator, std::move(onComplete));
  co_await std::move(mascot);
}

Routine MathPreassesmentColoringActivity::AfterFailedCoroutineWithReset(
    Ref<Platform::Animator> animator, Base::Action<> onComplete) {
  SetColoringTrigger("Wrong");
  Routine picture = WaitPictureState("Wrong");
  co_await std::move(picture);
  Routine mascot =
      MathNumberActivity::AfterFailedCoroutineWithReset(animator, std::move(onComplete));
  co_await std::move(mascot);
}

// ---- hints -----------------------------------------------------------------------------------

bool MathPreassesmentColoringActivity::ReadColored() {
  // Reading clears the flag, so one fill is reported once.
  const bool colored = _isColored;
  _isColored = false;
  return colored;
}

bool MathPreassesmentColoringActivity::ReadColorChanged() {
  const bool changed = _isColorChanged;
  _isColorChanged = false;
  return changed;
}

Routine MathPreassesmentColoringActivity::WaitColoringRoutine() {
  while (true) {
    // The wait stands at the top of the loop so that the continue below passes through it too;
    // otherwise a pot with no matching label would spin without yielding.
    co_await Platform::WaitSeconds{_delay};
    Ref<MixedNumber> label;
    for (const Ref<MixedNumber>& candidate : _numbers) {
      if (candidate && _selectedPaint && candidate->CurrentNumber() == _selectedPaint->Number()) {
        label = candidate;
        break;
      }
    }
    if (!label) continue;
    ShowHelpHand(label->Transform()->Position());
    // Cleared so that a pot chosen before the hand appeared, such as the one selected at Start,
    // does not end this hint at once.
    _isColorChanged = false;
    _stopTime = Platform::Time::Time() + _showingTime;
    co_await Platform::WaitUntil{
        [this] { return Platform::Time::Time() >= _stopTime || _isColorChanged; }};
    StopHelpHand();
  }
}

Routine MathPreassesmentColoringActivity::TutorialCoroutine() {
  // The hints run in a coroutine of their own while this one waits for the first fill, so whoever
  // stops this routine early must stop them too, as StopTutorialCoroutine does.
  _waitColoringCoroutine = StartCoroutine(WaitColoringRoutine());
  co_await Platform::WaitUntil{[this] { return _isColored; }};
  StopCoroutine(_waitColoringCoroutine);
  _waitColoringCoroutine = {};
  // The loop may have been stopped while its hand was shown, before it reached its own
  // StopHelpHand.
  StopHelpHand();
  Routine next =
      TutorialNextHandCoroutine([this] { return ReadColored() || ReadColorChanged(); });
  co_await std::move(next);
}

bool MathPreassesmentColoringActivity::StopTutorialCoroutine() {
  const bool running = MathNumberActivity::StopTutorialCoroutine();
  if (running && _waitColoringCoroutine) {
    StopCoroutine(_waitColoringCoroutine);
    _waitColoringCoroutine = {};
  }
  return running;
}

}  // namespace Velmoor::App::Classroom

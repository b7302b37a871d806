/*
 * Copies the flight curve's anchor points into world space when the controller is built, then at
 * each tap picks a target among them and hands the segment to a tween. _points, _currentPoint and
 * _flying carry the state from tap to tap: the current point becomes the target as soon as a
 * flight starts, and _flying tells whether the visual is still on its way there.
 */
#include "games/river_boat/rewards/DragonflyReward.h"

#include <cmath>

#include "base/Format.h"
#include "framework/collections/ArrayExtRandom.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/engine/Extensions.h"
#include "framework/engine/scene/Bezier.h"
#include "games/common/tweens/AppTweens.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Transform.h"

namespace Velmoor::App::Bamboo {

namespace {

void Missing(const Platform::Ref<Platform::GameObject>& object, std::string_view kind,
             std::string_view what) {
  Quarn::LogUtil::LogError(Base::Format("{0}: {1} in {2}", kind, what,
                                        Lib::Extensions::Extensions::GetFullName(object)));
}

// The segment's length, approximated by 10 straight steps.
float SegmentLength(const Platform::BezierControlPoint& from, const Platform::BezierControlPoint& to) {
  constexpr int kSteps = 10;
  float length = 0.0f;
  Platform::Vector3 previous = from.position;
  // Starts at 1, as previous already holds the point at 0. The cast keeps the division in float: i
  // = 3 gives 0.3, where integers would give 0.
  for (int i = 1; i <= kSteps; ++i) {
    Platform::Vector3 point;
    ::Bezier::GetPointAt(point, from.position, from.handle2, to.position, to.handle1,
                         static_cast<float>(i) / kSteps);
    length += Platform::Vector3::Distance(previous, point);
    previous = point;
  }
  return length;
}

}  // namespace

void DragonflyRewardInformer::OnCreated() {
  if (!_animator) _animator = GetComponentInChildren<Platform::Animator>(true);
  if (!_flightCurve) _flightCurve = GetComponent<Platform::BezierCurve>();
  if (!_animator) Missing(GameObject(), "MissingComponentException", "Animator");
  if (!_flightCurve) Missing(GameObject(), "MissingComponentException", "BezierCurve");
  // The visual has no fallback lookup: it must be set on the view, and without it OnClick returns
  // at once.
  if (!_visual) Missing(GameObject(), "MissingReferenceException", "_visual");
}

DragonflyRewardController::DragonflyRewardController(Platform::Ref<DragonflyRewardInformer> view)
    : RewardControllerBase(std::move(view)) {
  if (!_view) return;
  if (const auto curve = _view->FlightCurve()) {
    const Platform::Ref<Platform::Transform> space = curve->Transform();
    for (Platform::BezierControlPoint point : curve->Points()) {
      // Works on a copy, so the curve keeps its own points. A position takes the whole transform;
      // the handles are offsets from their point, so they go through TransformVector, which leaves
      // out the translation.
      point.position = space->TransformPoint(point.position);
      point.handle1 = space->TransformVector(point.handle1);
      point.handle2 = space->TransformVector(point.handle2);
      _points.push_back(point);
    }
  }
  const auto& sounds = _view->ActionSounds();
  if (!sounds.empty() && sounds[0]) sounds[0]->Play();
  _subscriptions.push_back(
      _view->Click().Subscribe([this](Platform::PointerEventData&) { OnClick(); }));
}

// The flight's completion callback captures this, so the tween must not outlive the controller.
DragonflyRewardController::~DragonflyRewardController() { _flight.Kill(); }

void DragonflyRewardController::Start(const RewardControllerStartArgs& args) {
  StartArgs = args;
  OnPlay();
}

void DragonflyRewardController::OnClick() {
  if (!_view || !_view->Visual()) return;
  const auto& sounds = _view->ActionSounds();
  if (sounds.size() >= 2 && sounds[1]) sounds[1]->Play();
  _flight.Kill();
  std::vector<int> candidates;
  // With 4 points and _currentPoint 2 the candidates are 0, 1 and 3. Before the first flight
  // _currentPoint is -1 and excludes nothing.
  for (int i = 0; i < static_cast<int>(_points.size()); ++i)
    if (i != _currentPoint) candidates.push_back(i);
  if (candidates.empty()) {
    _flying = false;
    return;
  }
  const int target = Quarn::Collections::ArrayExt::Random(candidates);
  const Platform::Ref<Platform::Transform> visual = _view->Visual();
  // The visual stands on no anchor here, so its position is added as a point and becomes the
  // start: with 4 points it gets index 4. The target was chosen before this, so the new point
  // cannot be the target of this flight, but it stays in the list for later taps.
  if (_currentPoint < 0 || _flying) {
    _points.push_back({visual->Position(), {}, {}});
    _currentPoint = static_cast<int>(_points.size()) - 1;
  }
  const Platform::BezierControlPoint from = _points[static_cast<std::size_t>(_currentPoint)];
  const Platform::BezierControlPoint to = _points[static_cast<std::size_t>(target)];
  Platform::Vector3 scale = visual->LocalScale();
  // Taking the absolute value first makes the result independent of the last flip: a flight from x
  // 3 to x 1 gives a positive scale, one from 1 to 3 or straight up a negative one.
  scale.x = from.position.x > to.position.x ? std::abs(scale.x) : -std::abs(scale.x);
  visual->SetLocalScale(scale);
  // A segment 6 long at speed 2 takes 3 s; a speed of zero or less gives 0 instead of a division
  // by zero.
  const float duration = _view->Speed() > 0.0f ? SegmentLength(from, to) / _view->Speed() : 0.0f;
  _currentPoint = target;
  _flying = true;
  _flight = Common::AppTweens::DragonflyFlight(visual, from, to, duration, _view->SpeedEaseing())
                .OnComplete([this] { _flying = false; });
}

}  // namespace Velmoor::App::Bamboo

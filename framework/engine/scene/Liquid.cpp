/*
 * Computes points and hands them to a LineRenderer. The spline is sampled on request or in each
 * Update. The stream takes its low point's height from the target at Start or when one is set, and
 * afterwards only the x of that point drifts, once per late frame.
 */
#include "framework/engine/scene/Liquid.h"

#include <algorithm>

#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/render/BezierCurve.h"
#include "platform/render/LineRenderer.h"

using Platform::Vector3;

void GenerateLineFromSpline::Generate() {
  if (!_lineRenderer) _lineRenderer = GetComponent<Platform::LineRenderer>();
  if (!_bezier) _bezier = GetComponent<Platform::BezierCurve>();
  if (!_lineRenderer || !_bezier || _segments < 1) return;
  _bezier->SetDirty();
  _bezier->Length();
  // Four segments sample at 0, 0.25, 0.5 and 0.75. The check above keeps the divisor at 1 or more.
  std::vector<Vector3> points(static_cast<std::size_t>(_segments));
  for (int i = 0; i < _segments; ++i) {
    points[static_cast<std::size_t>(i)] =
        _bezier->GetPointAt(static_cast<float>(i) / static_cast<float>(_segments));
  }
  _lineRenderer->SetPositionCount(_segments);
  _lineRenderer->SetPositions(points);
}

void Liquid::SetTargetTransform(Platform::Ref<Platform::Transform> target) {
  _targetTransform = std::move(target);
  UpdateEndTransformPosition();
}

void Liquid::Start() { UpdateEndTransformPosition(); }

void Liquid::UpdateEndTransformPosition() {
  // A null target leaves the low point where it was. The target's y is read only here, so its
  // later movement is not followed until it is set again.
  if (!_targetTransform) return;
  const Vector3 target = _targetTransform->Position();
  _currentPosition = {Transform()->Position().x, target.y, 0.0f};
  if (_endFlowTransform) _endFlowTransform->SetPosition(target);
}

void Liquid::LateUpdate() {
  if (!_lineRenderer) return;
  const Vector3 own = Transform()->Position();
  // With a _lerpTime of 5 and a frame of 0.02 s, a tenth of the gap closes. The clamp keeps a long
  // frame from overshooting.
  const float t = std::clamp(_lerpTime * Platform::Time::DeltaTime(), 0.0f, 1.0f);
  _currentPosition.x += (own.x - _currentPosition.x) * t;
  _currentPosition.z = 0.0f;
  // The low point and the object's own position each need a point.
  const int count = std::max(_positionCount, 2);
  if (_lineRenderer->PositionCount() != count) _lineRenderer->SetPositionCount(count);
  _points.resize(static_cast<std::size_t>(count));
  _points.front() = _currentPosition;
  for (int i = 1; i < count - 1; ++i) {
    _points[static_cast<std::size_t>(i)] =
        _currentPosition +
        (own - _currentPosition) * (static_cast<float>(i) / static_cast<float>(count));
  }
  _points.back() = own;
  _lineRenderer->SetPositions(_points);
  if (_endFlowTransform) _endFlowTransform->SetPosition(_currentPosition);
}

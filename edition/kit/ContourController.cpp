/*
 * Samples each line's curve once, in the constructor, and turns it into checkpoints and visible
 * dots. BuildContour walks a curve and hands positions to LayDot, which refuses a spot already
 * taken by a dot of this or an earlier line, so the order of the lines decides which dots appear.
 * Checkpoints are kept even where the dot was refused.
 */
#include "edition/kit/ContourController.h"

#include <string>
#include <utility>

#include "edition/kit/MarwenActivityHelper.h"
#include "framework/core/logging/LogUtil.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/ui/text/RichTextWorld.h"

namespace Velmoor::Marwen::Core::Activities::DrawObject {

using Quarn::LogUtil;

using Platform::GameObject;
using Platform::Ref;
using Platform::Vector3;

ContourController::ContourController(std::vector<LineDescription> lines, Ref<GameObject> dotPrefab,
                                     Ref<GameObject> startDotPrefab, bool showLabels)
    : _lines(std::move(lines)),
      _dotPrefab(std::move(dotPrefab)),
      _startDotPrefab(std::move(startDotPrefab)),
      _showLabels(showLabels) {
  for (std::size_t i = 0; i < _lines.size(); ++i) {
    LineDescription& line = _lines[i];
    // A line that yields no checkpoints still gets its empty entry, so an index into Contours is
    // also the index of the line. Labels count from 1.
    Contours.push_back(BuildContour(line, static_cast<int>(i) + 1, _showLabels && !line.HideLabel));
  }
}

ContourController::~ContourController() {
  if (!IsDisposed()) Dispose();
}

std::vector<Vector3> ContourController::BuildContour(LineDescription& line, int label,
                                                     bool showLabel) {
  std::vector<Vector3> checkpoints;
  if (!line.BezierCurve) {
    LogUtil::LogError("[ContourController] Line " + std::to_string(label) + " has no curve");
    return checkpoints;
  }
  // Bad authored values would loop without end or divide by zero: the defaults serve instead.
  float distance = line.Distance;
  // Written as a negation so that NaN is caught along with zero and negative values.
  if (!(distance > 0.0f)) {
    LogUtil::LogError("[ContourController] Line " + std::to_string(label) + " Distance " +
                      std::to_string(distance) + " is not above 0; using " +
                      std::to_string(LineDescription::DefaultDistance));
    distance = LineDescription::DefaultDistance;
  }
  std::int32_t n = line.SegmentCount;
  if (n < 0) {
    LogUtil::LogError("[ContourController] Line " + std::to_string(label) + " SegmentCount " +
                      std::to_string(n) + " is negative; using " +
                      std::to_string(LineDescription::DefaultSegmentCount));
    n = LineDescription::DefaultSegmentCount;
  }
  // The curve is sampled at n + 1 equal parameter steps after its start: n = 3 gives 0.25, 0.5,
  // 0.75 and 1, so the curve's end is always looked at.
  const float steps = static_cast<float>(n) + 1.0f;
  Vector3 prev = line.BezierCurve->GetPointAt(0.0f);
  float sum = 0.0f;
  {
    const Vector3 p = prev;
    Ref<GameObject> dot = LayDot(p, line.HideLabel ? _dotPrefab : _startDotPrefab, false);
    if (showLabel) {
      // No dot means the spot was taken or there is no prefab. The dot laid last is removed and
      // the numbered one forced in, so the number is not lost where two lines meet.
      if (!dot) {
        if (_lastDrawnPoint) _lastDrawnPoint->Dispose();
        dot = LayDot(p, _startDotPrefab, true);
      }
      if (dot) {
        if (const auto text = dot->GetComponentInChildren<Platform::RichTextWorld>(true)) {
          text->GameObject()->SetActive(true);
          text->SetText(MarwenActivityHelper::ConvertIntToSpriteSequence(label));
        }
      }
    }
    checkpoints.push_back(p);
  }
  for (std::int32_t j = 1; j <= n + 1; ++j) {
    const Vector3 p = line.BezierCurve->GetPointAt(static_cast<float>(j) / steps);
    const float e = (p - prev).Magnitude();
    sum += e;
    // The checkpoint is the sampled point itself, not the exact spot at Distance, and one sample
    // gives at most one checkpoint. The test of e keeps the division below from dividing by zero.
    if (sum >= distance && e > 0.0f) {
      LayDot(p, _dotPrefab, false);
      checkpoints.push_back(p);
      // The overshoot is carried by moving prev back to where Distance was reached, not through
      // sum. With distance 1, sum 1.2 and e 0.4, the factor is 1 - 0.2 / 0.4 = 0.5, so prev stops
      // halfway and the next step measures the missing 0.2 again.
      prev = prev + (p - prev) * (1.0f - (sum - distance) / e);
      sum = 0.0f;
    } else {
      prev = p;
    }
  }
  return checkpoints;
}

Ref<GameObject> ContourController::LayDot(const Vector3& position, const Ref<GameObject>& prefab,
                                          bool forced) {
  if (!forced) {
    for (const Vector3& laid : _positions)
      if ((laid - position).SqrMagnitude() < MergeSqr) return {};
    // Recorded before the prefab test, so a spot counts as taken even when nothing can be drawn
    // there. A forced dot is not recorded.
    _positions.push_back(position);
  }
  if (!prefab) return {};
  const Ref<GameObject> dot =
      Platform::Object::Instantiate(prefab, position, Platform::Quaternion::Identity());
  _lastDrawnPoint = AddDisposable(dot);
  dots_.push_back(dot);
  return dot;
}

}  // namespace Velmoor::Marwen::Core::Activities::DrawObject

/*
 * Turns pointer positions into strokes along a digit's contours and decides when enough of them
 * has been traced. Activation samples the curves into rows of points; Update then feeds the
 * pointer through TryDrawFromScreenPos to TryDraw, which hit-tests and validates it, then starts,
 * extends or ends a stroke. Drawing feeds back into validation: AddPoint covers contour points,
 * and Validate accepts a position only near covered points or a contour's first one. These steps
 * share the covered flags, _drawLines and _currentLine, a raw pointer to a stroke owned by
 * _drawLines that must be null once that stroke is removed. TryComplete closes each step.
 */
#include "classroom/activities/tracing/MathDrawingNumberLayerComponent.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/Format.h"
#include "classroom/activities/tracing/MathDrawingNumberActivity.h"
#include "classroom/activities/tracing/MathDrawingNumberLine.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/engine/sound/SoundUtil.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/Collider2D.h"
#include "platform/physics/2d/Physics2D.h"
#include "platform/physics/3d/Collider.h"
#include "platform/physics/3d/Physics.h"
#include "platform/physics/3d/RaycastHit.h"
#include "platform/render/BezierCurve.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/events/Input.h"

namespace Velmoor::App::Classroom {

using Platform::Ref;
using Platform::Vector2;

namespace {

// Vertices closer than this to the last fixed one only move the floating vertex.
constexpr float kMinVertexDistance = 0.02f;
// Samples along a jump of the finger, in world units.
constexpr float kSampleStep = 1.0f;

// Gives an empty Ref when there is no activity or no brush, so callers test the result before they
// play or stop it.
Ref<Platform::ParticleSystem> BrushParticles(const Ref<MathDrawingNumberActivity>& activity) {
  if (!activity || !activity->PaintBrush()) return {};
  return activity->PaintBrush()->GetComponentInChildren<Platform::ParticleSystem>(true);
}

}  // namespace

// Defined here rather than in the header because the unique_ptrs in _drawLines need the full
// MathDrawingNumberLine type, which the header only forward-declares.
MathDrawingNumberLayerComponent::MathDrawingNumberLayerComponent() = default;
MathDrawingNumberLayerComponent::~MathDrawingNumberLayerComponent() = default;

// ---- the lesson's calls ------------------------------------------------------------------------

void MathDrawingNumberLayerComponent::Initialize(const Ref<MathDrawingNumberActivity>& activity) {
  _camera = activity ? activity->Camera() : Ref<Platform::Camera>{};
  _isCompleted = false;
  DestroyLines();
  _activity = activity;
}

void MathDrawingNumberLayerComponent::ActivateDrawingMode(bool isCatchingInput) {
  if (_activity) _camera = _activity->Camera();
  IsCatchingInput = isCatchingInput;
  IsDrawingMode = true;
  // Points are built once and kept until Clear(), so covered flags survive switching drawing off
  // and on again.
  if (!_contourBuilt) BuildContourPoints();
  // _wasCompleted stays set after the first completion, so the start sound is not played for a
  // digit that has been completed before.
  if (!_isCompleted && !_wasCompleted && _startSound) {
    _startSoundInfo = Quarn::Sound::SoundUtil::PlayInstance(_startSound);
  }
}

void MathDrawingNumberLayerComponent::DeactivateDrawingMode() {
  IsCatchingInput = false;
  _startSoundInfo.Stop();
  // A finger still down when drawing stops (the answer judged, a hint) no longer reaches the
  // layer: its stroke ends here, or it would stay open with its brush and sound running.
  if (_currentLine != nullptr) FinishLine();
  IsDrawingLine = false;
  if (IsDrawingMode) {
    IsDrawingMode = false;
    // Lets the next activation report completion again. _wasCompleted is left set, which keeps the
    // sounds from repeating.
    _isCompleted = false;
  }
}

// Drops points, flags and strokes together; the next ActivateDrawingMode() samples the curves
// afresh.
void MathDrawingNumberLayerComponent::Clear() {
  _contourBuilt = false;
  _contourPoints2DWorld.clear();
  _contourPoints2DWorldPainted.clear();
  _contourPointsCount.clear();
  _contourPointsTotalCount = 0;
  DestroyLines();
}

void MathDrawingNumberLayerComponent::ResetIncompleteLines() {
  // A traced digit keeps its strokes.
  if (IsCompleted()) return;
  // Runs backwards so that erasing a stroke does not shift the ones still to be visited.
  for (auto i = static_cast<std::ptrdiff_t>(_drawLines.size()) - 1; i >= 0; --i) {
    MathDrawingNumberLine& line = *_drawLines[static_cast<std::size_t>(i)];
    const auto contour = static_cast<std::size_t>(line.Index());
    if (contour >= _contourPointsCount.size()) continue;
    // A stroke is kept at exactly the threshold: with 20 points and a coefficient of 0.75, 15
    // covered points keep it and 14 remove it.
    if (static_cast<float>(CoveredCount(contour)) >=
        CompleteCoef() * static_cast<float>(_contourPointsCount[contour])) {
      continue;
    }
    // The flags go with the stroke. If they stayed, Validate() would let a new stroke start beside
    // any point still flagged, not just at the contour's beginning.
    std::fill(_contourPoints2DWorldPainted[contour].begin(),
              _contourPoints2DWorldPainted[contour].end(), false);
    line.Destroy();
    // Must come before the erase, which frees the object that line refers to.
    if (_currentLine == &line) _currentLine = nullptr;
    _drawLines.erase(_drawLines.begin() + i);
  }
}

// Forgets the coverage but keeps the strokes, so their contours still count as taken in
// ContourHasLine().
void MathDrawingNumberLayerComponent::ResetCompletion() {
  _isCompleted = false;
  for (auto& flags : _contourPoints2DWorldPainted) std::fill(flags.begin(), flags.end(), false);
}

// Removes the strokes only; contour points and covered flags are left as they are.
void MathDrawingNumberLayerComponent::DestroyLines() {
  for (const auto& line : _drawLines) line->Destroy();
  _drawLines.clear();
  _currentLine = nullptr;
}

// ---- contour points ----------------------------------------------------------------------------

void MathDrawingNumberLayerComponent::BuildContourPoints() {
  // Set before the checks below, so a digit with missing curves logs its errors once and not on
  // every activation.
  _contourBuilt = true;
  _contourPoints2DWorld.assign(_lines.size(), {});
  _contourPoints2DWorldPainted.assign(_lines.size(), {});
  _contourPointsCount.assign(_lines.size(), 0);
  _contourPointsTotalCount = 0;
  if (_lines.empty()) {
    Quarn::LogUtil::LogError(*this, "The digit has no contour curves: nothing can be drawn.");
    return;
  }
  if (_lineSegmentation <= 0.0f) {
    Quarn::LogUtil::LogError(
        *this, Base::Format("The contour segmentation {0} is not above 0: one segment per contour.",
                            _lineSegmentation));
  }
  for (std::size_t c = 0; c < _lines.size(); ++c) {
    const Ref<Platform::BezierCurve>& curve = _lines[c];
    if (!curve) {
      Quarn::LogUtil::LogError(*this, Base::Format("The contour curve {0} is missing.", c));
      // The row stays empty instead of being left out, because a stroke's Index() is the curve's
      // position in _lines. An empty row accepts no point and adds nothing to the total.
      continue;
    }
    const float length = std::floor(curve->Length());
    // A short contour (or a bad segmentation) still gets its two ends.
    std::int32_t n = 1;
    if (_lineSegmentation > 0.0f) {
      // A length of 7.8 is floored to 7; with a segmentation of 0.5 that gives 14 segments and 15
      // points, at parameters 0/14 to 14/14.
      const float segments = std::floor(length / _lineSegmentation);
      // The cap keeps a tiny segmentation from overflowing the cast or asking for an enormous row.
      n = segments >= 1.0f ? static_cast<std::int32_t>(std::min(segments, 1.0e6f)) : 1;
    }
    auto& points = _contourPoints2DWorld[c];
    points.reserve(static_cast<std::size_t>(n) + 1);
    for (std::int32_t k = 0; k <= n; ++k) {
      const Platform::Vector3 p = curve->GetPointAt(static_cast<float>(k) / static_cast<float>(n));
      points.push_back({p.x, p.y});
    }
    _contourPoints2DWorldPainted[c].assign(points.size(), false);
    _contourPointsCount[c] = static_cast<std::int32_t>(points.size());
    _contourPointsTotalCount += _contourPointsCount[c];
  }
}

// ---- input -------------------------------------------------------------------------------------

void MathDrawingNumberLayerComponent::Update() {
  if (!CanDraw()) return;
  if (Platform::Input::GetMouseButton(0)) {
    IsDragging = true;
    // True only for the first step of a hold. TryDraw() needs it to open a stroke, so a finger
    // that slides onto a contour does not start one.
    const bool firstPress = !_wasPressed;
    _wasPressed = true;
    if (TryDrawFromScreenPos(false, firstPress, Platform::Input::MousePosition(), false) &&
        _activity) {
      _activity->OnDrawingLine();
    }
  } else {
    IsDragging = false;
    _wasPressed = false;
    // One closing step after the finger lifts: it ends the stroke and clears IsDrawingLine, which
    // TryComplete() waits for. Later frames without a press do nothing.
    if (IsDrawingLine) TryDrawFromScreenPos(true, false, Platform::Input::MousePosition(), false);
  }
}

bool MathDrawingNumberLayerComponent::TryDrawFromScreenPos(bool stopDrag, bool isFirstPress,
                                                           const Platform::Vector3& screenPoint,
                                                           bool forced) {
  if (!_camera) return false;
  const Platform::Vector3 world = _camera->ScreenToWorldPoint(screenPoint);
  return TryDraw(stopDrag, isFirstPress, {world.x, world.y}, forced);
}

Ref<Platform::GameObject> MathDrawingNumberLayerComponent::HitTest(const Vector2& point) const {
  // A 2D collider at the point wins; the 3D ray is tried only when there is none.
  if (const Ref<Platform::Collider2D> hit = Platform::Physics2D::OverlapPoint(point)) {
    return hit->GameObject();
  }
  if (!_camera) return {};
  Platform::RaycastHit hit;
  if (Platform::Physics::Raycast(_camera->ScreenPointToRay(Platform::Input::MousePosition()),
                                 hit) &&
      hit.Collider()) {
    return hit.Collider()->GameObject();
  }
  return {};
}

bool MathDrawingNumberLayerComponent::IsOnContour(const Ref<Platform::GameObject>& hit) const {
  // A layer is a bit number in the mask: layer 8 tests bit 256. The range check keeps the shift
  // within 32 bits.
  return hit && hit->Layer() >= 0 && hit->Layer() < 32 &&
         (_contourCollisionLayerMask.value & (1 << hit->Layer())) != 0;
}

bool MathDrawingNumberLayerComponent::TryDraw(bool stopDrag, bool isFirstPress,
                                              const Vector2& worldPoint, bool forced) {
  if (!_camera) return false;
  // Raised before anything is decided, so listeners also hear of steps that draw nothing.
  OnTryDraw.Raise(*this, stopDrag, isFirstPress, worldPoint, forced);
  const Ref<Platform::GameObject> hit = HitTest(worldPoint);
  const bool onContour = !stopDrag && IsOnContour(hit);
  bool drawn = false;
  if (onContour && forced) {
    IsDrawingLine = true;
    // A forced point only continues: a stroke needs a contour, found by a validated press.
    if (_currentLine != nullptr) {
      OnLineDrawingContinue(hit, worldPoint);
      drawn = true;
    }
  } else if (onContour && (isFirstPress || _currentLine != nullptr)) {
    // Hitting a contour's collider is not enough: the point must also be near the start or near
    // covered ground. A failed check ends the stroke in progress although the finger is still on
    // the collider.
    const std::int32_t contour = Validate(worldPoint);
    IsDrawingLine = true;
    if (_currentLine != nullptr) {
      if (contour >= 0) {
        OnLineDrawingContinue(hit, worldPoint);
        drawn = true;
      } else {
        EndLine(hit, worldPoint);
      }
    } else if (contour >= 0 && !IsMaxLinesCount()) {
      OnLineDrawingStart(hit, contour, isFirstPress, worldPoint);
      drawn = true;
    }
  } else if (onContour) {
    // The finger is on a contour without a stroke, for instance after its stroke was ended.
    // Nothing is drawn, but the flag holds completion back until the finger leaves or lifts.
    IsDrawingLine = true;
  } else {
    IsDrawingLine = false;
    if (_currentLine != nullptr) EndLine(hit, worldPoint);
  }
  // Stored after the stroke handling on purpose: EndLine() compares its samples with the object of
  // the previous step.
  _currentCollisionObject = hit;
  TryComplete();
  _lastInputPoint = worldPoint;
  return drawn;
}

std::int32_t MathDrawingNumberLayerComponent::Validate(const Vector2& point) const {
  const float half = FingerWidth() / 2.0f;
  const auto accepts = [&](std::size_t contour) {
    if (contour >= _contourPoints2DWorld.size()) return false;
    const auto& points = _contourPoints2DWorld[contour];
    const auto& painted = _contourPoints2DWorldPainted[contour];
    for (std::size_t j = 0; j < points.size(); ++j) {
      if ((points[j] - point).Magnitude() < half && (painted[j] || j == 0)) return true;
    }
    return false;
  };
  // A stroke in progress is checked against its own contour alone, so it cannot cross over to a
  // neighbour.
  if (_currentLine != nullptr) {
    const auto contour = static_cast<std::size_t>(_currentLine->Index());
    return accepts(contour) ? static_cast<std::int32_t>(contour) : -1;
  }
  for (std::size_t c = 0; c < _contourPoints2DWorld.size(); ++c) {
    if (ContourHasLine(static_cast<std::int32_t>(c))) continue;
    if (accepts(c)) return static_cast<std::int32_t>(c);
  }
  return -1;
}

// Ended strokes count too: a contour takes one stroke until that stroke is removed.
bool MathDrawingNumberLayerComponent::ContourHasLine(std::int32_t contour) const {
  return std::any_of(_drawLines.begin(), _drawLines.end(),
                     [contour](const auto& line) { return line->Index() == contour; });
}

// ---- strokes -----------------------------------------------------------------------------------

void MathDrawingNumberLayerComponent::OnLineDrawingStart(const Ref<Platform::GameObject>& hit,
                                                         std::int32_t contour, bool isFirstPress,
                                                         const Vector2& point) {
  if (const Ref<Platform::ParticleSystem> brush = BrushParticles(_activity)) brush->Play();
  if (_activity && _activity->DrawSound()) {
    _drawSoundInfo = Quarn::Sound::SoundUtil::PlayInstance(_activity->DrawSound());
  }
  const float step = _activity ? _activity->DrawingConfig().MeshPointStep : 2.0f;
  _drawLines.push_back(
      std::make_unique<MathDrawingNumberLine>(contour, Transform(), _width, step, _maskMaterial));
  // The pointer stays valid when _drawLines grows, since the vector moves the unique_ptrs and not
  // the strokes they own.
  _currentLine = _drawLines.back().get();
  Vector2 start = point;
  if (!isFirstPress) {
    // A finger that jumped onto the contour starts where the jump first reached the same object.
    const Vector2 delta = point - _lastInputPoint;
    const float distance = delta.Magnitude();
    const auto samples = static_cast<std::int32_t>(std::floor(distance / kSampleStep));
    for (std::int32_t k = 0; k <= samples && distance > 0.0f; ++k) {
      const Vector2 sample =
          _lastInputPoint + delta * (static_cast<float>(k) * kSampleStep / distance);
      if (HitTest(sample) == hit) {
        start = sample;
        break;
      }
    }
  }
  AddPoint(start);
}

void MathDrawingNumberLayerComponent::OnLineDrawingContinue(const Ref<Platform::GameObject>&,
                                                            const Vector2& point) {
  AddPoint(point);
}

// The last vertex may be floating, meaning the next point replaces it. After a start at x = 0 the
// list is 0, 0. A move to 0.01 gives 0, 0.01, still floating; 0.05 replaces that and is fixed: 0,
// 0.05. Then 0.06 is appended as floating, and 0.10 replaces it. Needs a stroke in progress.
void MathDrawingNumberLayerComponent::AddPoint(const Vector2& point) {
  MathDrawingNumberLine& line = *_currentLine;
  if (_activity && _activity->PaintBrush()) {
    _activity->PaintBrush()->Transform()->SetPosition({_lastDrawPoint.x, _lastDrawPoint.y, 0.0f});
  }
  if (line.Points.empty()) {
    _lastDrawPoint = point;
    line.Points.push_back(point);
    // The first vertex is fixed and its copy floats, so the next move stretches the copy away from
    // the start.
    line.Points.push_back(point);
    _isLastPointFloating = true;
    CoverAround(line.Index(), point);
    line.PlaceStamp(point);
    return;
  }
  Vector2 previous = line.Points.back();
  _lastDrawPoint = point;
  // A resting finger adds no vertices and no coverage.
  if ((point - previous).SqrMagnitude() < 1e-10f) return;
  // Distance is measured from the last fixed vertex, so many tiny moves add up until they pass
  // kMinVertexDistance instead of each being too short.
  if (_isLastPointFloating && line.Points.size() >= 2)
    previous = line.Points[line.Points.size() - 2];
  const auto place = [&] {
    if (_isLastPointFloating) {
      line.Points.back() = point;
    } else {
      line.Points.push_back(point);
    }
  };
  if ((point - previous).Magnitude() < kMinVertexDistance) {
    place();
    _isLastPointFloating = true;
  } else {
    place();
    _isLastPointFloating = false;
    line.GenerateStamps();
  }
  Cover(previous, point);
}

void MathDrawingNumberLayerComponent::Cover(const Vector2& from, const Vector2& to) {
  if (_currentLine == nullptr) return;
  const float half = FingerWidth() / 2.0f;
  const Vector2 delta = to - from;
  const float distance = delta.Magnitude();
  // With a half width of 0.5 and a distance of 1.7, n is 3: samples at 0, 0.5 and 1, then the end
  // point itself. A zero width gives n = 0 and avoids the division.
  const auto n =
      half > 0.0f ? static_cast<std::int32_t>(std::min(std::floor(distance / half), 1.0e6f)) : 0;
  const Vector2 direction = distance > 0.00001f ? delta / distance : Vector2{0.0f, 0.0f};
  for (std::int32_t k = 0; k < std::max(n, 1); ++k) {
    CoverAround(_currentLine->Index(), from + direction * (half * static_cast<float>(k)));
  }
  // Up to the finger itself: the samples stop short of it, and the next point is validated
  // against what is covered, so a quick finger would otherwise outrun its own stroke.
  CoverAround(_currentLine->Index(), to);
}

void MathDrawingNumberLayerComponent::CoverAround(std::int32_t contour, const Vector2& point) {
  const auto c = static_cast<std::size_t>(contour);
  if (c >= _contourPoints2DWorld.size()) return;
  const float half = FingerWidth() / 2.0f;
  const auto& points = _contourPoints2DWorld[c];
  auto& painted = _contourPoints2DWorldPainted[c];
  bool marking = false;
  for (std::size_t j = 0; j < points.size(); ++j) {
    if ((points[j] - point).Magnitude() < half) {
      painted[j] = true;
      // Far points that are already covered are passed over; the first uncovered one stops the
      // walk. On a contour running x = 0 to 4 and back to 0, a finger at 1 on the way out covers
      // only the outward point. On the way back everything between is covered, so the walk reaches
      // the returning point at 1 too.
      marking = true;
    } else if (marking && !painted[j]) {
      // Only the stretch nearest the contour's start: a doubling-back stroke waits its turn.
      break;
    }
  }
}

void MathDrawingNumberLayerComponent::EndLine(const Ref<Platform::GameObject>& hit,
                                              const Vector2& point) {
  MathDrawingNumberLine& line = *_currentLine;
  // Only when the finger has left for empty space. A lift over a collider or a failed validation
  // leaves the stroke as it is.
  if (!hit && !line.Points.empty()) {
    // The stroke reaches as far towards the finger as the object it was last on.
    const Vector2 last = line.Points.back();
    const Vector2 delta = point - last;
    const float distance = delta.Magnitude();
    Vector2 end = point;
    if (distance > 0.0f) {
      const auto samples = static_cast<std::int32_t>(std::floor(distance / kSampleStep));
      end = last;
      bool allPass = true;
      for (std::int32_t k = 0; k <= samples; ++k) {
        const Vector2 sample = last + delta * (static_cast<float>(k) * kSampleStep / distance);
        if (HitTest(sample) != _currentCollisionObject) {
          allPass = false;
          break;
        }
        // Keeps the last sample still on the object: with the stroke's end at 0 and the finger at
        // 3.4, samples fall at 0, 1, 2 and 3. If the object is lost at 2, the stroke ends at 1; if
        // none misses, it ends at 3.4. This extra vertex covers no contour points.
        end = sample;
      }
      if (allPass) end = point;
    }
    if (_isLastPointFloating) {
      line.Points.back() = end;
    } else {
      line.Points.push_back(end);
    }
  }
  FinishLine();
  if (_activity) _activity->OnDrawEnd(*this);
}

// Needs a stroke in progress, which callers check first. The stroke stays in _drawLines and keeps
// its contour taken.
void MathDrawingNumberLayerComponent::FinishLine() {
  if (const Ref<Platform::ParticleSystem> brush = BrushParticles(_activity)) brush->Stop();
  _isLastPointFloating = false;
  _currentLine->Merge();
  _currentLine = nullptr;
  _drawSoundInfo.Stop();
}

// ---- completion --------------------------------------------------------------------------------

std::int32_t MathDrawingNumberLayerComponent::CoveredCount(std::size_t contour) const {
  if (contour >= _contourPoints2DWorldPainted.size()) return 0;
  const auto& flags = _contourPoints2DWorldPainted[contour];
  return static_cast<std::int32_t>(std::count(flags.begin(), flags.end(), true));
}

std::int32_t MathDrawingNumberLayerComponent::CoveredPointsCount() const {
  std::int32_t covered = 0;
  for (std::size_t c = 0; c < _contourPoints2DWorldPainted.size(); ++c) covered += CoveredCount(c);
  return covered;
}

bool MathDrawingNumberLayerComponent::IsCompleted() const {
  if (_isCompleted) return true;
  // Strictly more than the threshold: with 40 points and a coefficient of 0.75, 30 covered points
  // are not enough and 31 are. A layer without points therefore never completes by coverage.
  return static_cast<float>(CoveredPointsCount()) >
         CompleteCoef() * static_cast<float>(_contourPointsTotalCount);
}

bool MathDrawingNumberLayerComponent::IsPartiallyCompleted() const {
  if (_isCompleted) return false;
  // Looks only at contours that have a stroke, and is true when there are no strokes at all.
  // Unlike IsCompleted(), reaching the threshold exactly is enough.
  return std::all_of(_drawLines.begin(), _drawLines.end(), [this](const auto& line) {
    const auto contour = static_cast<std::size_t>(line->Index());
    if (contour >= _contourPointsCount.size()) return false;
    return static_cast<float>(CoveredCount(contour)) >=
           CompleteCoef() * static_cast<float>(_contourPointsCount[contour]);
  });
}

float MathDrawingNumberLayerComponent::CompletedRate() const {
  return _contourPointsTotalCount > 0 ? static_cast<float>(CoveredPointsCount()) /
                                            static_cast<float>(_contourPointsTotalCount)
                                      : 0.0f;
}

// Counts ended strokes, whatever they cover; the one in progress is left out.
std::int32_t MathDrawingNumberLayerComponent::CompleteLinesCount() const {
  const auto count = static_cast<std::int32_t>(_drawLines.size());
  return _currentLine != nullptr ? count - 1 : count;
}

bool MathDrawingNumberLayerComponent::IsMaxLinesCount() const {
  const std::int32_t limit = _activity ? _activity->DrawingConfig().MaxLinesCountPerLayer : 1000;
  return static_cast<std::int32_t>(_drawLines.size()) >= limit;
}

void MathDrawingNumberLayerComponent::TryComplete() {
  // Waits until the finger is off the contour, so a digit is not reported in the middle of a
  // stroke.
  if (_isCompleted || IsDrawingLine || !IsCompleted()) return;
  if (!_wasCompleted && _completeSound) {
    _completeSoundInfo = Quarn::Sound::SoundUtil::PlayInstance(_completeSound);
  }
  _wasCompleted = true;
  // Both flags are set before the callbacks, so a handler that feeds in another step does not
  // trigger a second report.
  _isCompleted = true;
  _onCompleted.Invoke();
  if (_activity) _activity->OnComplete(*this);
}

void MathDrawingNumberLayerComponent::OnDestroy() {
  _startSoundInfo.Stop();
  _completeSoundInfo.Stop();
  MonoBehaviour::OnDestroy();
}

}  // namespace Velmoor::App::Classroom

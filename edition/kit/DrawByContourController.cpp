/*
 * Turns drag input from the draw zone into a trail of pen dots and a verdict on the stroke. Each
 * move goes through DrawLine, which lays dots and runs Check; Check advances _contourIndex and
 * _pointIndex or marks the stroke broken, and EndStroke turns that state into one DrawCompleted.
 * The ContourController is held by bare pointer and must outlive this object. Once broken,
 * checking stays off until the owner calls SetBroken(false).
 */
#include "edition/kit/DrawByContourController.h"

#include <cmath>
#include <string>
#include <utility>

#include "base/Errors.h"
#include "framework/core/logging/LogUtil.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/events/PointerEventData.h"

namespace Velmoor::Marwen::Core::Activities::DrawObject {

using Quarn::LogUtil;

namespace {

using Platform::Vector3;

Vector3 ScreenPosition(const Platform::PointerEventData& data) {
  return Vector3(data.Position().x, data.Position().y, 0.0f);
}

float SqrDistance(const Vector3& a, const Vector3& b) { return (a - b).SqrMagnitude(); }

// Contour returns a reference, so the empty result for an index out of range needs an object that
// outlives the call.
const std::vector<Vector3> kNoContour;

}  // namespace

DrawByContourController::DrawByContourController(
    ContourController& contour,
    Platform::Ref<Velmoor::Lib::Util::SimpleDraggableBehaviour> drawZone,
    Platform::Ref<Platform::GameObject> pen, Platform::Ref<Platform::Camera> camera,
    DrawByContourAccuracySettings accuracySettings, bool allowFinishPainting)
    : _contour(&contour),
      _pen(std::move(pen)),
      _camera(std::move(camera)),
      _allowFinishPainting(allowFinishPainting),
      _accuracySettings(accuracySettings),
      _currentColor(Platform::Color::White()) {
  // The trail starts in the pen sprite's own colour, or white without a sprite; it changes only
  // when SetBroken changes the state.
  if (_pen)
    if (const auto sprite = _pen->GetComponent<Platform::SpriteRenderer>())
      _currentColor = sprite->Color();
  if (drawZone) {
    // The checker's own handlers take the place of any others; pointer-up is left alone.
    drawZone->PointerDown.Clear();
    drawZone->BeginDrag.Clear();
    drawZone->Drag.Clear();
    drawZone->EndDrag.Clear();
    auto down = std::make_shared<Base::Subscription>(
        drawZone->PointerDown.Subscribe([this](Platform::PointerEventData& data) {
          if (_isDragDisabled) return;
          // Without the threshold a drag begins at the first small movement, so the start of the
          // stroke is not lost.
          data.SetUseDragThreshold(false);
          OnHandlePointerDown(ScreenPosition(data));
        }));
    auto begin = std::make_shared<Base::Subscription>(
        drawZone->BeginDrag.Subscribe([this](Platform::PointerEventData& data) {
          if (!_isDragDisabled) OnHandleBeginDrag(ScreenPosition(data));
        }));
    auto drag = std::make_shared<Base::Subscription>(
        drawZone->Drag.Subscribe([this](Platform::PointerEventData& data) {
          if (!_isDragDisabled) OnHandleDrag(ScreenPosition(data));
        }));
    auto end = std::make_shared<Base::Subscription>(
        drawZone->EndDrag.Subscribe([this](Platform::PointerEventData& data) {
          if (!_isDragDisabled) OnHandleEndDrag(ScreenPosition(data));
        }));
    // The four subscriptions form one disposable, so HideAndDispose can let go of the draw zone
    // while the dots live on.
    _dragSubscription = AddDisposable([down, begin, drag, end] {
      down->Dispose();
      begin->Dispose();
      drag->Dispose();
      end->Dispose();
    });
  }
  _points.reserve(100);
  AddDisposable([this] { _points.clear(); });
}

DrawByContourController::~DrawByContourController() {
  if (!IsDisposed()) Dispose();
}

// Recolours the dots already laid and sets the colour for later ones. Going back to unbroken gives
// blue, not the pen's first colour; setting the current value again changes nothing.
void DrawByContourController::SetBroken(bool value) {
  if (_broken == value) return;
  _broken = value;
  _currentColor =
      value ? Platform::Color(1.0f, 0.0f, 0.0f, 1.0f) : Platform::Color(0.0f, 0.0f, 1.0f, 1.0f);
  for (const auto& point : _points)
    if (point) point->SetColor(_currentColor);
}

// The current contour counts once its last checkpoint is reached: with 5 checkpoints, contour
// index 1 and point index 4 give 2, point index 3 gives 1.
std::int32_t DrawByContourController::CompletedContours() const {
  const auto& contour = Contour(_contourIndex);
  return _contourIndex + (_pointIndex >= static_cast<std::int32_t>(contour.size()) - 1 ? 1 : 0);
}

std::vector<Vector3> DrawByContourController::GetPoints() const {
  std::vector<Vector3> positions;
  positions.reserve(_points.size());
  for (const auto& point : _points)
    if (point) positions.push_back(point->Transform()->Position());
  return positions;
}

void DrawByContourController::HideAndDispose(float duration) {
  if (IsDisposed()) return;
  if (_dragSubscription) {
    const auto subscription = std::move(_dragSubscription);
    // Taken off the list before it is disposed, so the later Dispose does not meet it again.
    RemoveDisposable(subscription.get());
    subscription->Dispose();
  }
  if (!(duration > 0.0f)) {
    Dispose();
    return;
  }
  // Copied so that the fade scales the alpha of the colour in use now, whatever _currentColor
  // becomes meanwhile.
  const Platform::Color color = _currentColor;
  Platform::Sequence fade = Platform::Tweens::Sequence();
  fade.Append(Platform::Tweens::To(
      [this, color](float value) {
        for (const auto& point : _points)
          if (point) point->SetColor(Platform::Color(color.r, color.g, color.b, color.a * value));
      },
      1.0f, 0.0f, duration));
  fade.OnComplete([this] { Dispose(); });
  // The tween's callbacks hold a bare this, so it is tied to this object's disposal and does not
  // run on after it.
  AddDisposable(Platform::Tween(fade));
}

// ---- input ----

void DrawByContourController::OnHandlePointerDown(const Vector3& position) {
  // A press lays a dot but checks nothing; the first check comes with the first DrawLine.
  // _lastPosition is kept in screen coordinates, and DrawLine converts both ends.
  _pointerDown.Raise(position);
  DrawBegan.Raise();
  LayPen(ToWorld(position));
  _lastPosition = position;
}

void DrawByContourController::OnHandleBeginDrag(const Vector3& position) {
  _beginDrag.Raise(position);
  DrawLine(_lastPosition, position);
  _lastPosition = position;
  Drawing.Raise();
}

void DrawByContourController::OnHandleDrag(const Vector3& position) {
  _dragEvent.Raise(position);
  DrawLine(_lastPosition, position);
  _lastPosition = position;
  Drawing.Raise();
}

void DrawByContourController::OnHandleEndDrag(const Vector3& position) {
  DrawLine(_lastPosition, position);
  _lastPosition = position;
  EndStroke();
}

void DrawByContourController::OnHandlePointerUp(const Vector3&, bool) {
  throw Base::NotImplementedException("DrawByContourController does not listen to pointer-up");
}

Vector3 DrawByContourController::ToWorld(const Vector3& screen) const {
  return _camera ? _camera->ScreenToWorldPoint(screen) : screen;
}

const std::vector<Vector3>& DrawByContourController::Contour(std::int32_t index) const {
  if (index < 0 || index >= static_cast<std::int32_t>(_contour->Contours.size())) return kNoContour;
  return _contour->Contours[static_cast<std::size_t>(index)];
}

void DrawByContourController::DrawLine(const Vector3& from, const Vector3& to) {
  const Vector3 s = ToWorld(from);
  const Vector3 e = ToWorld(to);
  LayPen(s);
  // A move of 0.22 gives k = 4, so dots are tried at 1/4, 2/4 and 3/4 between the two ends. Below
  // 0.1, k is at most 1 and only the ends are tried.
  const auto k = static_cast<long long>(std::floor((e - s).Magnitude() / CheckStep));
  for (long long j = 1; j < k; ++j) {
    LayPen(s + (e - s) * (static_cast<float>(j) / static_cast<float>(k)));
    Check(e);
  }
  LayPen(e);
  Check(e);
}

void DrawByContourController::LayPen(const Vector3& position) {
  if (IsDisposed() || !_pen) return;
  // The gap is measured from the last dot really laid, also across strokes. With tries 0.055
  // apart, the first is refused and the second, at 0.11, is laid.
  if (_lastDrawnPosition && Vector3::Distance(*_lastDrawnPosition, position) < PenGap) return;
  const Platform::Quaternion turn =
      Platform::Quaternion::Euler(Vector3(0.0f, 0.0f, Platform::Random::Range(-180.0f, 180.0f)));
  const Platform::Ref<Platform::GameObject> dot =
      Platform::Object::Instantiate(_pen, position, turn);
  const auto sprite = dot->GetComponent<Platform::SpriteRenderer>();
  // A pen without a sprite still leaves its dot, but that dot is not recoloured, faded or returned
  // by GetPoints.
  if (sprite) {
    sprite->SetColor(_currentColor);
    _points.push_back(sprite);
  }
  AddDisposable(dot);
  _lastDrawnPosition = position;
}

// Judges one world position against the current progress. At a contour's last checkpoint it waits
// for the next contour or watches the end zone; elsewhere it first handles a position outside the
// current checkpoint's zone, then one inside it, where progress may move on.
void DrawByContourController::Check(const Vector3& w) {
  if (_broken) return;
  const std::int32_t contours = static_cast<std::int32_t>(_contour->Contours.size());
  if (_contourIndex >= contours) return;
  const std::vector<Vector3>* c = &Contour(_contourIndex);
  // A line without checkpoints cannot be traced; such a shape was refused before.
  if (c->empty()) return;
  const float z = _accuracySettings.DrawZoneSizeSqr;
  const float f = _accuracySettings.FirstPointZoneSqr;
  const float l = _accuracySettings.LastPointZoneSqr;
  // Both helpers capture the pointer c by reference, so after the switch to the next contour below
  // they measure against the new one.
  auto size = [&c] { return static_cast<std::int32_t>(c->size()); };
  auto d = [&w, &c](std::int32_t index) {
    return SqrDistance(w, (*c)[static_cast<std::size_t>(index)]);
  };

  if (_pointIndex == size() - 1) {
    if (_contourIndex == contours - 1) {
      // The whole shape is traced; the finger may linger around its end. With the default 3.24
      // that means up to 1.8 away.
      if (d(_pointIndex) > l) {
        LogUtil::Log("[Line] Broken " + std::to_string(_pointIndex) + " 1");
        SetBroken(true);
      }
      return;
    }
    const std::vector<Vector3>& next = Contour(_contourIndex + 1);
    // On a switch the code falls through to the ordinary rules with the new contour's first
    // checkpoint, so the same check may already advance to its second.
    if (!next.empty() && SqrDistance(w, next.front()) < z) {
      ++_contourIndex;
      _pointIndex = 0;
      LogUtil::Log("[Line] Contour changed " + std::to_string(_contourIndex));
      c = &next;
    } else {
      if (d(size() - 1) > l) {
        LogUtil::Log("[Line] Broken " + std::to_string(_contourIndex) + "." +
                     std::to_string(_pointIndex) + " 2");
        SetBroken(true);
      }
      return;
    }
  }

  const float a = d(_pointIndex);
  if (a > z) {
    // Leaving one zone is fine when the next one is entered: with checkpoints 1 apart and the
    // finger 0.7 past the current one, a is 0.49 > 0.36 but the next is at 0.09, so progress moves
    // on.
    if (_pointIndex + 1 < size() && d(_pointIndex + 1) < z) {
      ++_pointIndex;
      LogUtil::Log("[Line] PointIndex " + std::to_string(_contourIndex) + "." +
                   std::to_string(_pointIndex) + " 1");
      return;
    }
    // Before the first checkpoint is left, the wider first-point zone applies, by default 1.2
    // instead of 0.6. On contours after the first, being near the checkpoint just passed also
    // keeps the stroke alive.
    if (_pointIndex == 0) {
      if (a < f) return;
    } else if (_contourIndex > 0 && d(_pointIndex - 1) < z) {
      return;
    }
    LogUtil::Log("[Line] Broken " + std::to_string(_contourIndex) + "." +
                 std::to_string(_pointIndex) + " Out of zone");
    SetBroken(true);
    return;
  }
  // Looks one and two checkpoints ahead but advances by one in either case. With z = 0.36 and a =
  // 0.25, a distance of 0.3 to the next is not enough (neither below 0.09 nor below a), yet 0.16
  // to the one after it moves progress on by one.
  for (std::int32_t k = 1; k <= 2; ++k) {
    if (_pointIndex + k == size()) return;
    const float b = d(_pointIndex + k);
    if (b < z * 0.25f || b < a) {
      ++_pointIndex;
      LogUtil::Log("[Line] PointIndex " + std::to_string(_contourIndex) + "." +
                   std::to_string(_pointIndex) + " 2");
      return;
    }
  }
}

void DrawByContourController::EndStroke() {
  const std::vector<Vector3>& c = Contour(_contourIndex);
  const auto size = static_cast<std::int32_t>(c.size());
  if (!_broken) {
    // Reaching the last checkpoint but one is enough: of 10 checkpoints, index 8 will do. With
    // _allowFinishPainting an unbroken stroke may end anywhere.
    if (_allowFinishPainting || _pointIndex >= size - 2) {
      // Set before the event, so a handler that asks CompletedContours finds this contour counted.
      // _contourIndex stays; Check moves it on when the next contour is reached.
      _pointIndex = size - 1;
      const bool last = _contourIndex == static_cast<std::int32_t>(_contour->Contours.size()) - 1;
      DrawCompleted.Raise(last ? DrawResult::Completed : DrawResult::NotCompleted);
      return;
    }
    SetBroken(true);
  }
  // Progress is reset before the event, so handlers already see the first contour; _broken itself
  // stays set.
  _contourIndex = 0;
  _pointIndex = 0;
  DrawCompleted.Raise(DrawResult::Broken);
}

}  // namespace Velmoor::Marwen::Core::Activities::DrawObject

/*
 * Builds each hint as a tween sequence whose callbacks spawn, move, hide or destroy a hand. The
 * click hint makes a new hand on every pass, while the drag, rotate and trace hints spawn one on
 * first use and reuse it, chaining runs through OnComplete and Restart. Callbacks capture the
 * controller itself, so each sequence is registered with AddDisposable and each destructor
 * disposes what is still running. Accompanying objects must be set before Show, which decides the
 * steps of a run while building it.
 */
#include "edition/kit/MarwenTutorialHands.h"

#include <cmath>
#include <string>
#include <utility>

#include "framework/core/logging/LogUtil.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/tween/Tweens.h"

namespace Velmoor::Marwen::Core {

using Quarn::LogUtil;

namespace {

using Platform::GameObject;
using Platform::Ref;
using Platform::Vector3;

// An empty prefab gives an empty reference, so callers test the result before using it.
Ref<GameObject> Spawn(const Ref<GameObject>& prefab, const Vector3& position) {
  if (!prefab) return {};
  return Platform::Object::Instantiate(prefab, position, Platform::Quaternion::Identity());
}

// Takes the reference by address and clears it, so a second call does nothing. The end of a click
// pass and the controller's disposal can both call it on the same hand.
void DestroyObject(Ref<GameObject>& object) {
  if (object) Platform::Object::Destroy(object);
  object = {};
}

// 0 → 1 over FadeSeconds, handing each value to `step` with the object; a plain pause when there
// is no step to call.
Platform::Tween ObjectStep(const Ref<GameObject>* object, const MarwenTutorialObjectStep* step,
                           float duration) {
  // Pointers are captured instead of copies because the object may be made by an earlier callback
  // of the same sequence, after this tween was built. They point at controller members, so the
  // tween must not outlive the controller.
  return Platform::Tweens::To(
      [object, step](float value) {
        if (*step) (*step)(*object, value);
      },
      0.0f, 1.0f, duration);
}

}  // namespace

// ---- click ----

MarwenClickTutorialHandController::MarwenClickTutorialHandController(Ref<GameObject> prefab)
    : _prefab(std::move(prefab)) {
  // Registered once for all passes: it reads hand_ at disposal and so removes whichever hand is up
  // at that moment, or none between passes.
  AddDisposable([this] { DestroyObject(hand_); });
}

MarwenClickTutorialHandController::~MarwenClickTutorialHandController() {
  // The sequence's callbacks use this object, so it is disposed here unless the owner has already
  // done it.
  if (!IsDisposed()) Dispose();
}

void MarwenClickTutorialHandController::Show(const Vector3& position, float delay) {
  Run([position] { return position; }, {}, delay, true);
}

void MarwenClickTutorialHandController::Show(Ref<Platform::Transform> target, float delay) {
  // The function is called at each spawn, so a target that moved between passes gets the next hand
  // at its new place. A target that is gone yields a default Vector3.
  Run([target] { return target ? target->Position() : Vector3(); }, target, delay, true);
}

void MarwenClickTutorialHandController::ShowOnce(const Vector3& position, float delay) {
  Run([position] { return position; }, {}, delay, false);
}

// Builds one pass and optionally repeats it. The delay is part of the pass, so it recurs in the
// loop: with a delay of 2, the hand appears at 2 s, goes at 3.5 s and appears again at 5.5 s.
void MarwenClickTutorialHandController::Run(Base::Func<Vector3> position,
                                            Ref<Platform::Transform> parent, float delay,
                                            bool loop) {
  Platform::Sequence pass = Platform::Tweens::Sequence();
  if (delay > 0.0f) pass.AppendInterval(delay);
  pass.AppendCallback([this, position, parent] {
    hand_ = Spawn(_prefab, position());
    if (hand_ && parent) hand_->Transform()->SetParent(parent, true);
  });
  pass.AppendInterval(ShowSeconds);
  pass.AppendCallback([this] { DestroyObject(hand_); });
  if (loop) pass.SetLoops(-1);
  AddDisposable(Platform::Tween(pass));
}

// ---- drag ----

MarwenDragTutorialController::MarwenDragTutorialController(Ref<GameObject> prefab,
                                                           float repeatAfter, const Vector3& from,
                                                           const Vector3& to)
    : _repeatAfter(repeatAfter),
      _prefab(std::move(prefab)),
      _from([from] { return from; }),
      _to(to) {}

MarwenDragTutorialController::MarwenDragTutorialController(Ref<GameObject> prefab,
                                                           float repeatAfter,
                                                           Ref<Platform::Transform> from,
                                                           const Vector3& to)
    : _repeatAfter(repeatAfter),
      _prefab(std::move(prefab)),
      _from([from] { return from ? from->Position() : Vector3(); }),
      _to(to) {}

MarwenDragTutorialController::MarwenDragTutorialController(Ref<GameObject> prefab,
                                                           float repeatAfter, const Vector3& to)
    : _repeatAfter(repeatAfter), _prefab(std::move(prefab)), _to(to) {}

MarwenDragTutorialController::~MarwenDragTutorialController() {
  if (!IsDisposed()) Dispose();
}

MarwenDragTutorialController& MarwenDragTutorialController::AppendUnderlineObject(
    MarwenTutorialObjectFactory factory, MarwenTutorialObjectStep showing,
    MarwenTutorialObjectStep hiding) {
  // The factory decides whether a run has an accompanying object at all; without it both steps are
  // ignored. With it, an empty step still takes its half second.
  _getUnderlineObject = std::move(factory);
  _showing = std::move(showing);
  _hiding = std::move(hiding);
  return *this;
}

void MarwenDragTutorialController::Show(float delay) {
  if (IsDisposed()) return;
  if (delay > 0.0f) {
    _tutorialSequence = Platform::Tweens::Sequence();
    // Only the wait is queued here. The run itself is built when the wait ends, so the start
    // position is read then and not when the hint was requested.
    _tutorialSequence.AppendInterval(delay).AppendCallback([this] { Show(0.0f); });
    AddDisposable(Platform::Tween(_tutorialSequence));
    return;
  }
  // The constructor without a start leaves this function empty, and calling it further down would
  // have nothing to call.
  if (!_from) {
    LogUtil::LogError("[MarwenDragTutorialController] Show without a start position");
    return;
  }
  // The hand is spawned and registered once; later runs find it hidden and reuse it.
  if (!_tutorialHand) {
    _tutorialHand = Spawn(_prefab, _from());
    if (!_tutorialHand) return;
    AddDisposable(_tutorialHand);
  }
  _tutorialHand->SetActive(true);
  // A reused hand still stands at the end point of the previous run, so it is put back at the
  // start.
  _tutorialHand->Transform()->SetPosition(_from());

  _tutorialSequence = Platform::Tweens::Sequence();
  // Made once, when the run starts playing, and kept for later runs. As a child of the hand it
  // moves with it; if the factory returned nothing, the next run asks again.
  if (_getUnderlineObject && !_underlineGameObject)
    _tutorialSequence.AppendCallback([this] {
      _underlineGameObject = _getUnderlineObject();
      if (_underlineGameObject && _tutorialHand)
        _underlineGameObject->Transform()->SetParent(_tutorialHand->Transform(), true);
    });
  if (_getUnderlineObject)
    _tutorialSequence.Append(ObjectStep(&_underlineGameObject, &_showing, FadeSeconds));
  else
    _tutorialSequence.AppendInterval(FadeSeconds);
  // Both branches around the move last FadeSeconds, so a run takes 0.5 + 2 + 0.5 = 3 s with or
  // without an object. With a repeatAfter of 4, the next run begins 7 s after this one began.
  _tutorialSequence.Append(Platform::Tweens::Move(_tutorialHand->Transform(), _to, MoveSeconds));
  if (_getUnderlineObject)
    _tutorialSequence.Append(ObjectStep(&_underlineGameObject, &_hiding, FadeSeconds));
  else
    _tutorialSequence.AppendInterval(FadeSeconds);
  _tutorialSequence.AppendCallback([this] {
    if (_tutorialHand) _tutorialHand->SetActive(false);
  });
  _tutorialSequence.OnComplete([this] { Restart(); });
  AddDisposable(Platform::Tween(_tutorialSequence));
}

// ---- rotate ----

MarwenRotateTutorialController::MarwenRotateTutorialController(Ref<GameObject> prefab,
                                                               float repeatAfter,
                                                               const Vector3& from,
                                                               const Vector3& to)
    : _repeatAfter(repeatAfter),
      _prefab(std::move(prefab)),
      _from([from] { return from; }),
      _to(to) {}

MarwenRotateTutorialController::~MarwenRotateTutorialController() {
  if (!IsDisposed()) Dispose();
}

void MarwenRotateTutorialController::AppendUnderlineObject(MarwenTutorialObjectFactory factory,
                                                           MarwenTutorialObjectStep showing,
                                                           MarwenTutorialObjectStep hiding) {
  _getUnderlineObject = std::move(factory);
  _showing = std::move(showing);
  _hiding = std::move(hiding);
}

void MarwenRotateTutorialController::Show(float delay) {
  if (IsDisposed()) return;
  if (delay > 0.0f) {
    _tutorialSequence = Platform::Tweens::Sequence();
    _tutorialSequence.AppendInterval(delay).AppendCallback([this] { Show(0.0f); });
    AddDisposable(Platform::Tween(_tutorialSequence));
    return;
  }
  // Kept for the whole run, since RotateToHand measures the sweep from this point.
  _startPosition = _from();
  if (!_tutorialHand) {
    _tutorialHand = Spawn(_prefab, _startPosition);
    if (!_tutorialHand) return;
    AddDisposable(_tutorialHand);
  }
  _tutorialHand->SetActive(true);
  _tutorialHand->Transform()->SetPosition(_startPosition);

  _tutorialSequence = Platform::Tweens::Sequence();
  if (_getUnderlineObject && !_underlineGameObject)
    _tutorialSequence.AppendCallback([this] {
      _underlineGameObject = _getUnderlineObject();
      if (!_underlineGameObject) return;
      _underlineGameObjectTransform = _underlineGameObject->Transform();
      // The remainder keeps the sign of its input, so a negative one is shifted by a full turn:
      // 450 becomes 90, and -90 becomes 270.
      const float angle = std::fmod(_underlineGameObjectTransform->LocalEulerAngles().z, 360.0f);
      _startAngle = angle < 0.0f ? angle + 360.0f : angle;
      // This object is not parented to the hand, as the drag hint's is, so it needs its own
      // registration to be cleaned up.
      AddDisposable(_underlineGameObject);
    });
  if (_getUnderlineObject) {
    // The hand is back at its start here, so the sweep is zero and the object returns to
    // _startAngle before it is shown; otherwise a repeated run would show it at the angle where
    // the last one ended.
    _tutorialSequence.AppendCallback([this] { RotateToHand(); });
    _tutorialSequence.Append(ObjectStep(&_underlineGameObject, &_showing, FadeSeconds));
  } else {
    _tutorialSequence.AppendInterval(FadeSeconds);
  }
  _tutorialSequence.Append(
      Platform::Tweens::Move(_tutorialHand->Transform(), _to, MoveSeconds).OnUpdate([this] {
        RotateToHand();
      }));
  if (_getUnderlineObject)
    _tutorialSequence.Append(ObjectStep(&_underlineGameObject, &_hiding, FadeSeconds));
  else
    _tutorialSequence.AppendInterval(FadeSeconds);
  _tutorialSequence.AppendCallback([this] {
    if (_tutorialHand) _tutorialHand->SetActive(false);
  });
  _tutorialSequence.OnComplete([this] { Restart(); });
  AddDisposable(Platform::Tween(_tutorialSequence));
}

// Sets the angle from the start of the run instead of adding to the last frame's, so repeated
// calls do not accumulate. With the pivot at the origin, a start at (1, 0), the hand now at (0, 1)
// and _startAngle 30, the sweep is 90 and the object is set to 120. Without an object or a hand it
// does nothing.
void MarwenRotateTutorialController::RotateToHand() {
  if (!_underlineGameObject || !_underlineGameObjectTransform || !_tutorialHand) return;
  const Vector3 pivot = _underlineGameObjectTransform->Position();
  const float angle =
      Vector3::SignedAngle(_startPosition - pivot, _tutorialHand->Transform()->Position() - pivot,
                           Vector3(0.0f, 0.0f, 1.0f));
  _underlineGameObjectTransform->SetLocalEulerAngles(Vector3(0.0f, 0.0f, _startAngle + angle));
}

// ---- trace ----

MarwenDrawPathTutorialController::MarwenDrawPathTutorialController(
    std::vector<std::vector<Vector3>> contours, Ref<GameObject> tutorialHandPrefab,
    std::int32_t startFromContour, float repeatAfter)
    : _contours(std::move(contours)),
      _tutorialHandPrefab(std::move(tutorialHandPrefab)),
      _repeatAfter(repeatAfter),
      _startFromContour(startFromContour) {}

MarwenDrawPathTutorialController::~MarwenDrawPathTutorialController() {
  if (!IsDisposed()) Dispose();
}

void MarwenDrawPathTutorialController::Show(float delay) {
  if (IsDisposed()) return;
  const auto count = static_cast<std::int32_t>(_contours.size());
  // The range is checked before the contour is read, because a negative index cast to size_t would
  // become a huge one.
  if (_startFromContour < 0 || _startFromContour >= count ||
      _contours[static_cast<std::size_t>(_startFromContour)].empty()) {
    LogUtil::LogError("[MarwenDrawPathTutorialController] No points to trace from contour " +
                      std::to_string(_startFromContour) + " of " + std::to_string(count));
    return;
  }
  const Vector3 start = _contours[static_cast<std::size_t>(_startFromContour)].front();
  if (!_tutorialHand) {
    _tutorialHand = Spawn(_tutorialHandPrefab, start);
    if (!_tutorialHand) return;
    AddDisposable(_tutorialHand);
  }
  const Ref<Platform::Transform> hand = _tutorialHand->Transform();
  _tutorialSequence = Platform::Tweens::Sequence();
  if (delay > 0.0f) {
    _tutorialSequence.AppendInterval(delay);
    _tutorialHand->SetActive(false);
    _tutorialSequence.AppendCallback([this, start] {
      if (!_tutorialHand) return;
      _tutorialHand->Transform()->SetPosition(start);
      _tutorialHand->SetActive(true);
    });
  }
  // Speed 0 or less would never arrive: such a move is a jump.
  const float speed = _speed;
  // Contours before the start one are left out of every run, and later ones without points are
  // skipped without a pause.
  for (std::int32_t i = _startFromContour; i < count; ++i) {
    const std::vector<Vector3>& contour = _contours[static_cast<std::size_t>(i)];
    if (contour.empty()) continue;
    if (i == _startFromContour) {
      _tutorialSequence.AppendInterval(0.5f);
    } else {
      // The hand jumps to the next contour instead of gliding, so no stroke is suggested between
      // them. With the 0.5 s that ends the previous contour, the gap is 0.7 s.
      const Vector3 first = contour.front();
      _tutorialSequence.AppendInterval(0.2f);
      _tutorialSequence.AppendCallback([this, first] {
        if (_tutorialHand) _tutorialHand->Transform()->SetPosition(first);
      });
    }
    // Starts at the second point because the hand already stands on the first. A contour of one
    // point adds only its pauses.
    for (std::size_t p = 1; p < contour.size(); ++p) {
      const float distance = Vector3::Distance(contour[p - 1], contour[p]);
      // Duration follows length, so long and short segments run at one pace: at the default speed
      // of 0.1, a segment of 0.3 takes 3 s. The speed was read when the run was built, so SetSpeed
      // takes effect from the next Show.
      const float duration = speed > 0.0f ? distance / speed : 0.0f;
      // Linear easing keeps the hand from slowing down and speeding up at every point of the
      // contour.
      _tutorialSequence.Append(
          Platform::Tweens::Move(hand, contour[p], duration).SetEase(Platform::Ease::Linear));
    }
    _tutorialSequence.AppendInterval(0.5f);
  }
  _tutorialSequence.AppendCallback([this] {
    if (_tutorialHand) _tutorialHand->SetActive(false);
  });
  _tutorialSequence.OnComplete([this] { Restart(); });
  AddDisposable(Platform::Tween(_tutorialSequence));
}

}  // namespace Velmoor::Marwen::Core

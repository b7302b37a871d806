/*
 * Moves a hand along an arrow between two transforms, frame by frame, in a coroutine. Init, or
 * Create through it, sets the ends and times that the routine uses; Show draws the arrow once,
 * stops a running routine and starts a new one, kept in _showing so that Hide can stop it. The
 * routine calls RedrawArrow on each frame of a pass and of the pause, so moved ends are followed.
 */
#include "shell/app/widgets/tutorial/TutorialArrowWithHand.h"

#include <algorithm>
#include <array>

#include "framework/math/geometry/Vector2Util.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/render/LineRenderer.h"

namespace Velmoor::App {

using Platform::Vector2;
using Platform::Vector3;

Platform::Ref<TutorialArrowWithHand> TutorialArrowWithHand::Create(
    const Platform::Ref<Platform::GameObject>& templateObject,
    Platform::Ref<Platform::Transform> start, Platform::Ref<Platform::Transform> finish,
    float moveTime, float hideTime) {
  if (!templateObject) return nullptr;
  const auto copy = Platform::Object::Instantiate(templateObject);
  const auto arrow = copy->GetComponent<TutorialArrowWithHand>();
  if (arrow) arrow->Init(std::move(start), std::move(finish), moveTime, hideTime);
  return arrow;
}

void TutorialArrowWithHand::Init(Platform::Ref<Platform::Transform> start,
                                 Platform::Ref<Platform::Transform> finish, float moveTime,
                                 float hideTime) {
  _start = std::move(start);
  _finish = std::move(finish);
  _moveTime = moveTime;
  _hideTime = hideTime;
}

void TutorialArrowWithHand::Show() {
  GameObject()->SetActive(true);
  RedrawArrow(1.0f);
  if (_hand) _hand->SetActive(false);
  // Without this a second Show would leave two routines moving one hand.
  if (_showing.IsRunning()) StopCoroutine(_showing);
  _showing = StartCoroutine(Showing());
}

void TutorialArrowWithHand::Hide() {
  GameObject()->SetActive(false);
  if (_showing.IsRunning()) StopCoroutine(_showing);
  _showing = {};
}

void TutorialArrowWithHand::HideAndDestroy() {
  GameObject()->SetActive(false);
  Platform::Object::Destroy(GameObject());
  onHide_.Raise();
}

void TutorialArrowWithHand::RedrawArrow(float fraction) {
  if (!_arrowHead || !_start || !_finish) return;
  const Vector3 start = _start->Position();
  const Vector3 finish = _finish->Position();
  const Vector2 v{finish.x - start.x, finish.y - start.y};
  const float length = v.Magnitude();
  // Ends that nearly coincide have no direction; a zero vector avoids dividing by zero and puts
  // every shaft point on the start.
  const Vector2 u = length > 1e-5f ? v / length : Vector2{};
  _arrowHead->SetLocalRotation(
      Platform::Quaternion::Euler(0.0f, 0.0f, Quarn::Vector2Util::SignedAngleDeg(v, {1.0f, 0.0f})));
  _arrowHead->SetPosition({start.x + v.x * fraction, start.y + v.y * fraction, start.z});
  if (!_arrowBody) return;
  const float shaft = std::max(0.0f, length * fraction - _arrowHeadLenght);
  std::array<Vector3, kShaftPoints> points;
  for (int i = 0; i < kShaftPoints; ++i) {
    // With a length of 10, a head of 2 and fraction 1 the shaft is 8; dividing by 19 puts the last
    // of the 20 points exactly at 8.
    const float along = shaft * static_cast<float>(i) / static_cast<float>(kShaftPoints - 1);
    points[static_cast<std::size_t>(i)] = {start.x + u.x * along, start.y + u.y * along, start.z};
  }
  _arrowBody->SetPositionCount(kShaftPoints);
  _arrowBody->SetPositions(points);
}

Platform::Routine TutorialArrowWithHand::Showing() {
  co_await Platform::NextFrame{};
  while (true) {
    bool waited = false;
    if (_hand) _hand->SetActive(true);
    float t = 0.0f;
    while (t < _moveTime && _arrowHead) {
      // Capped so that the hand ends exactly on the target: with _moveTime 1 and frames of 0.4, t
      // goes 0.4, 0.8, 1.0. A _moveTime of 0 skips the loop and so the division by it.
      t = std::min(t + Platform::Time::DeltaTime(), _moveTime);
      // Tested in every step, as either end may be destroyed while the routine waits.
      if (!_start || !_finish) co_return;
      RedrawArrow(1.0f);
      if (_hand) {
        const Vector3 start = _start->Position();
        _hand->Transform()->SetPosition(start + (_finish->Position() - start) * (t / _moveTime));
      }
      co_await Platform::NextFrame{};
      waited = true;
    }
    if (_hand) _hand->SetActive(false);
    onHide_.Raise();
    t = 0.0f;
    while (t < _hideTime && _arrowHead) {
      t += Platform::Time::DeltaTime();
      RedrawArrow(1.0f);
      co_await Platform::NextFrame{};
      waited = true;
    }
    // Without the head, or with no time for a pass and a pause, a pass waits a frame so that the
    // loop never spins within one frame.
    if (!_arrowHead || !waited) co_await Platform::NextFrame{};
  }
}

}  // namespace Velmoor::App

/*
 * Runs a wall whose rows are filled with cubes dragged from a basket, where the right answer is n
 * cubes in row n and none elsewhere. CreateCube keeps one cube waiting; lifting it creates the
 * next, and releasing it either fills a free place or throws the cube away. Each row holds its
 * cubes in parallel with its drop points, plus a count that must change together with them, since
 * IsCompleted reads only the count. UpdateResult leads to the gates on success and to the base
 * class's handling of mistakes otherwise, and the second mistake brings a counting lesson that
 * ends in a rewind.
 */
#include "classroom/activities/manipulatives/MathCuisenaireRodsWall.h"

#include <optional>
#include <string_view>
#include <utility>

#include "base/Format.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/engine/TweenUtil.h"
#include "framework/engine/scene/BaseDraggableObject.h"
#include "framework/engine/sound/SoundUtil.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/BoxCollider2D.h"
#include "platform/physics/2d/Collider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/ui/text/RichTextLabel.h"

namespace Velmoor::App::Classroom {

using Platform::Ref;
using Platform::Routine;
using Platform::Vector3;
using Quarn::LogUtil;
using Quarn::Engine::TweenUtil;
using Velmoor::Lib::Util::BaseDraggableObject;
using Velmoor::Lib::Util::DraggableObject;

namespace {

// A missing object or child is passed over silently, so callers need not check whether a prefab
// has the named part.
void RodWallSetChildActive(const Ref<Platform::GameObject>& object, std::string_view name,
                           bool active) {
  if (!object) return;
  if (const Ref<Platform::Transform> child = object->Transform()->Find(name)) {
    child->GameObject()->SetActive(active);
  }
}

void RodWallPlayClip(const Ref<Platform::AudioClip>& clip) {
  if (clip) Quarn::Sound::SoundUtil::PlayInstance(clip);
}

// A row is known to the scene only through its collider; without one the result is empty, and
// callers must test it.
Ref<Platform::GameObject> RodWallRowObject(const DropDraw& row) {
  return row.Collider() ? row.Collider()->GameObject() : Ref<Platform::GameObject>{};
}

}  // namespace

float MathCuisenaireRodsWall::Now() const { return Platform::Time::Time(); }

// ---- showing and reset -------------------------------------------------------------------------

void MathCuisenaireRodsWall::OnShow(
    const std::shared_ptr<ClassroomLevelViewController>& viewController,
    const Ref<ClassroomActivityDescriptor>& config, const ClassroomActivityData& data) {
  // The first show gives each row one empty cube entry per drop point. Later shows keep those
  // entries, destroy the cubes in them and clear the references, so that nothing from the last
  // round is counted.
  for (std::size_t i = 0; i < _dropRows.size(); ++i) {
    DropDraw& row = _dropRows[i];
    if (_rowsMade) {
      for (Ref<BaseDraggableObject>& cube : row.CubesInRows()) {
        if (cube) Platform::Object::Destroy(cube->GameObject());
        cube = {};
      }
    } else {
      if (row.DropPoints().empty()) {
        LogUtil::LogError(*this, Base::Format("Wall row {0} has no cube places.", i + 1));
      }
      row.SetCubesInRows(std::vector<Ref<BaseDraggableObject>>(row.DropPoints().size(),
                                                               Ref<BaseDraggableObject>{}));
    }
    row.SetCubesInRowsCount(0);
  }
  _rowsMade = true;
  MathNumberGatesActivity::OnShow(viewController, config, data);
  _correctAnswer = GetPropertyInt("number", 0);
  // Rows are numbered from 1, so answer 3 means index 2. A missing property reads as 0 and is
  // reported here, and IsCompleted then refuses every wall.
  if (_correctAnswer < 1 || _correctAnswer > static_cast<std::int32_t>(_dropRows.size())) {
    LogUtil::LogError(*this, Base::Format("The wall has no row {0} ({1} rows): no answer is right.",
                                          _correctAnswer, _dropRows.size()));
  }
  if (_numberText) _numberText->SetText(std::to_string(_correctAnswer));
}

// Removes the basket cube and the placed cubes, then sets out a new one. The old basket cube must
// go first, because CreateCube overwrites the only reference used to destroy it.
void MathCuisenaireRodsWall::ResetStateInternal() {
  MathNumberGatesActivity::ResetStateInternal();
  DestroyBasketCube();
  for (DropDraw& row : _dropRows) {
    auto& cubes = row.CubesInRows();
    for (auto it = cubes.rbegin(); it != cubes.rend(); ++it) {
      if (*it) Platform::Object::Destroy((*it)->GameObject());
      *it = {};
    }
    row.SetCubesInRowsCount(0);
  }
  // Only the offline or master side creates cubes, here and when one is lifted from the basket.
  if (IsOfflineOrMaster()) CreateCube();
}

void MathCuisenaireRodsWall::DestroyBasketCube() {
  if (_cubeDraggableObject) Platform::Object::Destroy(_cubeDraggableObject->GameObject());
  _cubeDraggableObject = {};
}

// ---- cubes -------------------------------------------------------------------------------------

void MathCuisenaireRodsWall::CreateCube() {
  // Without a template nothing is created and the basket stays empty. A missing basket place is
  // only logged, and the cube is still made usable.
  if (!_cubeTemplate) {
    LogUtil::LogError(*this, "The cube template is missing: the basket stays empty.");
    return;
  }
  const Ref<DraggableObject> cube = Platform::Object::Instantiate(_cubeTemplate, Transform());
  cube->GameObject()->SetName("Cube draggable from Basket");
  if (_cubeInBasket) {
    cube->Transform()->SetPosition(_cubeInBasket->Position());
  } else {
    LogUtil::LogError(*this, "The basket's cube place is missing.");
  }
  // The child sprite stays hidden in the basket and is shown when the cube is lifted out.
  RodWallSetChildActive(cube->GameObject(), "Sprite", false);
  _cubeDraggableObject = cube;
  if (const auto collider = cube->GameObject()->GetComponent<Platform::BoxCollider2D>()) {
    // The normal size is saved before the enlargement, because OnCubeBeginDrag returns the
    // collider to it.
    _cubeColliderSize = collider->Size();
    // Easy to grab in the basket.
    collider->SetSize(_cubeColliderSize * BasketColliderScale);
  }
  _pressTime = Now();
  // The handlers hold a reference and test it, as the wall may be gone when a drag event arrives.
  const Ref<MathCuisenaireRodsWall> self(this);
  cube->BeginDrag().Subscribe([self](BaseDraggableObject& dragged) {
    if (self) self->OnCubeBeginDrag(dragged);
  });
  cube->EndDrag().Subscribe([self](BaseDraggableObject& dragged) {
    if (self) self->OnCubeEndDrag(dragged);
  });
}

// Tells a placed cube from a basket cube by looking for it in the rows. A placed one frees its
// entry and lowers the count: lifting b from a, b, c leaves index 1 empty with a count of 2, and
// the next drop fills that gap. A basket cube is shown and replaced by a new one.
void MathCuisenaireRodsWall::OnCubeBeginDrag(BaseDraggableObject& dragged) {
  const Ref<BaseDraggableObject> cube(&dragged);
  _pressTime = Now();
  if (const auto collider = cube->GameObject()->GetComponent<Platform::BoxCollider2D>()) {
    collider->SetSize(_cubeColliderSize);
  }
  RodWallPlayClip(_fruitTakeClip);
  for (DropDraw& row : _dropRows) {
    for (Ref<BaseDraggableObject>& placed : row.CubesInRows()) {
      if (placed != cube) continue;
      placed = {};
      row.SetCubesInRowsCount(row.CubesInRowsCount() - 1);
      StopNextHelpHand();
      // Returns before CreateCube, since a cube taken from a row left the basket earlier and its
      // successor already exists.
      return;
    }
  }
  RodWallSetChildActive(cube->GameObject(), "Sprite", true);
  if (IsOfflineOrMaster()) CreateCube();
}

// Puts the cube into the first free place of the row under its centre. A short tap, a release
// outside the rows and a full row all end in a throw.
void MathCuisenaireRodsWall::OnCubeEndDrag(BaseDraggableObject& dragged) {
  const Ref<BaseDraggableObject> cube(&dragged);
  // A press lasting exactly TapDuration still counts as a tap.
  if (Now() - _pressTime > TapDuration) {
    const Vector3 position = cube->Transform()->Position();
    const Platform::Vector2 point{position.x, position.y};
    for (std::size_t r = 0; r < _dropRows.size(); ++r) {
      DropDraw& row = _dropRows[r];
      if (!row.Collider() || !row.Collider()->OverlapPoint(point)) continue;
      auto& places = row.CubesInRows();
      // A place is usable only if it holds no cube and its drop point exists, so gaps left by
      // lifted cubes are filled from the lowest index.
      std::optional<std::size_t> free;
      if (row.CubesInRowsCount() < static_cast<std::int32_t>(row.DropPoints().size())) {
        for (std::size_t p = 0; p < places.size() && p < row.DropPoints().size(); ++p) {
          if (!places[p] && row.DropPoints()[p]) {
            free = p;
            break;
          }
        }
      }
      // The first row hit decides: if it has no free place, the cube is thrown and no other row is
      // tried.
      if (!free) break;
      const Ref<Platform::Transform> wall =
          _gates ? _gates->GameObject()->Transform() : Transform();
      cube->Transform()->SetParent(wall, true);
      RodWallPlayClip(_fruitPutClip);
      // Dragging is off until the move ends, so the cube cannot be lifted halfway. Its entry and
      // the count are set before the move, so the wall counts it at once.
      cube->SetEnabled(false);
      places[*free] = cube;
      row.SetCubesInRowsCount(row.CubesInRowsCount() + 1);
      Platform::Tweens::Move(cube->Transform(), row.DropPoints()[*free]->Position(), PlaceDuration)
          .OnComplete([cube] {
            // A reset can destroy the cube while it is still moving.
            if (cube) cube->SetEnabled(true);
          });
      const bool full =
          row.CubesInRowsCount() >= static_cast<std::int32_t>(row.DropPoints().size());
      if (!IsWorkingOnMistakes && full) StartWaitingNextHelpHand(10.0f, 1.5f);
      // During a hint a cube in the wrong row brings an immediate reaction. With answer 3, index 2
      // passes and index 0 does not.
      if (IsWorkingOnMistakes && static_cast<std::int32_t>(r) + 1 != _correctAnswer) MosselNono();
      return;
    }
  }
  RodWallSetChildActive(cube->GameObject(), "Sprite", true);
  CubeThrow(cube);
}

// Only takes the cube out of play; the row's entry and count are the caller's to clear. A cube
// released from a drag is in no row, because OnCubeBeginDrag has already removed it.
void MathCuisenaireRodsWall::CubeThrow(const Ref<BaseDraggableObject>& cube) {
  if (!cube) return;
  cube->SetEnabled(false);
  ObjectThrow(cube->GameObject());
}

// Throws the cubes out row by row, each row from its last place to its first. It waits one
// ThrowStep per place, filled or not, so rows of 1, 2 and 3 places take six steps. No new basket
// cube is made here; ResetStateInternal does that.
Routine MathCuisenaireRodsWall::ThrowsAllExistingCubes() {
  DestroyBasketCube();
  for (std::size_t r = 0; r < _dropRows.size(); ++r) {
    const std::size_t places = _dropRows[r].CubesInRows().size();
    // The index is unsigned, so it is tested before it is lowered: three places give 2, 1, 0 and
    // then stop without wrapping.
    for (std::size_t p = places; p-- > 0;) {
      // The rows may have been rebuilt meanwhile: look the place up again.
      auto& cubes = _dropRows[r].CubesInRows();
      if (p < cubes.size() && cubes[p]) {
        // The entry is emptied before the throw, so the row no longer refers to a cube that is on
        // its way out.
        const Ref<BaseDraggableObject> cube = std::exchange(cubes[p], {});
        CubeThrow(cube);
      }
      co_await Platform::WaitSeconds{ThrowStep};
    }
    _dropRows[r].SetCubesInRowsCount(0);
  }
}

// ---- the answer --------------------------------------------------------------------------------

bool MathCuisenaireRodsWall::IsCompleted() {
  // A number without a row cannot be built: an empty wall is no answer.
  if (_correctAnswer < 1 || _correctAnswer > static_cast<std::int32_t>(_dropRows.size())) {
    return false;
  }
  // Every row has to match exactly. For answer 3 in a wall of five rows the counts must be 0, 0,
  // 3, 0, 0, so one stray cube in another row makes the wall wrong.
  for (std::size_t i = 0; i < _dropRows.size(); ++i) {
    const std::int32_t expected =
        static_cast<std::int32_t>(i) + 1 == _correctAnswer ? _correctAnswer : 0;
    if (_dropRows[i].CubesInRowsCount() != expected) return false;
  }
  return true;
}

// Stops the tutorial first, whatever the result. A wrong wall stays in view for WrongAnswerWait
// before the base class handles it; a right one records the result and starts the ending at once.
void MathCuisenaireRodsWall::UpdateResult(Base::Action<> onComplete) {
  StopTutorialCoroutine();
  if (!IsCompleted()) {
    const Ref<MathCuisenaireRodsWall> self(this);
    // The wall and the callback are parameters, not captures: a coroutine copies its parameters
    // into its own frame, while captures would vanish with the temporary lambda at the first wait.
    StartCoroutine([](Ref<MathCuisenaireRodsWall> wall, Base::Action<> done) -> Routine {
      co_await Platform::WaitSeconds{WrongAnswerWait};
      // If the wall disappears during the wait, the callback is not called.
      if (wall) wall->MathNumberGatesActivity::UpdateResult(std::move(done));
    }(self, std::move(onComplete)));
    return;
  }
  // A hint still waiting for the right wall would rewind it after the success.
  StopWorkOnMistake();
  Result().Result = ResultType::Completed;
  PlayMosselFunSound();
  StartCoroutine(AfterCompletedCoroutine(_mossel, std::move(onComplete)));
}

Routine MathCuisenaireRodsWall::AfterCompletedCoroutine(Ref<Platform::Animator> animator,
                                                        Base::Action<> onComplete) {
  Routine gates =
      MathNumberGatesActivity::AfterCompletedCoroutine(std::move(animator), std::move(onComplete));
  co_await std::move(gates);
}

// Awaited to the end, so whatever follows a wrong gate finds the rows empty.
Routine MathCuisenaireRodsWall::AfterGateWrong() {
  Routine throwOut = ThrowsAllExistingCubes();
  co_await std::move(throwOut);
}

// ---- mistakes ----------------------------------------------------------------------------------

Routine MathCuisenaireRodsWall::OnFirstFail() {
  Routine speech = PlayLocalizedSoundRoutine(_chooseRightRowAudioName);
  co_await std::move(speech);
}

// Counts the places of every row aloud, names the number wanted, lights its row and waits for the
// child to build it. The rewind follows in any case, even when no row matches the answer.
Routine MathCuisenaireRodsWall::OnSecondFail() {
  Routine intro = PlayLocalizedSoundRoutine(_letsSeeHowManyCubesAudioName);
  co_await std::move(intro);
  // The counting below leaves the places glowing, so outlines still on from an earlier run are
  // cleared first.
  for (const DropDraw& row : _dropRows) {
    for (const Ref<Platform::Transform>& place : row.DropPoints()) {
      if (place) RodWallSetChildActive(place->GameObject(), TweenUtil::OutlineName, false);
    }
  }
  for (std::size_t r = 0; r < _dropRows.size(); ++r) {
    const Ref<Platform::GameObject> rowObject = RodWallRowObject(_dropRows[r]);
    if (rowObject) TweenUtil::GlowOutlineAndStay<Platform::SpriteRenderer>(rowObject, 2.0f, 0.4f);
    const std::size_t places = _dropRows[r].DropPoints().size();
    // Each place lights up just as its number is spoken, and row 3 is counted 1, 2, 3. Only the
    // row's own outline is switched off before the next row.
    for (std::size_t p = 0; p < places; ++p) {
      const Ref<Platform::Transform> place = _dropRows[r].DropPoints()[p];
      if (place) {
        TweenUtil::GlowOutlineAndStay<Platform::SpriteRenderer>(place->GameObject(), 2.0f, 0.4f);
      }
      Routine number = PlayNumberSoundRoutine(static_cast<std::int32_t>(p) + 1, 0.3f);
      co_await std::move(number);
    }
    co_await Platform::WaitSeconds{0.4f};
    if (rowObject) TweenUtil::DeactivateOutline(rowObject);
  }
  Routine howMany = PlayLocalizedSoundRoutine(_howManyCubesWeNeedToPlaceAudioName);
  co_await std::move(howMany);
  if (const auto text = _numberText.As<Platform::Component>()) TweenUtil::PingObject(text, 0.2f);
  Routine answer = PlayNumberSoundRoutine(_correctAnswer, 0.3f);
  co_await std::move(answer);
  const bool hasRow =
      _correctAnswer >= 1 && _correctAnswer <= static_cast<std::int32_t>(_dropRows.size());
  if (hasRow) {
    const Ref<Platform::GameObject> rowObject =
        RodWallRowObject(_dropRows[static_cast<std::size_t>(_correctAnswer - 1)]);
    // This outline stays on while the child builds, and SecondFailRewind switches it off.
    if (rowObject) TweenUtil::GlowOutlineAndStay<Platform::SpriteRenderer>(rowObject, 2.0f, 0.4f);
  }
  Routine which =
      PlayLocalizedSoundRoutine(_inWhatRowWeNeedToPlaceAudioName, {}, false, false, 0.3f);
  co_await std::move(which);
  if (hasRow) {
    Routine wait = WaitingForPlayerCorrectActionRoutine();
    co_await std::move(wait);
  } else {
    // No wall can be right: waiting for one would hold the locked hint for ever.
    LogUtil::LogError(*this, Base::Format("No row {0} to wait for; the hint goes on to the "
                                          "rewind.",
                                          _correctAnswer));
  }
  Routine rewind = TryWithoutMeAndRewind(SecondFailRewind());
  co_await std::move(rewind);
}

// Throws the cubes out before the reset, because ResetStateInternal destroys placed cubes outright
// and would leave none to throw.
Routine MathCuisenaireRodsWall::SecondFailRewind() {
  co_await Platform::WaitSeconds{1.0f};
  // OnSecondFail also comes here when the answer has no row, so the index is checked again.
  if (_correctAnswer >= 1 && _correctAnswer <= static_cast<std::int32_t>(_dropRows.size())) {
    const Ref<Platform::GameObject> rowObject =
        RodWallRowObject(_dropRows[static_cast<std::size_t>(_correctAnswer - 1)]);
    if (rowObject) TweenUtil::DeactivateOutline(rowObject);
  }
  Routine throwOut = ThrowsAllExistingCubes();
  co_await std::move(throwOut);
  ClassroomActivityBase::ResetState();
}

// ---- the inactivity tutorial -------------------------------------------------------------------

Routine MathCuisenaireRodsWall::TutorialCoroutine() {
  co_await Platform::WaitSeconds{5.0f};
  // Captured by value, so the wall is kept referenced for as long as the tutorial can ask for its
  // explanation.
  const Ref<MathCuisenaireRodsWall> self(this);
  Routine standard = StandardInactivityTutorialCoroutine(
      [self]() -> Routine { return self->TutorialExplanation(); }, 5.0f);
  co_await std::move(standard);
}

// Moves the hand once from the basket to its target. If either place is missing, it logs the fact
// and ends, since there is no path to show.
Routine MathCuisenaireRodsWall::TutorialExplanation() {
  co_await Platform::WaitSeconds{0.2f};
  if (!_cubeInBasket || !_handTarget) {
    LogUtil::LogError(*this, "The tutorial hand needs the basket's cube place and its target.");
    co_return;
  }
  Routine once =
      WaitMovingHandRoutineOnce(_cubeInBasket->Position(), _handTarget->Position(), 1.0f, 0.7f);
  co_await std::move(once);
}

// The explanation and the hand are stopped whether or not the base class had a tutorial to stop;
// only the base class's answer is returned.
bool MathCuisenaireRodsWall::StopTutorialCoroutine() {
  StopExplanationRoutine();
  StopMovingHand();
  return MathNumberGatesActivity::StopTutorialCoroutine();
}

}  // namespace Velmoor::App::Classroom

// The object phase of the level controller: the rope, its scrolling, the help hand, bringing an
// object to the middle, the object mini-games and the story.

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "framework/core/logging/LogUtil.h"
#include "framework/engine/EngineEventUtil.h"
#include "framework/engine/Extensions.h"
#include "framework/engine/TweenUtil.h"
#include "framework/engine/assets/AssetProvider.h"
#include "framework/math/geometry/CameraUtil.h"
#include "framework/widgets/ui/AdvancedButton.h"
#include "games/alphabet/AlphabetCommonBundleConfig.h"
#include "games/alphabet/AlphabetGameState.h"
#include "games/alphabet/AlphabetLevelData.h"
#include "games/alphabet/WeightItem.h"
#include "games/alphabet/flow/AlphabetObjectInformer.h"
#include "games/alphabet/flow/AlphabetViewController.h"
#include "games/alphabet/flow/IAlphabetFlowNeighbours.h"
#include "games/alphabet/minigames/AlphabetGuessLetterInformer.h"
#include "games/alphabet/minigames/AlphabetGuessLetterItem.h"
#include "games/alphabet/minigames/AlphabetGuessSyllablesInformer.h"
#include "onboarding/tutorial/Tutorial.h"
#include "platform/animation/Animator.h"
#include "platform/animation/SkeletonAnimation.h"
#include "platform/animation/SkeletonRenderer.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/BoxCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/events/EventTrigger.h"
#include "platform/ui/events/PointerEventData.h"

namespace Velmoor::App::Alphabet {

namespace {

using Platform::EventTriggerType;
using Platform::PointerEventData;
using Platform::Vector3;
using Quarn::Engine::AssetProvider;
using Quarn::Engine::TweenUtil;
using Velmoor::Lib::Extensions::Extensions;

// Layer and sorting order for the root built in ShowObjects. The strongly negative order draws its
// backdrop renderer behind renderers of the same sorting layer that have higher orders.
constexpr int kObjectRootLayer = 9;
constexpr int kObjectRootOrder = -1000;
constexpr float kPressedScale = 0.95f;
constexpr float kBringInTime = 1.0f;
constexpr float kLowerTime = 1.0f;
constexpr float kStoryZoomTime = 1.0f;
constexpr float kStoryZoom = 2.0f;
constexpr float kZoomBackTime = 0.3f;
constexpr float kDragInertiaTime = 2.0f;
constexpr float kHandScale = 0.01f;
// Added to the help-hand score of a completed object. A visible object scores between 0 and 0.5,
// so a penalty of 100 leaves a completed object the pick only when no unsolved one is on the rope
// at any ordinary distance.
constexpr float kSolvedPenalty = 100.0f;
// Used in two ways by SetInteracting: as a skeleton animation name and as an animator bool name.
// Both kinds of object asset therefore have to use this exact spelling. kIdle is only a skeleton
// animation name.
constexpr const char* kInteracting = "Interacting";
constexpr const char* kIdle = "Idle";

// Height of the rope curve at world x, which ropes follow as they scroll. It is 0 at x = 0, peaks
// at 1 near x = 3.14 and repeats about every 12.57 units, so the height depends on x alone and
// needs no stored state.
float RopeY(float x) { return std::sin(0.5f * x); }

// Only the first finger plays with the objects.
bool IsPrimaryRopePointer(const PointerEventData& data) { return data.PointerId() < 1; }

Platform::Ref<Platform::SkeletonRenderer> SkeletonOf(
    const Platform::Ref<Platform::GameObject>& go) {
  return go ? go->GetComponentInChildren<Platform::SkeletonRenderer>(true)
            : Platform::Ref<Platform::SkeletonRenderer>();
}

// "Interacting" on the object's skeleton (looping), or its animator's bool.
void SetInteracting(const Platform::Ref<Platform::GameObject>& object, bool interacting) {
  if (!object) return;
  if (const auto skeleton = object->GetComponentInChildren<Platform::SkeletonAnimation>(true);
      skeleton && skeleton->AnimationState() != nullptr) {
    // A skeleton takes precedence: the return below means an object that has both a skeleton and
    // an animator gets only the skeleton animation. A skeleton whose animation state is null falls
    // through to the animator.
    skeleton->AnimationState()->SetAnimation(0, interacting ? kInteracting : kIdle, true);
    return;
  }
  if (const auto animator = object->GetComponentInChildren<Platform::Animator>(true))
    animator->SetBool(kInteracting, interacting);
}

}  // namespace

// Turns a view back into its level object's ID through DataIndex. With no level, or with an index
// outside the list, the answer is 0 instead of an out-of-range read.
std::int32_t AlphabetViewController::ObjectId(const AlphabetObjectView& view) const {
  if (!_level || view.DataIndex < 0 ||
      static_cast<std::size_t>(view.DataIndex) >= _level->Objects.size())
    return 0;
  return _level->Objects[static_cast<std::size_t>(view.DataIndex)].ID;
}

// ---- the rope -------------------------------------------------------------------------------

void AlphabetViewController::ShowObjects() {
  if (!_level) return;
  const std::vector<AlphabetLevelObject> objects = _level->Objects;
  ShowObjects(objects, 0, false);
}

// Rebuilds the rope from scratch. Of the passed list only the length is used: the objects come
// from _level->Objects at dataIndexStart + i, so a start of 3 with two entries shows level objects
// 3 and 4. With isNotCompletedForce, saved progress is ignored and each object hangs as unsolved.
void AlphabetViewController::ShowObjects(const std::vector<AlphabetLevelObject>& objects,
                                         std::int32_t dataIndexStart, bool isNotCompletedForce) {
  if (!_level || !CommonConfig()) return;
  if (_crane) {
    // The tween holds its own reference because the back handler may destroy the crane and clear
    // _crane during these three seconds. The check in the callback covers that case.
    const Platform::Ref<Platform::GameObject> crane = _crane;
    Platform::Tweens::LocalMoveY(crane->Transform(), -20.0f, 3.0f).OnComplete([crane] {
      if (crane) Platform::Object::Destroy(crane);
    });
  }
  ShowLetter(true);

  // Old ropes must go before new ones are built, since MoveObjects and LiftOtherRopes walk
  // _objectsList and would otherwise move both sets.
  if (_objectRoot) Platform::Object::Destroy(_objectRoot);
  for (const ViewPtr& view : _objectsList) view->Destroy();
  _objectsList.clear();
  _objectRoot = MakeInGameScene([] { return Platform::GameObject::Create("ObjectRoot"); });
  _objectRoot->SetLayer(kObjectRootLayer);
  const auto backdrop = _objectRoot->AddComponent<Platform::SpriteRenderer>();
  backdrop->SetSortingLayerName("Background");
  backdrop->SetSortingOrder(kObjectRootOrder);
  // The collider covers the camera's view, centred on the camera, so a drag that starts between
  // the objects still reaches the trigger below and scrolls the rope.
  const auto catcher = _objectRoot->AddComponent<Platform::BoxCollider2D>();
  if (_alphabetCamera) {
    catcher->SetSize(Quarn::Engine::CameraUtil::GetOrthographicSize(_alphabetCamera));
    const Vector3 camera = _alphabetCamera->Transform()->Position();
    catcher->SetOffset({camera.x, camera.y});
  }
  const auto trigger = _objectRoot->AddComponent<Platform::EventTrigger>();
  // Handlers and tweens in these methods hold the controller weakly and lock it on use, so a
  // callback that outlives the controller does nothing and does not keep it alive.
  const auto self = Weak();
  Extensions::AssignEventHandler<PointerEventData>(trigger, EventTriggerType::Drag,
                                                   [self](std::shared_ptr<PointerEventData> data) {
                                                     if (auto controller = self.lock())
                                                       controller->OnDragObjects(data);
                                                   });
  Extensions::AssignEventHandler<PointerEventData>(trigger, EventTriggerType::EndDrag,
                                                   [self](std::shared_ptr<PointerEventData> data) {
                                                     auto controller = self.lock();
                                                     if (!controller) return;
                                                     // The last movement has to be applied before the
                                                     // glide starts. OnDragObjects kills any running
                                                     // glide, so the reverse order would cancel the one
                                                     // OnEndDrag has just made, and the last step would
                                                     // be absent from its average.
                                                     controller->OnDragObjects(data);
                                                     controller->OnEndDrag();
                                                   });

  for (std::size_t i = 0; i < objects.size(); ++i) {
    const std::size_t index = static_cast<std::size_t>(dataIndexStart) + i;
    // Stops at the end of the level's list, so a start index plus length that runs past it shows
    // fewer objects.
    if (index >= _level->Objects.size()) break;
    ViewPtr view = CreateHangingObject(_level->Objects[index], isNotCompletedForce);
    // The mini-games, the story and ObjectId use this index to find the level data, so it must
    // refer to _level->Objects and not to a position in _objectsList.
    view->DataIndex = static_cast<std::int32_t>(index);
    _objectsList.push_back(std::move(view));
  }
  AssignEventHandlersToObjects();
  SetBackAndResetButtonsToObjectChoiceMode();
  // Scroll sounds are measured from the current offset. The offset itself is kept when the rope is
  // rebuilt, and without this line the MoveObjects call below could count an old distance as
  // scrolling and play the sound.
  _lastSoundPosition = _objectOffset;

  LayOutObjects();
  if (_objectsList.size() == 1) {
    const float x = _alphabetCamera ? _alphabetCamera->Transform()->Position().x : 0.0f;
    // A lone object goes straight under the camera, whatever its start position or the current
    // scroll offset. Several objects go through MoveObjects, which applies the offset and the
    // wrapping.
    PlaceRope(*_objectsList.front(), x);
  } else if (!_objectsList.empty()) {
    MoveObjects(0.0f);
    TryStartHelpWaiting();
  }
}

// Computes the repeat length of the endless rope and the window in which objects wrap. It scales
// StartPosition in place, so it is meant to run once for each freshly built set of views; a second
// run could stretch them again.
void AlphabetViewController::LayOutObjects() {
  if (_objectsList.empty()) return;
  std::vector<AlphabetObjectView*> ordered;
  for (const ViewPtr& view : _objectsList) ordered.push_back(view.get());
  // Only this list of pointers is sorted. _objectsList keeps the order of the level data.
  std::stable_sort(ordered.begin(), ordered.end(), [](const auto* a, const auto* b) {
    return a->StartPosition.x < b->StartPosition.x;
  });
  const float d = _level->DistanceBetweenLastObjects;
  float viewWidth = 0.0f;
  float leftEdge = 0.0f;
  if (_alphabetCamera) {
    const Platform::Bounds bounds =
        Quarn::Engine::CameraUtil::GetOrthographicBounds(_alphabetCamera);
    viewWidth = 2.0f * bounds.Extents().x;
    leftEdge = bounds.Min().x;
  }
  // The extra d is the gap between the last object and the first one when it comes round again.
  // Objects at 0, 4 and 8 with d = 4 give a span of 12.
  const float span = ordered.back()->StartPosition.x - ordered.front()->StartPosition.x + d;
  // A rope too short to fill the view is stretched until it does. For a view 20 wide, a span of 12
  // and d = 4, the stretch is 24 / 12 = 2: objects move to 0, 8 and 16 and the period becomes 24,
  // which keeps all gaps at 8. The span check prevents a division by zero, for instance with one
  // object and d = 0.
  if (viewWidth + d > span && span > 0.0f) {
    const float stretch = (viewWidth + d) / span;
    for (AlphabetObjectView* view : ordered) view->StartPosition.x *= stretch;
    _period = viewWidth + d;
  } else {
    _period = span;
  }
  // The window starts at least half a gap left of the view, so that objects jump while outside it.
  // Continuing the example with a left edge of -10, the window is min(-2, -12) = -12 to 12, which
  // is 2 units beyond the view on either side.
  _minX = std::min(ordered.front()->StartPosition.x - d / 2.0f, leftEdge - d / 2.0f);
  _maxX = _minX + _period;
}

// Sets an absolute position: the height is taken from the curve at x and the lift is added on top.
// Repeated calls with the same values therefore do not add up.
void AlphabetViewController::PlaceRope(const AlphabetObjectView& view, float x, float lift) const {
  if (view.RopeRoot) view.RopeRoot->Transform()->SetPosition({x, RopeY(x) + lift, 0.0f});
}

// Scrolls by dx and recomputes each rope from its StartPosition and the total offset, so wrapping
// never alters the stored values. Callers that set _objectOffset themselves pass 0 to apply it.
// Each rope is placed without lift, so a lift has to be applied after this call to remain visible.
void AlphabetViewController::MoveObjects(float dx) {
  _objectOffset += dx;
  for (const ViewPtr& view : _objectsList) {
    if (!view->RopeRoot) continue;
    float x = view->StartPosition.x + _objectOffset;
    // Wraps x into the window: with a window of -12 to 12 and a period of 24, an x of 16 becomes
    // -8. A period of 0 must skip the loops, because adding 0 would never end them.
    if (_period > 0.0f) {
      while (x < _minX) x += _period;
      while (x > _maxX) x -= _period;
    }
    PlaceRope(*view, x);
  }
  // One sound per stretch of scrolling. A single large jump also gives just one sound, because the
  // reference point moves to the current offset and not by one step.
  if (std::abs(_lastSoundPosition - _objectOffset) > ScrollSoundDistance) {
    PlayViewSound(_scrollObjectSound);
    _lastSoundPosition = _objectOffset;
  }
}

// Raises or lowers the ropes around the one being played while leaving their x alone. The lift is
// measured from the curve, not from the present height, so a tween can call this with each
// intermediate value. A null exception moves all of them.
void AlphabetViewController::LiftOtherRopes(const AlphabetObjectView* except, float lift) {
  for (const ViewPtr& view : _objectsList) {
    if (view.get() == except || !view->RopeRoot) continue;
    PlaceRope(*view, view->RopeRoot->Transform()->Position().x, lift);
  }
}

// Only builds the tween; the caller stores it or joins it to a sequence. It takes the starting
// lift because a bring-in that was interrupted halfway has raised the ropes by less than
// ObjectLift.
Platform::Tween AlphabetViewController::LowerOtherRopes(const ViewPtr& except, float from) {
  return Platform::Tweens::To(
      [self = Weak(), except](float lift) {
        if (auto controller = self.lock()) controller->LiftOtherRopes(except.get(), lift);
      },
      from, 0.0f, kLowerTime);
}

// Builds the rope, picture, question mark and silhouette for one level object. CommonConfig() is
// dereferenced without a check, so the caller must have tested it, as ShowObjects does. Missing
// prefabs or containers are tolerated: the parts that depend on them are left out.
AlphabetViewController::ViewPtr AlphabetViewController::CreateHangingObject(
    AlphabetLevelObject& levelObject, bool isNotCompletedForce) {
  AlphabetCommonBundleConfig& config = *CommonConfig();
  auto view = std::make_shared<AlphabetObjectView>();
  view->RopeRoot = InstantiateAlphabetPrefab(config.ObjectRopePrefab);
  if (view->RopeRoot) view->RopeRoot->Transform()->SetPosition(levelObject.ObjectStartPosition);

  const std::shared_ptr<AlphabetLevelData> record = LevelRecord();
  view->Completed = false;
  // Progress comes from the saved list of played IDs. With no record or no list the object counts
  // as unsolved, which later gives it the question mark and the silhouette.
  if (!isNotCompletedForce && record && record->PlayedSampleIds) {
    const auto& ids = *record->PlayedSampleIds;
    view->Completed = std::find(ids.begin(), ids.end(), levelObject.ID) != ids.end();
  }
  view->MinigameType = GetMinigameType(levelObject.ID);

  const Platform::Ref<AlphabetObjectInformer> informer = view->Informer();
  const Platform::Ref<Platform::Transform> container =
      informer && informer->ObjectContainer() ? informer->ObjectContainer()->Transform()
                                              : Platform::Ref<Platform::Transform>();
  const Platform::Ref<Platform::GameObject> picture =
      AssetProvider::Get(levelObject.ObjectPrefabReference);
  if (picture) {
    view->Object = container ? Platform::Object::Instantiate(picture, container)
                             : Platform::Object::Instantiate(picture);
    if (container) view->Object->Transform()->SetLocalPosition(Vector3::Zero());
  }
  if (informer && informer->QuestionMarkRoot()) {
    const auto mark = informer->QuestionMarkRoot();
    if (container) mark->Transform()->SetParent(container, true);
    mark->Transform()->SetLocalPosition(Vector3::Zero());
    mark->SetActive(!view->Completed);
  }

  view->StartPosition = levelObject.ObjectStartPosition;
  if (view->RopeRoot) {
    if (_objectRoot) view->RopeRoot->Transform()->SetParent(_objectRoot->Transform(), true);
    // The rope is put on the curve at its start x, so the height given in the level data does not
    // last beyond this point.
    PlaceRope(*view, view->StartPosition.x);
  }

  if (!view->Completed && view->Object) {
    const Platform::Ref<Platform::SkeletonRenderer> skeleton = SkeletonOf(view->Object);
    if (!skeleton) {
      Platform::Debug::LogError("skeletonRenderer == null");
    } else {
      // The skeleton has to be set up before its mesh bounds and atlas materials are read below.
      skeleton->Initialize(false);
      if (informer && informer->QuestionMarkRoot()) {
        const auto mesh = skeleton->GetComponent<Platform::MeshRenderer>();
        // Moves the mark from the container's origin to the middle of the drawn picture, which can
        // lie away from the skeleton's own origin. Without a mesh renderer, the skeleton's
        // position is used.
        informer->QuestionMarkRoot()->Transform()->SetPosition(
            mesh ? mesh->Bounds().Center() : skeleton->Transform()->Position());
      }
      const auto asset = skeleton->SkeletonDataAsset();
      if (asset && !asset->AtlasMaterials().empty() && config.ObjectSilhouetteMaterial) {
        const Platform::Ref<Platform::Material>& page = asset->AtlasMaterials().front();
        // Each view gets its own material, because the texture set on it belongs to this object;
        // sharing the config material would give all silhouettes the same picture. The override is
        // keyed by the first atlas page, and StartPlayObjectStory uses that same key to remove it
        // before destroying the material.
        view->SilhouetteMaterial = Platform::Material::Create(config.ObjectSilhouetteMaterial);
        if (page) view->SilhouetteMaterial->SetMainTexture(page->MainTexture());
        skeleton->SetMaterialOverride(page, view->SilhouetteMaterial);
      }
      // The animator and skeleton are stepped by hand so that the pose and the silhouette are in
      // place at once, without waiting for their next regular update.
      if (informer && informer->LeafAnimator()) informer->LeafAnimator()->Update(0.0f);
      skeleton->LateUpdate();
    }
  }
  return view;
}

// Returns the mini-game already recorded for this object, or draws one by weight and records it,
// so the object keeps the same game on later visits. Without a level record the draw is not stored
// and may differ next time.
AlphabetLevelObjectMinigame AlphabetViewController::GetMinigameType(std::int32_t objectId) {
  const std::shared_ptr<AlphabetLevelData> record = LevelRecord();
  if (record && record->ObjectMinigames)
    for (const SelectedMinigame& chosen : *record->ObjectMinigames)
      if (chosen.ObjectId == objectId) return chosen.Minigame;
  const AlphabetLevelObjectMinigame minigame = AlphabetObjectGame::GetRandomStartMinigame(
      _config.ObjectMinigameWeights(), AlphabetLevelObjectMinigame::GuessFirstLetter);
  if (record) {
    // The list is optional and may not exist yet, so it is created before the first entry is
    // added.
    if (!record->ObjectMinigames) record->ObjectMinigames.emplace();
    record->ObjectMinigames->push_back({objectId, minigame});
    FlushRecord();
  }
  return minigame;
}

// ---- object input ---------------------------------------------------------------------------

void AlphabetViewController::AssignEventHandlersToObjects() {
  const auto self = Weak();
  for (const ViewPtr& view : _objectsList) {
    if (!view->Object) continue;
    const Platform::Ref<Platform::Transform> object = view->Object->Transform();
    // The trigger goes on the first child if there is one, otherwise on the object itself.
    const Platform::Ref<Platform::GameObject> target =
        object->ChildCount() > 0 ? object->GetChild(0)->GameObject() : view->Object;
    const auto trigger = target->AddComponent<Platform::EventTrigger>();
    // The view owns the object that carries these handlers, so a strong pointer here would make
    // the view keep itself alive.
    const std::weak_ptr<AlphabetObjectView> weakView = view;
    // Wraps each action in the same checks: controller and view still alive, event data present,
    // primary pointer. The actions passed in below can therefore use their arguments without
    // testing them. Pointer ids of 0 or less pass; 1 and above are dropped.
    const auto handler = [self, weakView](auto member) {
      return [self, weakView, member](std::shared_ptr<PointerEventData> data) {
        auto controller = self.lock();
        auto objectView = weakView.lock();
        if (!controller || !objectView || !data || !IsPrimaryRopePointer(*data)) return;
        member(*controller, data, objectView);
      };
    };
    Extensions::AssignEventHandler<PointerEventData>(
        trigger, EventTriggerType::PointerDown,
        handler([](AlphabetViewController& c, const auto&, const ViewPtr& v) {
          c.OnObjectPointerDown(v);
        }));
    Extensions::AssignEventHandler<PointerEventData>(
        trigger, EventTriggerType::Drag,
        handler([](AlphabetViewController& c, const auto& data, const ViewPtr&) {
          c.OnDragObjects(data);
        }));
    Extensions::AssignEventHandler<PointerEventData>(
        trigger, EventTriggerType::EndDrag,
        handler([](AlphabetViewController& c, const auto& data, const ViewPtr& v) {
          c.OnDragObjects(data);
          c.OnEndDrag();
          c.OnObjectEndDrag(v);
        }));
    Extensions::AssignEventHandler<PointerEventData>(
        trigger, EventTriggerType::PointerUp,
        handler([](AlphabetViewController& c, const auto& data, const ViewPtr& v) {
          c.OnObjectPointerUp(data, v);
        }));
    Extensions::SetSortingLayerRecursively(view->Object, ObjectsSortingLayerID());
  }
}

// Shrinks the container to 95 percent as press feedback and remembers its former scale. There is
// one _savedScale for all objects, which works because only a single pointer gets through the
// handlers.
void AlphabetViewController::OnObjectPointerDown(const ViewPtr& view) {
  HideHand();
  const auto informer = view->Informer();
  if (!informer || !informer->ObjectContainer()) return;
  const auto container = informer->ObjectContainer()->Transform();
  _savedScale = container->LocalScale();
  container->SetLocalScale(_savedScale * kPressedScale);
}

// Restores the scale by assignment, so it does no harm that both the end of a drag and the release
// of the pointer call it.
void AlphabetViewController::OnObjectEndDrag(const ViewPtr& view) {
  const auto informer = view->Informer();
  if (informer && informer->ObjectContainer())
    informer->ObjectContainer()->Transform()->SetLocalScale(_savedScale);
}

void AlphabetViewController::OnObjectPointerUp(const std::shared_ptr<PointerEventData>& eventData,
                                               const ViewPtr& view) {
  // The scale is restored before the tests below, since a release that ends a drag must also undo
  // the press.
  OnObjectEndDrag(view);
  // A release at the end of a drag is scrolling, not a click. IgnoreClicks stops a second start
  // while the object is still being brought in.
  if (eventData->Dragging() || view->IgnoreClicks) return;
  BeginPlayObject(view, false);
  if (AlphabetCommonBundleConfig* config = CommonConfig())
    PlayViewSound(AssetProvider::GetOrNull(config->ObjectClickSound));
}

// Puts the controls into the state for choosing an object. Each path that returns from a mini-game
// or story to the rope ends here, since this replaces the back action that the earlier phase had
// installed.
void AlphabetViewController::SetBackAndResetButtonsToObjectChoiceMode() {
  if (!IsLearningPlanSubState()) SetLevelStripShown(true);
  TryStartHelpWaiting();
  SetResetButtonShown(true);
  SetExclusiveBack([self = Weak()] {
    auto controller = self.lock();
    if (!controller) return;
    if (controller->_crane) Platform::Object::Destroy(controller->_crane);
    controller->_crane = nullptr;
    // The ropes are children of this root and go with it. The reference is cleared so that a glide
    // still running sees no root and stops moving them.
    if (controller->_objectRoot) Platform::Object::Destroy(controller->_objectRoot);
    controller->_objectRoot = nullptr;
    controller->_backToMainMenu.Raise();
  });
}

// ---- scrolling ------------------------------------------------------------------------------

void AlphabetViewController::OnDragObjects(const std::shared_ptr<PointerEventData>& eventData) {
  HideHand();
  // Touching the rope stops its glide at once; otherwise the tween would keep overwriting the
  // offset while the finger moves it.
  TweenUtil::KillAndClear(_postObjectDragMovementSequence);
  if (!eventData || !_alphabetCamera) return;
  const Platform::Vector2 now = eventData->Position();
  const Platform::Vector2 before = now - eventData->Delta();
  // Both the present and the previous pointer position are converted to world space, so the rope
  // moves as far as the finger does at any screen size or camera zoom. If 100 pixels span one
  // unit, a 50 pixel move gives 0.5.
  const float dx = _alphabetCamera->ScreenToWorldPoint({now.x, now.y, 0.0f}).x -
                   _alphabetCamera->ScreenToWorldPoint({before.x, before.y, 0.0f}).x;
  MoveObjects(dx);
  _scrollChangeBuffer.Add(dx);
}

// Lets the rope glide on after release, by twice the average of the recent drag steps, slowing
// down over two seconds. An average of 0.5 carries it 1 unit further; a negative one carries it
// the other way.
void AlphabetViewController::OnEndDrag() {
  TryStartHelpWaiting();
  const float v = _scrollChangeBuffer.GetAverage(1.0f);
  TweenUtil::TryKill(_postObjectDragMovementSequence);
  const auto self = Weak();
  _postObjectDragMovementSequence = Platform::Tweens::To(
                                        [self](float offset) {
                                          auto controller = self.lock();
                                          if (!controller || !controller->_objectRoot) return;
                                          controller->_objectOffset = offset;
                                          controller->MoveObjects(0.0f);
                                        },
                                        _objectOffset, _objectOffset + 2.0f * v, kDragInertiaTime)
                                        .SetEase(Platform::Ease::OutQuad)
                                        .OnComplete([self] {
                                          if (auto controller = self.lock())
                                            controller->_postObjectDragMovementSequence = nullptr;
                                        });
}

// ---- help hand ------------------------------------------------------------------------------

void AlphabetViewController::TryStartHelpWaiting() {
  // The target is chosen when the waiting ends and not when it starts, because the rope may have
  // moved in the meantime.
  Onboarding::Tutorial::StartWaiting(
      _helpWaitingTween,
      [self = Weak()] {
        auto controller = self.lock();
        if (!controller) return;
        Platform::Ref<Platform::Camera> camera;
        if (const auto neighbours = controller->Neighbours()) camera = neighbours->UICamera();
        if (!camera) camera = controller->_alphabetCamera;
        if (!camera) return;
        const AlphabetObjectView* best = nullptr;
        float bestScore = std::numeric_limits<float>::max();
        for (const ViewPtr& view : controller->_objectsList) {
          if (!view->Object) continue;
          const float x = camera->WorldToViewportPoint(view->Object->Transform()->Position()).x;
          // In viewport space the middle is x = 0.5, so the score is the distance from the centre.
          // An unsolved object at 0.9 scores 0.4 and beats a completed one in the exact centre,
          // which scores 100.
          const float score = std::abs(0.5f - x) + (view->Completed ? kSolvedPenalty : 0.0f);
          if (score < bestScore) {
            bestScore = score;
            best = view.get();
          }
        }
        if (best != nullptr) controller->ShowHelpHandOn(best->Object->Transform());
      },
      HelpWaitingDelay);
}

// Shares _helpWaitingTween with the rope's own help, but the target is fixed by the caller and the
// delay is different.
void AlphabetViewController::TryStartHelpWaitingInMinigame(
    const Platform::Ref<Platform::Transform>& target) {
  Onboarding::Tutorial::StartWaiting(
      _helpWaitingTween,
      [self = Weak(), target] {
        if (auto controller = self.lock()) controller->ShowHelpHandOn(target);
      },
      MinigameHelpDelay);
}

void AlphabetViewController::ShowHelpHandOn(const Platform::Ref<Platform::Transform>& target) {
  AlphabetCommonBundleConfig* config = CommonConfig();
  if (!target || config == nullptr) return;
  Onboarding::Tutorial::ShowTutorialHand(_handObject, AssetProvider::GetOrNull(config->HelpHand()),
                                         target->Position(), target, kHandScale);
}

// ---- playing an object ----------------------------------------------------------------------

void AlphabetViewController::SetObjectInputEnabled(const AlphabetObjectView& view, bool enabled) {
  if (view.Object)
    if (const auto collider = view.Object->GetComponentInChildren<Platform::Collider2D>(true))
      collider->SetEnabled(enabled);
  if (_objectRoot)
    if (const auto trigger = _objectRoot->GetComponent<Platform::EventTrigger>())
      trigger->SetEnabled(enabled);
}

// Brings the chosen object to the middle, lifts the others out of the way and then starts its
// mini-game. Raycasts stay off from here until StartGuessMinigame or the back action below turns
// them on again, so every way out of this phase has to restore them.
void AlphabetViewController::BeginPlayObject(const ViewPtr& objectView, bool isForcePlay) {
  if (!objectView) return;
  HideHand();
  const bool fromMenu = !IsLearningPlanSubState();
  if (fromMenu) {
    if (informer_) informer_->IsExitingBack->SetValue(true);
    SetLevelStripShown(false);
    SetResetButtonShown(false);
  }
  SetRaycastEnabled(false);
  objectView->IgnoreClicks = true;
  // A glide left running would fight the bring-in tween, as both write _objectOffset.
  TweenUtil::KillAndClear(_postObjectDragMovementSequence);

  const auto self = Weak();
  TweenUtil::TryKill(_playSequence);
  Platform::Sequence play = Platform::Tweens::Sequence();
  if (_objectsList.size() > 1 && objectView->RopeRoot) {
    const float start = _objectOffset;
    // Shifts the whole rope so that the chosen one ends at x = 0. With an offset of 3 and the rope
    // at x = 5, the offset runs from 3 to -2. The wrapped position is used, so the rope travels
    // from where it is seen.
    const float end = start - objectView->RopeRoot->Transform()->Position().x;
    play.Append(Platform::Tweens::To(
        [self](float offset) {
          auto controller = self.lock();
          if (!controller) return;
          controller->_objectOffset = offset;
          controller->MoveObjects(0.0f);
        },
        start, end, kBringInTime));
    // A plain pointer is enough, since LiftOtherRopes only compares it and never reads through it.
    const AlphabetObjectView* played = objectView.get();
    // Runs alongside the scroll. MoveObjects places ropes without lift, so this step has to follow
    // it. The current lift is saved so that the back action can lower the ropes from the height
    // they have reached.
    play.Join(Platform::Tweens::To(
        [self, played](float lift) {
          auto controller = self.lock();
          if (!controller) return;
          controller->_savedObjectOffset = lift;
          controller->LiftOtherRopes(played, lift);
        },
        0.0f, ObjectLift, kBringInTime));
  }
  play.AppendCallback([self, objectView, isForcePlay] {
    auto controller = self.lock();
    if (!controller) return;
    objectView->IgnoreClicks = false;
    if (objectView->MinigameType == AlphabetLevelObjectMinigame::GuessFirstLetter)
      controller->StartGuessLetterMiniGame(objectView, isForcePlay);
    else
      controller->StartGuessSyllablesMiniGame(objectView);
  });
  _playSequence = play;

  SetExclusiveBack([self, objectView, fromMenu] {
    auto controller = self.lock();
    if (!controller) return;
    if (fromMenu) {
      if (controller->informer_) controller->informer_->IsExitingBack->SetValue(false);
      controller->SetLevelStripShown(true);
    }
    // Killing the sequence also drops its final callback, which would have started the mini-game
    // and cleared IgnoreClicks. That is why release has to clear the flag itself.
    TweenUtil::KillAndClear(controller->_playSequence);
    controller->PlayClickSound();
    const auto release = [self, objectView] {
      objectView->IgnoreClicks = false;
      if (auto alive = self.lock()) alive->SetRaycastEnabled(true);
    };
    // Ropes that have been raised are lowered first, and raycasts come back only when they are
    // down. If nothing was lifted there is no tween to wait for and input returns at once.
    if (controller->_savedObjectOffset > 0.0f) {
      TweenUtil::TryKill(controller->_lowerSequence);
      controller->_lowerSequence =
          controller->LowerOtherRopes(objectView, controller->_savedObjectOffset)
              .OnComplete(release);
    } else {
      release();
    }
    controller->SetBackAndResetButtonsToObjectChoiceMode();
  });
}

// Null when no mini-game is open or when the stored view does not implement the interface, so
// callers have to test the result.
IAlphabetLetterMinigame* AlphabetViewController::MiniGame() const {
  return dynamic_cast<IAlphabetLetterMinigame*>(_miniGameView.Get());
}

// Common start for both mini-games: creates the view, subscribes to its events, lets the callback
// initialise it, then either plays the story of a completed object or installs the back action for
// a game in progress.
template <class T>
void AlphabetViewController::StartGuessMinigame(
    const ViewPtr& view, ViewReference& reference,
    const Base::Action<const Platform::Ref<T>&>& initCallback) {
  SetObjectInputEnabled(*view, false);
  const Platform::Ref<T> miniGame = InstantiateAlphabetPrefab<T>(reference);
  if (!miniGame) {
    Quarn::LogUtil::LogError("The object mini-game template is missing");
    // Without a template there is no game whose end would restore input, so it is given back here.
    SetObjectInputEnabled(*view, true);
    SetRaycastEnabled(true);
    SetBackAndResetButtonsToObjectChoiceMode();
    return;
  }
  const auto self = Weak();
  miniGame->RightVariantSelected().Subscribe([self] {
    auto controller = self.lock();
    if (!controller) return;
    controller->HideHand();
    controller->SetRaycastEnabled(false);
    // After the right answer, back is disabled until PlayObjectStory installs its own action. A
    // press in between would otherwise destroy the game while its solved sequence is under way.
    if (controller->informer_ && controller->informer_->BackButton)
      controller->informer_->BackButton->OnClick().RemoveAllListeners();
  });
  miniGame->Completed().Subscribe([self, view] {
    auto controller = self.lock();
    if (!controller) return;
    controller->ShowLetter(true);
    controller->StartPlayObjectStory(view);
    controller->_objectMiniGameSolved.Raise(controller->ObjectId(*view));
    view->Completed = true;
  });
  // Initialisation comes after the subscriptions, so events raised during Init already reach the
  // handlers.
  if (initCallback) initCallback(miniGame);
  _miniGameView = miniGame;
  SetRaycastEnabled(true);

  if (view->Completed) {
    if (const auto informer = view->Informer()) informer->HideRope();
    // A completed object has its silhouette already removed or never had one, so the reveal in
    // StartPlayObjectStory is skipped.
    PlayObjectStory(view);
    return;
  }
  ShowLetter(false);
  SetExclusiveBack([self, view] {
    auto controller = self.lock();
    if (!controller) return;
    if (controller->informer_) controller->informer_->IsExitingBack->SetValue(false);
    controller->FadePreviousSound();
    controller->PlayClickSound();
    if (IAlphabetLetterMinigame* game = controller->MiniGame()) game->HideAndDestroy();
    controller->_miniGameView = nullptr;
    // When the level was opened for one particular object there is no choice to return to, so back
    // leaves for the main menu.
    if (controller->_initArgs.ForceObject) {
      controller->_backToMainMenu.Raise();
      return;
    }
    TweenUtil::TryKill(controller->_lowerSequence);
    controller->_lowerSequence =
        controller->LowerOtherRopes(view, controller->_savedObjectOffset).OnComplete([self, view] {
          auto alive = self.lock();
          if (!alive) return;
          // Input returns only after the ropes are down, so they cannot be dragged or clicked
          // while the tween is still placing them.
          alive->SetRaycastEnabled(true);
          alive->SetObjectInputEnabled(*view, true);
          alive->ShowLetter(true);
        });
    controller->SetBackAndResetButtonsToObjectChoiceMode();
  });
}

void AlphabetViewController::StartGuessLetterMiniGame(const ViewPtr& view, bool isForcePlay) {
  AlphabetCommonBundleConfig& config = *CommonConfig();
  const auto self = Weak();
  StartGuessMinigame<AlphabetGuessLetterInformer>(
      view, config.GuessLetterMinigamePrefab,
      [self, view, isForcePlay](const Platform::Ref<AlphabetGuessLetterInformer>& miniGame) {
        auto controller = self.lock();
        if (!controller) return;
        AlphabetLevel& level = *controller->_level;
        const Platform::Ref<AlphabetGuessLetterInformer> game = miniGame;
        // Subscribed before Init below, so a start signalled from within Init is heard. The help
        // hand begins waiting only when the spoken task has ended, and only if the game can name
        // its correct item.
        miniGame->Started().Subscribe([self, game] {
          auto alive = self.lock();
          if (!alive || !game) return;
          Quarn::LogUtil::Log(*game, "Started");
          auto& sounds = alive->_level->GuessLetterMinigameSounds;
          if (sounds.empty()) return;
          // The upper bound is exclusive for whole numbers, so the pick is a valid index. The
          // empty list was ruled out above.
          const int pick = Platform::Random::Range(0, static_cast<int>(sounds.size()));
          alive->PlayControlledSound(
              Quarn::Engine::AssetProvider::GetOrNull(sounds[static_cast<std::size_t>(pick)]), 0.0f,
              [self, game] {
                auto again = self.lock();
                if (!again || !game) return;
                if (const auto item = game->CorrectItem())
                  again->TryStartHelpWaitingInMinigame(item->Transform());
              });
        });
        GuessLetterInitArgs args;
        args.Letter = level.DisplayName();
        const AlphabetLevelObject& object =
            level.Objects[static_cast<std::size_t>(view->DataIndex)];
        args.ObjectName = object.Caption;
        // Without a localized config for the level's language, LetterSet keeps its default value.
        if (const AlphabetCommonBundleLocalizedConfig* localized =
                controller->CommonConfig()->GetLocalizedConfig(level.Language))
          args.LetterSet = localized->LetterSet;
        // A forced play presents even a completed object to the game as unsolved.
        args.Completed = !isForcePlay && view->Completed;
        args.CustomLeafScale = level.LevelSettings.CustomLeafScale;
        miniGame->Init(args);
      });
}

void AlphabetViewController::StartGuessSyllablesMiniGame(const ViewPtr& view) {
  AlphabetCommonBundleConfig& config = *CommonConfig();
  const auto self = Weak();
  StartGuessMinigame<AlphabetGuessSyllablesInformer>(
      view, config.GuessSyllableMinigamePrefab,
      [self, view](const Platform::Ref<AlphabetGuessSyllablesInformer>& miniGame) {
        auto controller = self.lock();
        if (!controller) return;
        const AlphabetLevelObject& object =
            controller->_level->Objects[static_cast<std::size_t>(view->DataIndex)];
        GuessSyllablesInitArgs args;
        args.ContentCommonBundle = controller->_initArgs.ContentCommonBundle;
        args.Config = controller->_initArgs.ContentCommonBundleConfig;
        args.SyllablesText = object.SyllablesText();
        args.ObjectName = object.Caption;
        args.Completed = view->Completed;
        miniGame->Init(args);
      });
}

// ---- the story ------------------------------------------------------------------------------

void AlphabetViewController::StartPlayObjectStory(const ViewPtr& view) {
  const auto informer = view->Informer();
  if (!informer) {
    PlayObjectStory(view);
    return;
  }
  const auto self = Weak();
  informer->RotateAndShow(
      [view] {
        if (const auto rope = view->Informer())
          if (rope->QuestionMarkRoot()) rope->QuestionMarkRoot()->SetActive(false);
        if (const auto skeleton = SkeletonOf(view->Object))
          if (const auto asset = skeleton->SkeletonDataAsset();
              asset && !asset->AtlasMaterials().empty())
            skeleton->RemoveMaterialOverride(asset->AtlasMaterials().front());
        // Destroyed only after the override is gone, so the skeleton is not left drawing with a
        // destroyed material. This view created the material, so nobody else needs it.
        if (view->SilhouetteMaterial) Platform::Object::Destroy(view->SilhouetteMaterial);
        view->SilhouetteMaterial = nullptr;
      },
      [self, view] {
        if (auto controller = self.lock()) controller->PlayObjectStory(view);
      });
}

// Zooms the object in while its name is spoken, then hands over to EndPlayObjectStory. The view's
// DataIndex must be valid, as it is used without a range check.
void AlphabetViewController::PlayObjectStory(const ViewPtr& view) {
  AlphabetCommonBundleConfig& config = *CommonConfig();
  AlphabetLevelObject& object = _level->Objects[static_cast<std::size_t>(view->DataIndex)];
  const Platform::Ref<Platform::AudioClip> caption =
      AssetProvider::GetOrNull(object.CaptionSoundReference);
  PlayControlledSound(caption, 0.0f);
  PlayViewSound(AssetProvider::GetOrNull(config.ObjectZoomSound));

  const auto self = Weak();
  const std::int32_t id = object.ID;
  TweenUtil::TryKill(_storySequence);
  Platform::Sequence story = Platform::Tweens::Sequence();
  if (view->Object)
    story.Append(Platform::Tweens::Scale(view->Object->Transform(),
                                         Vector3(kStoryZoom, kStoryZoom, kStoryZoom),
                                         kStoryZoomTime)
                     .SetEase(Platform::Ease::OutBack));
  story.AppendCallback([view] { SetInteracting(view->Object, true); });
  // The wait follows the zoom, which takes one second itself. A caption of 2 seconds gives a wait
  // of 1.5 and ends the story at 2.5 seconds; one shorter than 0.5 seconds, or none at all, gives
  // no wait, because the length is clamped at 0.
  story.AppendInterval(std::max(0.0f, (caption ? caption->Length() : 0.0f) - 0.5f));
  story.AppendCallback([self, view, id] {
    auto controller = self.lock();
    if (!controller) return;
    // The clean-up runs before the event, so listeners find the mini-game already dismissed.
    controller->EndPlayObjectStory(view);
    controller->_objectMiniGameStoryEnded.Raise(id);
  });
  _storySequence = story;

  const bool fromMenu = !IsLearningPlanSubState();
  SetExclusiveBack([self, fromMenu] {
    auto controller = self.lock();
    if (!controller) return;
    if (controller->informer_) controller->informer_->IsExitingBack->SetValue(false);
    if (fromMenu) controller->SetLevelStripShown(true);
    controller->PlayClickSound();
    controller->FadePreviousSound();
    // As if the story had run out.
    controller->_storySequence.Complete(true);
  });
}

// Closes the mini-game and returns to the rope, or to the main menu if the level was opened for a
// single object. Runs as the last step of the story sequence, whether that ran its course or was
// completed early by back.
void AlphabetViewController::EndPlayObjectStory(const ViewPtr& view) {
  // The one this controller made, else whichever the scene shows (syllables first).
  IAlphabetLetterMinigame* shown = MiniGame();
  if (shown == nullptr) {
    if (const auto syllables = Extensions::TryFindInScene<AlphabetGuessSyllablesInformer>(Scene()))
      shown = syllables.Get();
    else if (const auto letter = Extensions::TryFindInScene<AlphabetGuessLetterInformer>(Scene()))
      shown = letter.Get();
  }
  if (shown != nullptr) shown->HideAndDestroy();
  _miniGameView = nullptr;
  if (_initArgs.ForceObject) {
    _backToMainMenu.Raise();
    return;
  }
  AlphabetCommonBundleConfig& config = *CommonConfig();
  if (const auto informer = view->Informer()) informer->ShowRope();
  PlayViewSound(AssetProvider::GetOrNull(config.ObjectZoomSound));

  const auto self = Weak();
  // Called from the story's own last step, which is ending: it is replaced, not killed.
  Platform::Sequence back = Platform::Tweens::Sequence();
  if (view->Object)
    back.Append(Platform::Tweens::Scale(view->Object->Transform(), Vector3::One(), kZoomBackTime));
  // The ropes come down from the full ObjectLift, because a story is reached only after the
  // bring-in has finished. This takes 1 second against 0.3 for the zoom, so the callback below
  // waits for the ropes.
  back.Join(LowerOtherRopes(view, ObjectLift));
  back.AppendCallback([self, view] {
    auto controller = self.lock();
    if (!controller) return;
    controller->SetObjectInputEnabled(*view, true);
    controller->SetRaycastEnabled(true);
    SetInteracting(view->Object, false);
    controller->SetBackAndResetButtonsToObjectChoiceMode();
  });
  _storySequence = back;
  SetResetButtonShown(true);
  SetExclusiveBack([self] {
    auto controller = self.lock();
    if (!controller) return;
    controller->PlayClickSound();
    // Back during the return jumps to its end and runs the callback above, which restores input
    // and installs the back action for choosing an object.
    controller->_storySequence.Complete(true);
  });
}

void AlphabetViewController::ClearObjects() {
  // Tweens stop first, so that none of them moves or scales an object that is being destroyed
  // below.
  KillObjectTweens();
  if (_objectRoot) Platform::Object::Destroy(_objectRoot);
  _objectRoot = nullptr;
  for (const ViewPtr& view : _objectsList) view->Destroy();
  _objectsList.clear();
  HideHand();
}

}  // namespace Velmoor::App::Alphabet

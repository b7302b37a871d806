#pragma once
// Count sea creatures: packs of sea creatures stand beside the sea, the right one (holding the
// target number) at a random place among the template's first distractors, each pack with a
// creature kind of its own. The child drags a pack; released with its own position in the sea it
// is emptied (its creatures jump to the places in the water, about 1.5 s) and no other pack can
// be taken meanwhile. The right pack's creatures play their finish and the activity completes
// 4 s later; a wrong pack's creatures swim away and the child tries again (a mistake). Released
// elsewhere a pack flies back in 0.5 s. A template without a pack of the target count, with too
// few distractor packs, creature kinds or water places is logged and offers the pass button at
// once. Main thread only.

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "base/Event.h"
#include "edition/core/data/MarwenDescriptions.h"
#include "edition/kit/IDraggableController.h"
#include "edition/kit/MarwenActivityController.h"
#include "edition/kit/MarwenActivityStateBase.h"
#include "edition/kit/MarwenTutorialHands.h"
#include "framework/core/disposables/DisposableBase.h"
#include "framework/core/disposables/DisposableToken.h"
#include "framework/engine/assets/AssetReference.h"
#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tween.h"

namespace Platform {
class Animator;
class Camera;
class Collider2D;
class SortingGroup;
class SpriteRenderer;
}  // namespace Platform

namespace Velmoor::Marwen::Core::Activities::CountSeaCreatures {

class MarwenCountSeaCreaturesActivity final : public MarwenActivityDescription {
 public:
  MarwenCountSeaCreaturesActivity() = default;

  Quarn::Engine::AssetReference<Platform::GameObject> EnvironmentPrefab;
  // One is chosen at random at every start.
  std::vector<Quarn::Engine::AssetReference<Platform::GameObject>> ObjectPrefabs;
  std::int32_t Target = 0;
};

class MarwenCountSeaCreaturesAnimalHierarchy final : public Platform::MonoBehaviour {
 public:
  MarwenCountSeaCreaturesAnimalHierarchy() = default;

  std::int32_t AnimalIndex = 0;
  Platform::Ref<Platform::Animator> Animator;
};

class MarwenCountSeaCreaturesPackHierarchy final : public Platform::MonoBehaviour {
 public:
  MarwenCountSeaCreaturesPackHierarchy() = default;

  // The number of creatures the pack holds.
  std::int32_t Target() const noexcept { return static_cast<std::int32_t>(AnimalPositions.size()); }

  Platform::Ref<Platform::SortingGroup> SortingGroup;
  std::vector<Platform::Ref<Platform::Transform>> AnimalPositions;
  Platform::Ref<Platform::SpriteRenderer> PackSpriteRenderer;
  Platform::Ref<Velmoor::Lib::Util::SimpleDraggableBehaviour> SimpleDraggableBehaviour;
};

class MarwenCountSeaCreaturesHierarchy final : public Platform::MonoBehaviour {
 public:
  MarwenCountSeaCreaturesHierarchy() = default;

  Platform::Ref<Platform::GameObject> TutorialHand;
  // One template creature per kind.
  std::vector<Platform::Ref<MarwenCountSeaCreaturesAnimalHierarchy>> Animals;
  std::vector<Platform::Ref<MarwenCountSeaCreaturesPackHierarchy>> Packs;
  // Their count is the number of packs shown.
  std::vector<Platform::Ref<Platform::Transform>> PackPositions;
  // The creatures' places in the water.
  std::vector<Platform::Ref<Platform::Transform>> AnimalPositions;
  // The sea; its position is the end of the drag hint.
  Platform::Ref<Platform::Collider2D> DropZone;
  Platform::Ref<Platform::Animator> WaterAnimator;
  Platform::Ref<Platform::AudioSource> AudioSource;
  Platform::Ref<Platform::AudioClip> TakePackAudioClip;
  Platform::Ref<Platform::AudioClip> PutAudioClip;
  Platform::Ref<Platform::AudioClip> WrongAudioClip;
  Platform::Ref<Platform::AudioClip> RightAudioClip;
};

class MarwenCountSeaCreaturesAnimalController final : public Quarn::Disposable::DisposableBase {
 public:
  static constexpr float MoveOutDistance = 20.0f;
  static constexpr float MoveOutSeconds = 2.0f;
  static const int Speed;

  explicit MarwenCountSeaCreaturesAnimalController(
      Platform::Ref<MarwenCountSeaCreaturesAnimalHierarchy> hierarchy);
  ~MarwenCountSeaCreaturesAnimalController() override;

  const Platform::Ref<MarwenCountSeaCreaturesAnimalHierarchy>& Hierarchy() const noexcept {
    return _hierarchy;
  }
  void SetSpeed(float value);
  // The jump into the water, ending at world scale 1; for the caller's sequence.
  Platform::Tween DoMoveToPosition(float duration, const Platform::Ref<Platform::Transform>& place);
  void MoveOut();
  void PlayAction();

 private:
  Platform::Ref<MarwenCountSeaCreaturesAnimalHierarchy> _hierarchy;
};

class MarwenCountSeaCreaturesPackController final
    : public Quarn::Disposable::DisposableBase,
      public Context::Activities::DraggableControllerBase {
 public:
  static constexpr int HeldOrder = 10;
  static constexpr int ReturnOrder = 5;
  static constexpr int HintOrder = 30;
  static constexpr float MoveBackSeconds = 0.5f;
  static constexpr float FadeSeconds = 0.2f;
  static constexpr float ReleaseSeconds = 1.5f;

  MarwenCountSeaCreaturesPackController(
      Platform::Ref<MarwenCountSeaCreaturesPackHierarchy> hierarchy,
      const Platform::Ref<Platform::GameObject>& animalTemplate,
      const Platform::Ref<Platform::Transform>& place, bool isTarget,
      Platform::Ref<Platform::Camera> camera);
  ~MarwenCountSeaCreaturesPackController() override;

  bool IsTarget() const noexcept { return _isTarget; }
  bool Completed() const noexcept { return _completed; }
  bool Locked() const noexcept { return _locked; }
  void SetLocked(bool value) { _locked = value; }
  const Platform::Ref<Platform::Transform>& Transform() const noexcept { return _transform; }
  const Platform::Vector3& StartPosition() const noexcept { return _startPosition; }
  const Platform::Ref<MarwenCountSeaCreaturesPackHierarchy>& Hierarchy() const noexcept {
    return _hierarchy;
  }
  const std::vector<std::shared_ptr<MarwenCountSeaCreaturesAnimalController>>& Animals()
      const noexcept {
    return _animals;
  }

  void MoveBack();
  void ReleaseFish(const std::vector<Platform::Ref<Platform::Transform>>& places);
  void MoveOut();
  // A ghost of the pack with its creatures that cannot be grabbed.
  Platform::Ref<Platform::GameObject> GetCopy() const;
  static void DoFade(const Platform::Ref<Platform::GameObject>& pack, float value);

  Base::Event<MarwenCountSeaCreaturesPackController&> Taken, Dropped, FishReleased;

  // ---- IDraggableController: world points, but the pointer-up's screen point ----
  void OnHandlePointerDown(const Platform::Vector3& position) override;
  // Every phase of a drag arrives through OnHandleDrag: these two throw
  // Base::NotImplementedException.
  void OnHandleBeginDrag(const Platform::Vector3& position) override;
  void OnHandleEndDrag(const Platform::Vector3& position) override;
  void OnHandleDrag(const Platform::Vector3& position) override;
  void OnHandlePointerUp(const Platform::Vector3& position, bool isDragging) override;

 private:
  Platform::Vector3 ToWorld(const Platform::Vector2& screen) const;
  void SetOrder(int order);
  void SubscribeMoves();
  void ClearMoves();

  Platform::Ref<MarwenCountSeaCreaturesPackHierarchy> _hierarchy;
  Platform::Ref<Platform::Transform> _transform;
  Platform::Ref<Velmoor::Lib::Util::SimpleDraggableBehaviour> _draggableBehaviour;
  Platform::Ref<Platform::Camera> _camera;
  std::vector<std::shared_ptr<MarwenCountSeaCreaturesAnimalController>> _animals;
  Platform::Vector3 _startPosition;
  int _baseOrder = 0;
  Platform::Vector3 _lastPosition;
  Quarn::Disposable::DisposableToken<> _move;
  bool _locked = false;
  bool _isTarget;
  bool _completed = false;
  Base::Subscription _down;
  std::vector<Base::Subscription> _moves;
};

class MarwenCountSeaCreaturesController final
    : public MarwenActivityController<MarwenCountSeaCreaturesActivity> {
 public:
  static constexpr float IntroTutorialDelay = 6.0f;
  static constexpr float OutsideTutorialDelay = 5.0f;
  static constexpr float WrongTutorialDelay = 3.0f;
  static constexpr float TutorialRepeat = 5.0f;
  static constexpr float CompleteDelay = 4.0f;
  static const int WaterFx;

  explicit MarwenCountSeaCreaturesController(Platform::Ref<Platform::GameObject> objectTemplate);
  ~MarwenCountSeaCreaturesController() override;

  // False (logged) when the template cannot be played.
  bool CreatePacks();
  void SetPackLocked(bool value);
  void PlayTutorial(float delay);
  void HandlePackTaken(MarwenCountSeaCreaturesPackController& pack);
  void HandlePackDropped(MarwenCountSeaCreaturesPackController& pack);
  void HandleFishReleased(MarwenCountSeaCreaturesPackController& pack);

  const Platform::Ref<MarwenCountSeaCreaturesHierarchy>& Hierarchy() const noexcept {
    return _hierarchy;
  }
  // The right pack first.
  const std::vector<std::shared_ptr<MarwenCountSeaCreaturesPackController>>& Packs()
      const noexcept {
    return _packs;
  }
  const std::shared_ptr<MarwenDragTutorialController>& Tutorial() const noexcept {
    return _tutorial.Value();
  }

 protected:
  void OnInit() override;

 private:
  void PlayOnce(const Platform::Ref<Platform::AudioClip>& clip);
  void PlayPhrase(const std::vector<Quarn::Engine::AssetReference<Platform::AudioClip>>& phrases);

  Platform::Ref<Platform::GameObject> _object;
  Platform::Ref<MarwenCountSeaCreaturesHierarchy> _hierarchy;
  std::vector<std::shared_ptr<MarwenCountSeaCreaturesPackController>> _packs;
  Quarn::Disposable::DisposableToken<MarwenDragTutorialController> _tutorial;
};

class MarwenCountSeaCreaturesState final
    : public MarwenActivityStateBase<MarwenCountSeaCreaturesActivity> {
 public:
  static constexpr std::string_view Name = "MarwenCountSeaCreaturesState";

  MarwenCountSeaCreaturesState(Platform::Ref<MarwenCountSeaCreaturesActivity> description,
                               Core::LevelMarwenStateContext& levelContext);
  ~MarwenCountSeaCreaturesState() override;

  void Start() override;

  const std::shared_ptr<MarwenCountSeaCreaturesController>& Controller() const noexcept {
    return _controller;
  }

 private:
  std::shared_ptr<MarwenCountSeaCreaturesController> _controller;
};

}  // namespace Velmoor::Marwen::Core::Activities::CountSeaCreatures

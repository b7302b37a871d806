#pragma once
// Place magnets: a desk of number cells laid out from a text pattern ('x' a target cell, any
// other character a distractor) and coloured magnets waiting at their start positions. A magnet
// can be dragged once: dropped (by the pointer's last point) on a free target cell it sticks and
// a fresh magnet of its colour waits at its start; any other drop is a mistake and it falls off
// the desk. With every target cell filled the cells flash 1 s later and the activity completes
// 4 s after that. A pattern the desk cannot be laid out from is logged and offers the pass
// button at once. Main thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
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

namespace Platform {
class Animator;
class BoxCollider2D;
class Camera;
class Collider2D;
class Renderer;
class RichTextWorld;
}  // namespace Platform

namespace Velmoor::Marwen::Core::Activities::PlaceMagnets {

class MarwenPlaceMagnetsActivity final : public MarwenActivityDescription {
 public:
  MarwenPlaceMagnetsActivity() = default;

  Quarn::Engine::AssetReference<Platform::GameObject> EnvironmentPrefab;
  Quarn::Engine::AssetReference<Platform::GameObject> ObjectPrefab;
  std::int32_t Target = 0;
  std::string CellPattern;
};

class MarwenPlaceMagnetsCellHierarchy final : public Platform::MonoBehaviour {
 public:
  MarwenPlaceMagnetsCellHierarchy() = default;

  // The filled look; hidden until a magnet is placed.
  Platform::Ref<Platform::Animator> Animator;
  Platform::Ref<Platform::RichTextWorld> Label;
  Platform::Ref<Platform::Collider2D> Collider2D;
};

class MarwenPlaceMagnetsMagnetHierarchy final : public Platform::MonoBehaviour {
 public:
  MarwenPlaceMagnetsMagnetHierarchy() = default;

  Platform::Ref<Platform::Animator> Animator;
  Platform::Ref<Velmoor::Lib::Util::SimpleDraggableBehaviour> SimpleDraggableBehaviour;
  // The magnet's body: its sorting order and colour.
  Platform::Ref<Platform::Renderer> MeshRenderer;
  std::int32_t Index = 0;
  Platform::Ref<Platform::AudioSource> AudioSource;
  Platform::Ref<Platform::AudioClip> TakeAudioClip;
  Platform::Ref<Platform::AudioClip> OnDeskAudioClip;
  Platform::Ref<Platform::AudioClip> FaultAudioClip;
};

class MarwenPlaceMagnetsHierarchy final : public Platform::MonoBehaviour {
 public:
  MarwenPlaceMagnetsHierarchy() = default;

  Platform::Ref<Platform::GameObject> MagnetPrefab;
  Platform::Ref<Platform::GameObject> CellPrefab;
  // One magnet waits at each; the index is the magnet's colour.
  std::vector<Platform::Ref<Platform::Transform>> StartMagnetPositions;
  Platform::Ref<Platform::GameObject> TutorialHand;
  // The desk area the cells are spread over.
  Platform::Ref<Platform::BoxCollider2D> Desc;
  Platform::Ref<Platform::AudioSource> FinalAudioSource;
};

class MarwenPlaceMagnetsMagnetController;

class MarwenPlaceMagnetsCellController final : public Quarn::Disposable::DisposableBase {
 public:
  static constexpr float LabelFadeSeconds = 0.3f;
  static constexpr float PaintedDelay = 1.0f;
  static const int FlashParameterId;
  static const int ColorParameterId;

  MarwenPlaceMagnetsCellController(Platform::Ref<MarwenPlaceMagnetsCellHierarchy> hierarchy,
                                   std::int32_t number, bool isTarget);
  ~MarwenPlaceMagnetsCellController() override;

  bool IsTarget() const noexcept { return _isTarget; }
  std::int32_t Number() const noexcept { return _number; }
  bool HasAssignedMagnet() const noexcept { return _magnet != nullptr; }
  MarwenPlaceMagnetsMagnetController* Magnet() const noexcept { return _magnet; }
  Platform::Vector3 Position() const;
  const Platform::Ref<MarwenPlaceMagnetsCellHierarchy>& Hierarchy() const noexcept {
    return _hierarchy;
  }

  bool IsPointInCell(const Platform::Vector3& point) const;
  void AssignMagnet(MarwenPlaceMagnetsMagnetController& magnet);
  void PlayFinishAnimation();

  Base::Event<> Painted;

 private:
  Platform::Ref<MarwenPlaceMagnetsCellHierarchy> _hierarchy;
  std::int32_t _number;
  bool _isTarget;
  MarwenPlaceMagnetsMagnetController* _magnet = nullptr;
};

class MarwenPlaceMagnetsMagnetController final
    : public Quarn::Disposable::DisposableBase,
      public Context::Activities::DraggableControllerBase {
 public:
  static constexpr float DeskMoveSeconds = 0.15f;
  static constexpr int HeldOrder = 30;
  static constexpr int DroppedOrder = 20;
  static constexpr float FloorY = -4.0f;
  static const int ColorParameterId;
  static const int DeskPlaceParameterId;
  static const int FallParameterId;
  static const int FinishParameterId;

  MarwenPlaceMagnetsMagnetController(Platform::Ref<MarwenPlaceMagnetsMagnetHierarchy> hierarchy,
                                     std::int32_t index,
                                     const Platform::Ref<Platform::Transform>& anchor,
                                     Platform::Ref<Platform::Camera> camera);
  ~MarwenPlaceMagnetsMagnetController() override;

  std::int32_t Index() const noexcept { return _index; }
  const Platform::Ref<Platform::Transform>& Transform() const noexcept { return _transform; }
  const Platform::Ref<MarwenPlaceMagnetsMagnetHierarchy>& Hierarchy() const noexcept {
    return _hierarchy;
  }
  bool IsHeld() const noexcept { return _lastPointerPosition.has_value(); }

  void PlaceOnDesk(const Platform::Vector3& position);
  void DropOnTheFloor();
  void PlayFinishAnimation();
  // A ghost of the magnet that cannot be grabbed, drawn above the others.
  Platform::Ref<Platform::GameObject> GetCopy() const;
  // Clears the pointer handlers: the magnet can no longer be dragged.
  void Unsubscribe();
  static void DoFade(const Platform::Ref<Platform::GameObject>& magnet, float value);

  Base::Event<MarwenPlaceMagnetsMagnetController&> Taken;
  // The magnet and the pointer's last world point.
  Base::Event<MarwenPlaceMagnetsMagnetController&, Platform::Vector3> Dropped;

  // ---- IDraggableController (screen points) ----
  void OnHandlePointerDown(const Platform::Vector3& position) override;
  // Every phase of a drag arrives through OnHandleDrag: these two throw
  // Base::NotImplementedException.
  void OnHandleBeginDrag(const Platform::Vector3& position) override;
  void OnHandleEndDrag(const Platform::Vector3& position) override;
  void OnHandleDrag(const Platform::Vector3& position) override;
  void OnHandlePointerUp(const Platform::Vector3& position, bool isDragging) override;

 private:
  Platform::Vector3 ToWorld(const Platform::Vector3& screen) const;
  void SetOrder(int order);
  void PlayOnce(const Platform::Ref<Platform::AudioClip>& clip);

  Platform::Ref<MarwenPlaceMagnetsMagnetHierarchy> _hierarchy;
  std::int32_t _index;
  Platform::Ref<Platform::Transform> _transform;
  Platform::Ref<Platform::Camera> _camera;
  int _baseOrder = 0;
  std::optional<Platform::Vector3> _lastPointerPosition;
  std::vector<Base::Subscription> _handlers;
};

class MarwenPlaceMagnetsController final
    : public MarwenActivityController<MarwenPlaceMagnetsActivity> {
 public:
  static constexpr float IntroTutorialDelay = 6.0f;
  static constexpr float RightTutorialDelay = 6.0f;
  static constexpr float WrongTutorialDelay = 3.0f;
  static constexpr float TutorialRepeat = 5.0f;
  static constexpr float CompleteDelay = 4.0f;
  static constexpr std::int32_t MaxDigit = 9;

  // The rows of the pattern, a row's true entries its target cells; none (the reason in `error`)
  // when no desk can be laid out from it.
  static std::optional<std::vector<std::vector<bool>>> ParsePattern(const std::string& pattern,
                                                                    std::string& error);

  explicit MarwenPlaceMagnetsController(Platform::Ref<Platform::GameObject> objectTemplate);
  ~MarwenPlaceMagnetsController() override;

  bool IsAllAssigned() const;
  void CreateCells();
  void SpawnMagnets();
  void SpawnMagnetInPosition(std::int32_t index);
  void StartTutorial(float delay);
  void PlayFinishAnimation();
  void HandleCellPainted();
  void HandleMagnetTaken(MarwenPlaceMagnetsMagnetController& magnet);
  void HandleMagnetDropped(MarwenPlaceMagnetsMagnetController& magnet,
                           const Platform::Vector3& point);

  const Platform::Ref<MarwenPlaceMagnetsHierarchy>& Hierarchy() const noexcept {
    return _hierarchy;
  }
  // Row by row from the top, each row from the left.
  const std::vector<std::shared_ptr<MarwenPlaceMagnetsCellController>>& Cells() const noexcept {
    return _cells;
  }
  const std::vector<std::shared_ptr<MarwenPlaceMagnetsMagnetController>>& NotAssignedMagnets()
      const noexcept {
    return _notAssignedMagnets;
  }
  // Every magnet made, in order.
  const std::vector<std::shared_ptr<MarwenPlaceMagnetsMagnetController>>& Magnets() const noexcept {
    return _magnets;
  }
  const std::shared_ptr<MarwenDragTutorialController>& Tutorial() const noexcept {
    return _tutorial.Value();
  }
  MarwenPlaceMagnetsMagnetController* HintedMagnet() const noexcept {
    return _tutorial.Value() ? _hintedMagnet : nullptr;
  }

 protected:
  void OnInit() override;

 private:
  void PlayPhrase(const std::vector<Quarn::Engine::AssetReference<Platform::AudioClip>>& phrases);

  Platform::Ref<Platform::GameObject> _object;
  Platform::Ref<MarwenPlaceMagnetsHierarchy> _hierarchy;
  std::vector<std::shared_ptr<MarwenPlaceMagnetsCellController>> _cells;
  std::vector<std::shared_ptr<MarwenPlaceMagnetsMagnetController>> _notAssignedMagnets;
  std::vector<std::shared_ptr<MarwenPlaceMagnetsMagnetController>> _magnets;
  Quarn::Disposable::DisposableToken<MarwenDragTutorialController> _tutorial;
  MarwenPlaceMagnetsMagnetController* _hintedMagnet = nullptr;
  bool _finishing = false;
};

class MarwenPlaceMagnetsActivityState final
    : public MarwenActivityStateBase<MarwenPlaceMagnetsActivity> {
 public:
  static constexpr std::string_view Name = "MarwenPlaceMagnetsActivityState";

  MarwenPlaceMagnetsActivityState(Platform::Ref<MarwenPlaceMagnetsActivity> description,
                                  Core::LevelMarwenStateContext& levelContext);
  ~MarwenPlaceMagnetsActivityState() override;

  void Start() override;

  const std::shared_ptr<MarwenPlaceMagnetsController>& Controller() const noexcept {
    return _controller;
  }

 private:
  std::shared_ptr<MarwenPlaceMagnetsController> _controller;
};

}  // namespace Velmoor::Marwen::Core::Activities::PlaceMagnets

#pragma once
// The pencil-painting activity: uncoloured drawings (items) beside a tray of coloured pencils,
// Lumo holding a sign with the activity's letter. The child paints an item by dropping a pencil
// on it, or by picking a pencil and tapping the item: the pencil then scribbles over the item's
// box on its own, in a zig-zag of diagonal strokes, leaving stamps of the common Mask; at the end
// the white drawing goes, the item shows in the pencil's colour and the pencil flies back. An
// item of the letter is a right answer; any other shrinks away and costs a mistake. The activity
// completes 6 s after the last item of the letter is painted.
//
// The painter (PencilController) and the item (ItemController) are the bases of the bucket
// activities: a painter's BeginPaint decides how it paints, the item only takes the colour, the
// stamps and the end. A missing template or scene component fails the state's Start with an
// error naming it; a play field without an item of the letter logs it and offers the pass button
// at once.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Event.h"
#include "edition/core/data/MarwenConversationPlayer.h"
#include "edition/core/data/MarwenDescriptions.h"
#include "edition/core/data/MarwenSoundPlayer.h"
#include "edition/kit/IDraggableController.h"
#include "edition/kit/MarwenActivityController.h"
#include "edition/kit/MarwenActivityStateBase.h"
#include "edition/kit/MarwenHeroController.h"
#include "edition/kit/MarwenTutorialHands.h"
#include "edition/kit/SpeakerButtonController.h"
#include "framework/core/disposables/DisposableToken.h"
#include "framework/engine/assets/AssetReference.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/math/Bounds.h"
#include "platform/engine/math/Color.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace Platform {
class Animator;
class AudioSource;
class Camera;
class Material;
class PointerEventData;
class PolygonCollider2D;
class SkeletonRenderer;
class SortingGroup;
class SpriteRenderer;
}  // namespace Platform

namespace Velmoor::Lib::Util {
class SimpleDraggableBehaviour;
}

namespace Velmoor::Marwen::Core::Activities::PencilPainting {

// One atlas material drawn as another (disabled: drawn as it is).
struct AtlasMaterialOverride {
  bool overrideDisabled = false;
  Platform::Ref<Platform::Material> originalMaterial;
  Platform::Ref<Platform::Material> replacementMaterial;
};

// The skeleton renderer's atlas overrides kept as a list on the scene, applied on request.
class SkeletonRendererCustomMaterials : public Platform::MonoBehaviour {
 public:
  SkeletonRendererCustomMaterials() = default;

  Platform::Ref<Platform::SkeletonRenderer> skeletonRenderer;
  std::vector<AtlasMaterialOverride> customMaterialOverrides;

  // Writes every entry into the skeleton renderer.
  void SetCustomMaterialOverrides();
  void SetCustomMaterialOverride(const AtlasMaterialOverride& entry);

 protected:
  void OnEnable() override { SetCustomMaterialOverrides(); }
};

// The overrides' replacements as one array, an entry per override in list order.
class ManagedSkeletonRendererCustomMaterials final : public SkeletonRendererCustomMaterials {
 public:
  ManagedSkeletonRendererCustomMaterials() = default;

  std::vector<Platform::Ref<Platform::Material>> Materials() const;
  // Extra materials are ignored; entries without one keep theirs.
  void SetMaterials(const std::vector<Platform::Ref<Platform::Material>>& value);
};

class MarwenPaintObjectWithPencilActivity : public MarwenActivityDescription {
 public:
  MarwenPaintObjectWithPencilActivity() = default;

  Quarn::Engine::AssetReference<Platform::AudioClip> LetterConversation;
  Quarn::Engine::AssetReference<Platform::GameObject> EnvironmentPrefab;
  std::vector<Quarn::Engine::AssetReference<Platform::GameObject>> ObjectPrefabs;
  // Compared exactly with each item's own Target.
  std::string Target;
};

class PencilHierarchy : public Platform::MonoBehaviour {
 public:
  PencilHierarchy() = default;

  Platform::Color Color = Platform::Color::White();
  Platform::Ref<Velmoor::Lib::Util::SimpleDraggableBehaviour> SimpleDraggableBehaviour;
  Platform::Ref<Platform::SortingGroup> SortingGroup;
  Platform::Ref<Platform::SpriteRenderer> SpriteRenderer;
};

class MarwenPaintObjectWithPencilCommonHierarchy final : public Platform::MonoBehaviour {
 public:
  MarwenPaintObjectWithPencilCommonHierarchy() = default;

  Platform::Ref<Platform::GameObject> Mask;
  Platform::Vector2 MinSize{0.4f, 0.4f};
  float Distance = 0.5f;
  Platform::Ref<Platform::GameObject> TutorialHand;
  Platform::Ref<MarwenHeroWithSignHierarchy> Lumo;
  std::vector<Platform::Ref<PencilHierarchy>> Pencils;
  Platform::Ref<Platform::AudioSource> AudioSource;
  Platform::Ref<Platform::AudioClip> TakePencilClip;
  Platform::Ref<Platform::AudioClip> MovePencilClip;
  Platform::Ref<Platform::AudioClip> MoveBackPencilClip;
  Platform::Ref<Platform::AudioClip> ObjectDisappearanceClip;
  Platform::Ref<Platform::AudioSource> DrawAudioSource;
};

class ItemHierarchy final : public Platform::MonoBehaviour {
 public:
  ItemHierarchy() = default;

  Platform::Ref<Platform::PolygonCollider2D> Area;
  Platform::Ref<Platform::GameObject> White;
  Platform::Ref<Platform::Animator> Animator;
  Platform::Ref<ManagedSkeletonRendererCustomMaterials> CustomMaterials;
  Platform::Ref<Platform::SpriteRenderer> ColoredSpriteRenderer;
  Platform::Ref<Velmoor::Lib::Util::SimpleDraggableBehaviour> SimpleDraggableBehaviour;
  std::string Target;
  Platform::Ref<Core::SpeakerButtonHierarchy> SpeakerButtonHierarchy;
};

class MarwenPaintObjectWithPencilHierarchy final : public Platform::MonoBehaviour {
 public:
  MarwenPaintObjectWithPencilHierarchy() = default;

  Platform::Ref<MarwenPaintObjectWithPencilCommonHierarchy> Common;
  std::vector<Platform::Ref<ItemHierarchy>> Items;
};

// What a painter paints.
class IPencilTarget {
 public:
  virtual ~IPencilTarget() = default;
  virtual void BeginPaint(const Platform::Color& color) = 0;
  virtual Platform::Bounds GetBounds() const = 0;
  virtual void SetPainted(bool hideMask) = 0;
  virtual bool IsTarget() const = 0;
  virtual void AssignMask(const Platform::Ref<Platform::GameObject>& mask) = 0;
  virtual void Paint(float value) = 0;
};

// The zig-zag over a box from its minimum corner: the left edge up then the top edge, paired
// point by point with the bottom edge then the right edge (A0, B0, A1, B1, ...).
std::vector<Platform::Vector3> PencilPath(const Platform::Bounds& bounds,
                                          const Platform::Vector2& minSize);

// Evenly spaced stamps along a painter's move: the points between `last` and `position` every
// `distance` (none for a step shorter than it).
void StampsAlong(const Platform::Vector3& last, const Platform::Vector3& position, float distance,
                 std::vector<Platform::Vector3>& out);

// One pencil of the tray. Positions of its IDraggableController reports are world points.
class PencilController : public Quarn::Disposable::DisposableBase,
                         public Velmoor::Marwen::Context::Activities::DraggableControllerBase {
 public:
  static constexpr int PressedOrder = 50;
  static constexpr int PaintingOrder = 25;
  static constexpr int GhostOrder = 20;
  static constexpr float SelectedScale = 1.1f;
  static constexpr float ScaleSeconds = 0.3f;
  static constexpr float FadeSeconds = 0.3f;
  static constexpr float MoveSeconds = 0.1f;
  static constexpr float PaintedReturnSeconds = 1.5f;
  static constexpr float MaxReturnSeconds = 0.5f;
  static constexpr float ReturnSpeed = 5.0f;

  PencilController(Platform::Ref<PencilHierarchy> hierarchy, Platform::Ref<Platform::Camera> camera,
                   Platform::Ref<MarwenPaintObjectWithPencilCommonHierarchy> commonHierarchy);
  ~PencilController() override;

  Base::Event<PencilController&> Selected;
  Base::Event<PencilController&> Dropped;
  Base::Event<PencilController&> PaintCompleted;
  Base::Event<> Returned;

  void OnHandlePointerDown(const Platform::Vector3& position) override;
  void OnHandleBeginDrag(const Platform::Vector3& position) override;
  void OnHandleDrag(const Platform::Vector3& position) override;
  void OnHandleEndDrag(const Platform::Vector3& position) override;
  void OnHandlePointerUp(const Platform::Vector3& position, bool isDragging) override;

  virtual void Fade(float delay);
  virtual void BeginPaint(IPencilTarget& target);
  virtual void DoFade(const Platform::Ref<Platform::GameObject>& copy, float alpha);
  virtual void Show();

  void SetSelected(bool selected);
  void Subscribe();
  void UnSubscribe();
  void Return(float min);
  void HandlePaintCompleted(IPencilTarget& target, bool hideMask);
  void PaintPoint(const Platform::Vector3& point, IPencilTarget& target);
  // A ghost of the pencil at its place, drawn above the tray, that takes no input.
  Platform::Ref<Platform::GameObject> GetCopy() const;

  Platform::Vector2 Position() const;
  Platform::Vector3 CurrentTargetScale() const;
  bool IsSelected() const noexcept { return _isSelected; }
  int SortingOrder() const;
  const Platform::Ref<Platform::Transform>& Transform() const noexcept { return _transform; }
  const Platform::Ref<PencilHierarchy>& Hierarchy() const noexcept { return _hierarchy; }
  const Platform::Color& Color() const;

 protected:
  void SetSortingOrder(int order);
  void PlayOnce(const Platform::Ref<Platform::AudioClip>& clip);
  // The painting's moves as one sequence (not yet owned): the first move reaches the path's
  // start without stamping, every later one stamps through `place` while it runs, and each ends
  // with a stamp; `started` runs after the first move, `finished` after the last.
  Platform::Sequence PathSequence(const std::vector<Platform::Vector3>& path, float firstSeconds,
                                  float moveSeconds, Platform::Ease ease,
                                  Base::Action<Platform::Vector3> place, Base::Action<> started,
                                  Base::Action<> finished);
  Platform::Vector3 ToWorld(const Platform::PointerEventData& data) const;

  Platform::Ref<MarwenPaintObjectWithPencilCommonHierarchy> CommonHierarchy;
  Quarn::Disposable::DisposableToken<> MoveToken;
  Quarn::Disposable::DisposableToken<> FadeToken;
  int SortingOrderBase = 0;

 private:
  void HandlePointerDown(Platform::PointerEventData& data);
  void HandleBeginDrag(Platform::PointerEventData& data);
  void HandleDrag(Platform::PointerEventData& data);
  void HandleEndDrag(Platform::PointerEventData& data);
  void HandlePointerUp(Platform::PointerEventData& data);

  Platform::Ref<PencilHierarchy> _hierarchy;
  Platform::Ref<Platform::Camera> _camera;
  Platform::Ref<Platform::Transform> _transform;
  Platform::Vector3 _startPosition;
  Platform::Vector3 _startScale;
  bool _moveStarted = false;
  bool _isSelected = false;
  Platform::Vector3 _pointerPosition;
  std::vector<Base::Subscription> _handlers;
};

// The drag hint from a painter to `to` (owned by `owner`), with a ghost of the painter that fades
// in and out with the hand; shown after `delay` s and every `repeat` s after each run.
std::shared_ptr<MarwenDragTutorialController> StartPainterHint(
    Quarn::Disposable::DisposableBase& owner, const Platform::Ref<Platform::GameObject>& hand,
    float repeat, PencilController& painter, const Platform::Vector3& to, float delay);

// What a play field's common part lacks for painting ("" when nothing): Lumo, a tray, the input
// of each painter in it (`painter` names them in the message).
std::string MissingInCommon(const MarwenPaintObjectWithPencilCommonHierarchy* common,
                            const std::string& painter);

class ItemController final : public Quarn::Disposable::DisposableBase, public IPencilTarget {
 public:
  static constexpr float SpeakerButtonDelay = 4.0f;
  static constexpr float SpeakerButtonSeconds = 0.7f;
  static constexpr float ShrinkSeconds = 0.8f;

  ItemController(Platform::Ref<ItemHierarchy> hierarchy, bool isTarget,
                 std::shared_ptr<MarwenConversationPlayer> conversationPlayer);
  ~ItemController() override;

  Base::Event<ItemController&> Selected;
  Base::Event<ItemController&> Painted;

  void BeginPaint(const Platform::Color& color) override;
  Platform::Bounds GetBounds() const override;
  void SetPainted(bool hideMask) override;
  bool IsTarget() const override { return _isTarget; }
  void AssignMask(const Platform::Ref<Platform::GameObject>& mask) override;
  void Paint(float) override {}

  bool IsOver(const PencilController& pencil) const;
  bool IsWhite() const noexcept { return _isWhite; }
  bool IsPainted() const noexcept { return _isPainted; }
  Platform::Vector3 TutorialHandPosition() const { return GetBounds().Center(); }
  const Quarn::Engine::AssetReference<Platform::AudioClip>& ItemAudioClipReference() const;
  const std::vector<Platform::Ref<Platform::GameObject>>& Masks() const noexcept { return _masks; }
  const Platform::Ref<ItemHierarchy>& Hierarchy() const noexcept { return _hierarchy; }

 private:
  void HandlePointerUp(Platform::PointerEventData& data);

  Platform::Ref<ItemHierarchy> _hierarchy;
  std::vector<Platform::Ref<Platform::GameObject>> _masks;
  std::shared_ptr<MarwenConversationPlayer> _marwenConversationPlayer;
  std::shared_ptr<SpeakerButtonController> _speakerButton;
  Base::Subscription _tap;
  bool _isTarget;
  bool _isWhite = true;
  bool _isPainted = false;
};

class MarwenPaintObjectWithPencilController
    : public MarwenActivityController<MarwenPaintObjectWithPencilActivity> {
 public:
  static constexpr float TutorialRepeat = 6.0f;
  static constexpr float RightTutorialDelay = 6.0f;
  static constexpr float WrongTutorialDelay = 3.0f;
  static constexpr float CompleteDelay = 6.0f;

  // Throws Base::InvalidOperationException for a missing template or scene component.
  explicit MarwenPaintObjectWithPencilController(
      Platform::Ref<Platform::GameObject> objectTemplate);
  ~MarwenPaintObjectWithPencilController() override;

  bool IsAllCompleted() const;
  const Platform::Ref<MarwenPaintObjectWithPencilHierarchy>& Hierarchy() const noexcept {
    return _hierarchy;
  }
  const std::vector<std::shared_ptr<PencilController>>& Pencils() const noexcept {
    return _pencils;
  }
  const std::vector<std::shared_ptr<ItemController>>& Items() const noexcept { return _items; }
  PencilController* SelectedPencil() const noexcept { return _selectedPencil; }
  bool IsBusy() const noexcept { return _currentPencilBusy; }
  std::shared_ptr<Quarn::Disposable::IObservableDisposable> Tutorial() const {
    return _tutorial.Value();
  }

  void HandlePencilSelected(PencilController& pencil);
  void HandlePencilDropped(PencilController& pencil);
  void HandlePencilReturned();
  void HandleItemSelected(ItemController& item);
  void HandleItemPainted(ItemController& item);
  void ProcessPaint(PencilController& pencil, ItemController& item);
  void StartTutorial(float delay);

 protected:
  void OnInit() override;
  // Null (having logged why) stops the set-up: the activity then offers only the pass button.
  virtual std::shared_ptr<PencilController> CreatePainter(const Platform::Ref<PencilHierarchy>& h);
  void StartFinishAnimation();

 private:
  void Keep(std::shared_ptr<MarwenSoundPlayer::SoundPlaybackController> playback);
  void PlayConversation(const std::vector<MarwenConversationPlayer::ClipReference>& clips);
  MarwenConversationPlayer::ClipReference RandomCommon(
      const std::vector<MarwenConversationPlayer::ClipReference>& clips) const;

  Platform::Ref<Platform::GameObject> _clone;
  Platform::Ref<MarwenPaintObjectWithPencilHierarchy> _hierarchy;
  Quarn::Disposable::DisposableToken<> _tutorial;
  std::vector<std::shared_ptr<PencilController>> _pencils;
  std::vector<std::shared_ptr<ItemController>> _items;
  PencilController* _selectedPencil = nullptr;
  bool _currentPencilBusy = false;
  std::vector<std::shared_ptr<MarwenSoundPlayer::SoundPlaybackController>> _playbacks;
};

class MarwenPaintObjectWithPencilActivityState final
    : public MarwenActivityStateBase<MarwenPaintObjectWithPencilActivity> {
 public:
  static constexpr std::string_view Name = "MarwenPaintObjectWithPencilActivityState";

  MarwenPaintObjectWithPencilActivityState(
      Platform::Ref<MarwenPaintObjectWithPencilActivity> description,
      Core::LevelMarwenStateContext& levelContext);
  ~MarwenPaintObjectWithPencilActivityState() override;

  void Start() override;

  const std::shared_ptr<MarwenPaintObjectWithPencilController>& Controller() const noexcept {
    return _controller;
  }

 private:
  std::shared_ptr<MarwenPaintObjectWithPencilController> _controller;
};

}  // namespace Velmoor::Marwen::Core::Activities::PencilPainting

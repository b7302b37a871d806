/*
 * Declares the colouring activity in three layers. Authored components hold the scene references
 * and numbers, one kind for a zone, one for a painter and one for the picture that lists both.
 * Runtime controllers wrap these components: zones and painters report through the Painted and
 * Selected events, whose payloads match HandleItemPainted and HandlePainterSelected on the
 * picture's controller. That controller holds both lists and the current painter, the kind of
 * object a zone's TryPaint takes. The activity state holds the controller in turn.
 */
#pragma once
// Color by number: a picture of numbered zones and numbered painters beside it. The child
// selects a painter (its number is spoken) and taps zones: a zone of the painter's number takes
// its colour for good and its number fades, another zone flashes the colour and turns white (a
// mistake). With every zone coloured the finished picture shows and the activity completes 8 s
// later. Hints point at a painter and then at one of its zones, every 5 s. Colouring tweens the
// zones' sprite colours; no canvas is painted. Main thread only.

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "base/Event.h"
#include "edition/core/data/MarwenDescriptions.h"
#include "edition/kit/IPointerClickController.h"
#include "edition/kit/MarwenActivityController.h"
#include "edition/kit/MarwenActivityStateBase.h"
#include "framework/core/disposables/DisposableBase.h"
#include "framework/core/disposables/DisposableToken.h"
#include "framework/engine/assets/AssetReference.h"
#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/math/Color.h"

namespace Platform {
class Animator;
class AudioSource;
class Collider2D;
class RichTextWorld;
class SpriteRenderer;
}  // namespace Platform

namespace Velmoor::Marwen::Core::Activities::ColorByNumber {

// Holds asset references rather than loaded assets, so whoever uses the description has to resolve
// the prefab and the clips first. Numbers is indexed by the spoken number itself, so entry 0
// belongs to the number 0 and speaking 7 needs at least eight entries.
class MarwenColorByNumberActivity final : public MarwenActivityDescription {
 public:
  MarwenColorByNumberActivity() = default;

  Quarn::Engine::AssetReference<Platform::GameObject> EnvironmentPrefab;
  // One picture is chosen at random at each start.
  std::vector<Quarn::Engine::AssetReference<Platform::GameObject>> ObjectPrefabs;
  // Entry n speaks the number n.
  std::vector<Quarn::Engine::AssetReference<Platform::AudioClip>> Numbers;
};

// Authored data of one zone, without behaviour of its own; the runtime state, such as whether the
// zone is done, lives in MarwenColorByNumberItemController.
class MarwenColorByNumberItemHierarchy final : public Platform::MonoBehaviour {
 public:
  MarwenColorByNumberItemHierarchy() = default;

  // Matched against a painter's Number. Several zones may carry the same number.
  std::int32_t Number = 0;
  // Coloured together; the first one's colour starts a colour change.
  std::vector<Platform::Ref<Platform::SpriteRenderer>> SpriteRenderers;
  // The member has the same name as its type, so the type must stay qualified with Platform:: here
  // and in the accessors below.
  Platform::Ref<Platform::Collider2D> Collider2D;
  // The first one is where the hint hand points.
  std::vector<Platform::Ref<Platform::RichTextWorld>> Labels;
};

class MarwenColorByNumberPainterHierarchy final : public Platform::MonoBehaviour {
 public:
  MarwenColorByNumberPainterHierarchy() = default;

  std::int32_t Number = 0;
  Platform::Ref<Platform::RichTextWorld> Label;
  // Registered for reflection under the name "Color", not under the member's name; renaming the
  // member leaves that string as it is.
  Platform::Color PainterColor;
  Platform::Ref<Velmoor::Lib::Util::SimpleDraggableBehaviour> SimpleDraggableBehaviour;
  // Registered for reflection as "Animator".
  Platform::Ref<Platform::Animator> PainterAnimator;
  Platform::Ref<Platform::SpriteRenderer> DropSpriteRenderer;
  Platform::Ref<Platform::AudioSource> SelectAudioSource;
};

class MarwenColorByNumberHierarchy final : public Platform::MonoBehaviour {
 public:
  MarwenColorByNumberHierarchy() = default;

  std::vector<Platform::Ref<MarwenColorByNumberItemHierarchy>> Items;
  std::vector<Platform::Ref<MarwenColorByNumberPainterHierarchy>> Painters;
  Platform::Ref<Velmoor::Lib::Util::SimpleDraggableBehaviour> DrawZone;
  Platform::Ref<Platform::GameObject> ColoredObject;
  Platform::Ref<Platform::GameObject> TutorialHand;
  // Registered for reflection as "AudioSource".
  Platform::Ref<Platform::AudioSource> PictureAudioSource;
  Platform::Ref<Platform::AudioClip> DrawCorrectAudioClip;
  Platform::Ref<Platform::AudioClip> DrawIncorrectAudioClip;
};

// Needed because TryPaint takes a painter by reference before the painter controller is defined; a
// reference or pointer is all that may be declared from this line alone.
class MarwenColorByNumberPainterController;

// Runtime side of one zone. The number and the collider are read through the authored component at
// each call and not cached, so a change to the component shows at once. The accessors do not test
// _hierarchy, so the controller must be built with a component.
class MarwenColorByNumberItemController final : public Quarn::Disposable::DisposableBase {
 public:
  static constexpr float RightSeconds = 0.6f;
  // Half of a flash, in seconds: two halves of 0.3 take as long as RightSeconds, 0.6.
  static constexpr float WrongHalfSeconds = 0.3f;

  explicit MarwenColorByNumberItemController(
      Platform::Ref<MarwenColorByNumberItemHierarchy> hierarchy);
  ~MarwenColorByNumberItemController() override;

  void TryPaint(const MarwenColorByNumberPainterController& painter);
  void ChangeColor(const Platform::Color& color);
  void ChangeAlpha(float alpha);
  Platform::Vector3 GetHintClickPosition() const;

  std::int32_t Number() const noexcept { return _hierarchy->Number; }
  const Platform::Ref<Platform::Collider2D>& Collider2D() const noexcept {
    return _hierarchy->Collider2D;
  }
  bool IsCompleted() const noexcept { return _isCompleted; }
  const Platform::Ref<MarwenColorByNumberItemHierarchy>& Hierarchy() const noexcept {
    return _hierarchy;
  }

  // Whether the paint was right; raised before the colour changes.
  Base::Event<bool> Painted;

 private:
  Platform::Ref<MarwenColorByNumberItemHierarchy> _hierarchy;
  bool _isCompleted = false;
  Quarn::Disposable::DisposableToken<> _changeColor;
};

// Runtime side of one painter. It passes itself by reference in Selected together with the
// byPlayer flag, so a listener can tell a tap by the child from a selection made by code. It takes
// clicks in screen points, while the picture's controller takes them in world points; positions
// must not be passed between the two unconverted.
class MarwenColorByNumberPainterController final
    : public Quarn::Disposable::DisposableBase,
      public Context::Activities::IPointerClickController {
 public:
  // Declared without a value, so exactly one source file has to define it.
  static const int SelectedParameterId;

  explicit MarwenColorByNumberPainterController(
      Platform::Ref<MarwenColorByNumberPainterHierarchy> hierarchy);
  ~MarwenColorByNumberPainterController() override;

  void Select(bool byPlayer);
  void Deselect();
  Platform::Vector3 GetHintClickPosition() const;

  std::int32_t Number() const noexcept { return _hierarchy->Number; }
  // Returns a reference into the authored component, so it must not be kept longer than that
  // component lives. The function hides the type's name inside the class, hence Platform::Color.
  const Platform::Color& Color() const noexcept { return _hierarchy->PainterColor; }
  bool IsSelected() const noexcept { return _selected; }
  const Platform::Ref<MarwenColorByNumberPainterHierarchy>& Hierarchy() const noexcept {
    return _hierarchy;
  }

  // (painter, byPlayer)
  Base::Event<MarwenColorByNumberPainterController&, bool> Selected;

  // ---- IPointerClickController (screen points) ----
  bool IsClickDisabled() const override { return _isClickDisabled; }
  void SetIsClickDisabled(bool value) override { _isClickDisabled = value; }
  Base::Event<Platform::Vector3>& Click() override { return _click; }
  void OnHandlePointerClick(const Platform::Vector3& position) override;

 private:
  Platform::Ref<MarwenColorByNumberPainterHierarchy> _hierarchy;
  bool _selected = false;
  bool _isClickDisabled = false;
  Base::Event<Platform::Vector3> _click;
};

class MarwenColorByNumberController final
    : public MarwenActivityController<MarwenColorByNumberActivity>,
      public Context::Activities::IPointerClickController {
 public:
  static constexpr float TutorialDelay = 6.0f;
  static constexpr float ZoneHandAfter = 2.0f;
  static constexpr float RestartSeconds = 5.0f;
  static constexpr float CompleteDelay = 8.0f;

  explicit MarwenColorByNumberController(Platform::Ref<Platform::GameObject> objectTemplate);
  ~MarwenColorByNumberController() override;

  void HandleDrawZoneClicked(Platform::PointerEventData& data);
  void HandleItemPainted(bool correct);
  void HandlePainterSelected(MarwenColorByNumberPainterController& painter, bool byPlayer);
  void PlayTutorial(float delay, bool activeFirst);
  void PlayFinishAnimation();

  const std::vector<std::shared_ptr<MarwenColorByNumberItemController>>& Items() const noexcept {
    return _items;
  }
  const std::vector<std::shared_ptr<MarwenColorByNumberPainterController>>& Painters()
      const noexcept {
    return _painters;
  }
  // Null while no painter is selected, which is also the starting state, so callers have to test
  // it.
  MarwenColorByNumberPainterController* SelectedPainter() const noexcept {
    return _selectedPainter;
  }
  const Platform::Ref<MarwenColorByNumberHierarchy>& Hierarchy() const noexcept {
    return _hierarchy;
  }
  // The painter hint and the zone hint, when set.
  std::shared_ptr<Quarn::Disposable::IObservableDisposable> PainterHand() const {
    // Returned by value: a caller that keeps the pointer shares ownership of the hint object,
    // whatever the token holds later.
    return _hand1.Value();
  }
  std::shared_ptr<Quarn::Disposable::IObservableDisposable> ZoneHand() const {
    return _hand2.Value();
  }

  // ---- IPointerClickController (world points) ----
  bool IsClickDisabled() const override { return _isClickDisabled; }
  void SetIsClickDisabled(bool value) override { _isClickDisabled = value; }
  Base::Event<Platform::Vector3>& Click() override { return _click; }
  void OnHandlePointerClick(const Platform::Vector3& position) override;

 protected:
  void OnInit() override;

 private:
  void CreateItems();
  void CreatePainters();

  Platform::Ref<Platform::GameObject> _object;
  Platform::Ref<MarwenColorByNumberHierarchy> _hierarchy;
  std::vector<std::shared_ptr<MarwenColorByNumberItemController>> _items;
  std::vector<std::shared_ptr<MarwenColorByNumberPainterController>> _painters;
  // Owns nothing, so the painter must outlive it. The painters are held by shared_ptr, so their
  // addresses stay the same even when the vector grows.
  MarwenColorByNumberPainterController* _selectedPainter = nullptr;
  // Three separate tokens, so the painter hint, the zone hint and the restart can be replaced or
  // dropped independently.
  Quarn::Disposable::DisposableToken<> _hand1;
  Quarn::Disposable::DisposableToken<> _hand2;
  Quarn::Disposable::DisposableToken<> _restarter;
  bool _isClickDisabled = false;
  bool _finished = false;
  Base::Event<Platform::Vector3> _click;
};

// Connects the activity description and the level context to the picture's controller.
// Controller() hands out a reference to the member, which is null until a controller is assigned;
// copy the shared_ptr to keep the controller beyond the state's lifetime.
class MarwenColorByNumberActivityState final
    : public MarwenActivityStateBase<MarwenColorByNumberActivity> {
 public:
  static constexpr std::string_view Name = "MarwenColorByNumberActivityState";

  MarwenColorByNumberActivityState(Platform::Ref<MarwenColorByNumberActivity> description,
                                   Core::LevelMarwenStateContext& levelContext);
  ~MarwenColorByNumberActivityState() override;

  void Start() override;

  const std::shared_ptr<MarwenColorByNumberController>& Controller() const noexcept {
    return _controller;
  }

 private:
  std::shared_ptr<MarwenColorByNumberController> _controller;
};

}  // namespace Velmoor::Marwen::Core::Activities::ColorByNumber

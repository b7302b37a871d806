/*
 * Splits a tap-the-number activity into layers: a description with the level's settings, two
 * components that expose the prefab parts, a controller for a single kite, a controller for the
 * whole round and the state that starts it. A tap enters a kite through its pointer-up handler and
 * leaves it as the Selected event, whose argument matches HandleNumberOnKiteSelected of the round
 * controller. The round holds its kites as shared objects and keeps plain pointers to the right
 * ones beside them, so those pointers are good for no longer than the shared list holds the kites.
 */
#pragma once
// Pick number on kite: kites carrying numbers float in the sky and the child taps those showing
// the target number. A right kite turns green and stays, a wrong one turns red, shakes and flies
// off (a mistake). With every target found the rest fly off, the found kites gather in the
// middle and Pibbo boards the first one and flies away along the two final curves; the activity
// completes 6 s after the last right tap. Main thread only.

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "base/Event.h"
#include "edition/core/data/MarwenDescriptions.h"
#include "edition/kit/IDraggableController.h"
#include "edition/kit/MarwenActivityController.h"
#include "edition/kit/MarwenActivityStateBase.h"
#include "edition/kit/MarwenHeroController.h"
#include "framework/core/disposables/DisposableBase.h"
#include "framework/engine/assets/AssetReference.h"
#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/math/Color.h"
#include "platform/render/BezierCurve.h"

namespace Platform {
// Forward declarations are enough here because the header holds these types through Ref and
// shared_ptr. A source file that calls their members has to include the real headers.
class Animator;
class RichTextWorld;
class Transform;
}  // namespace Platform

namespace Velmoor::Marwen::Core {
class MarwenClickTutorialHandController;
}

namespace Velmoor::Marwen::Core::Activities::PickNumberOnKite {

class MarwenPickNumberOnKiteActivity final : public MarwenActivityDescription {
 public:
  MarwenPickNumberOnKiteActivity() = default;

  Quarn::Engine::AssetReference<Platform::GameObject> EnvironmentPrefab;
  Quarn::Engine::AssetReference<Platform::GameObject> ObjectPrefab;
  // The target is left out of the distractor range, so it also decides how many values remain:
  // with a target of 3 and MaxNumber 9 there are nine (0 to 2 and 4 to 9), while a target of 0
  // with MaxNumber 0 leaves none.
  std::int32_t TargetNumber = 0;
  // How many kites show the target (at least 1, at most the kites).
  std::int32_t CountTargetNumbers = 1;
  // Distractors are drawn from 0 to MaxNumber without the target.
  std::int32_t MaxNumber = 9;
};

// Holds references and colours without any logic or checks, so code that reads a reference has to
// cope with one the prefab leaves empty.
class MarwenNumberOnKiteHierarchy final : public Platform::MonoBehaviour {
 public:
  MarwenNumberOnKiteHierarchy() = default;

  // The authored "Text", "Animator" and "Button".
  Platform::Ref<Platform::RichTextWorld> Label;
  Platform::Ref<Platform::Animator> KiteAnimator;
  Platform::Ref<Velmoor::Lib::Util::SimpleDraggableBehaviour> Button;
  Platform::Ref<Platform::Transform> PibboAnchorTransform;
  // Components are red, green, blue and alpha from 0 to 1. These opaque values are defaults that
  // the prefab can override, since both colours are registered as fields.
  Platform::Color RightAnswerTextColor = Platform::Color(0.0f, 1.0f, 0.0f, 1.0f);
  Platform::Color WrongAnswerTextColor = Platform::Color(1.0f, 0.0f, 0.0f, 1.0f);
};

class MarwenPickNumberOnKiteHierarchy final : public Platform::MonoBehaviour {
 public:
  MarwenPickNumberOnKiteHierarchy() = default;

  Platform::Ref<Platform::GameObject> TutorialHand;
  Platform::Ref<Platform::AudioClip> CorrectKiteSound;
  Platform::Ref<Platform::AudioClip> IncorrectKiteSound;
  Platform::Ref<Platform::AudioClip> FlyAwaySound;
  Platform::Ref<Platform::AudioClip> FlyTogetherSound;
  Platform::Ref<Platform::AudioClip> PibboFly;
  // The hero's kite follows curve 0, then curve 1.
  std::vector<Platform::Ref<Platform::BezierCurve>> FinalPaths;
  Platform::Ref<MarwenHeroHierarchy> Pibbo;
};

// Pairs the lifetime handling of DisposableBase with the pointer interface of
// DraggableControllerBase. The kite reports through its events and holds no pointer to the round
// controller, so the round can change without touching this class.
class MarwenNumberOnKiteController final : public Quarn::Disposable::DisposableBase,
                                           public Context::Activities::DraggableControllerBase {
 public:
  // Neither code is 0, so a zero can be told apart from both outcomes.
  static constexpr std::int32_t GreenSelection = 1;
  static constexpr std::int32_t RedSelection = 2;
  // Declared without values, so one source file has to define each of them. They are not constexpr
  // and can't serve as case labels or template arguments here.
  static const int ColorParameter;
  static const int SelectionParameter;
  static const int OnKiteTrigger;
  static const int MouthOpened;

  MarwenNumberOnKiteController(Platform::Ref<MarwenNumberOnKiteHierarchy> hierarchy,
                               std::int32_t number, bool target);
  ~MarwenNumberOnKiteController() override;

  void Mark();
  void FlyAway(float delay);
  // The curves come as a plain pointer, so a call can pass null for a kite that follows none. It
  // gives no ownership of the vector.
  void MoveToCenter(float degrees, const std::vector<Platform::Ref<Platform::BezierCurve>>* curves,
                    const Platform::Ref<MarwenHeroHierarchy>& hero);

  // Whether the kite counts as right is fixed by the constructor argument and kept apart from
  // Number(), so callers test this flag instead of comparing numbers.
  bool Target() const noexcept { return _target; }
  bool Marked() const noexcept { return _marked; }
  std::int32_t Number() const noexcept { return _number; }
  Platform::Vector3 Position() const;
  const Platform::Ref<MarwenNumberOnKiteHierarchy>& Hierarchy() const noexcept {
    return _hierarchy;
  }

  // Passes the kite itself, which lets one handler serve the whole list without capturing an index
  // for every subscription.
  Base::Event<MarwenNumberOnKiteController&> Selected;
  Base::Event<> FlyAwayStarted;
  Base::Event<> KiteMerged;
  Base::Event<> PibboOnKite;

  // ---- IDraggableController: only the pointer-up is a kite's ----
  void OnHandlePointerDown(const Platform::Vector3& position) override;
  void OnHandleBeginDrag(const Platform::Vector3& position) override;
  void OnHandleDrag(const Platform::Vector3& position) override;
  void OnHandleEndDrag(const Platform::Vector3& position) override;
  void OnHandlePointerUp(const Platform::Vector3& position, bool isDragging) override;

 private:
  void FollowCurve(Platform::Ref<Platform::BezierCurve> curve, float t, bool turn);

  Platform::Ref<MarwenNumberOnKiteHierarchy> _hierarchy;
  Platform::Ref<Platform::Transform> _transform;
  std::int32_t _number;
  bool _target;
  bool _marked = false;
};

class MarwenPickNumberOnKiteController final
    : public MarwenActivityController<MarwenPickNumberOnKiteActivity> {
 public:
  // The delays are in seconds. CompleteDelay has to leave room for the closing flight, which runs
  // within it.
  static constexpr float TutorialDelay = 6.0f;
  static constexpr float FlyAwayDelay = 1.0f;
  static constexpr float CompleteDelay = 6.0f;

  explicit MarwenPickNumberOnKiteController(Platform::Ref<Platform::GameObject> objectTemplate);
  ~MarwenPickNumberOnKiteController() override;

  void StartTutorial();
  void PlayFinishAndComplete();
  void HandleNumberOnKiteSelected(MarwenNumberOnKiteController& kite);
  void HandleFlyAwayStarted();

  const std::vector<std::shared_ptr<MarwenNumberOnKiteController>>& Items() const noexcept {
    return _items;
  }
  // These pointers own nothing. A caller that must keep a kite beyond the round should take the
  // shared_ptr from Items() instead.
  const std::vector<MarwenNumberOnKiteController*>& RightItems() const noexcept {
    return _rightItems;
  }
  const std::shared_ptr<MarwenClickTutorialHandController>& TutorialHand() const noexcept {
    return _tutorialHand;
  }
  const Platform::Ref<MarwenPickNumberOnKiteHierarchy>& Hierarchy() const noexcept {
    return _hierarchy;
  }
  bool Finished() const noexcept { return _finished; }

 protected:
  void OnInit() override;

 private:
  void PlayOnce(const Platform::Ref<Platform::AudioClip>& clip);

  Platform::Ref<Platform::GameObject> _object;
  Platform::Ref<MarwenPickNumberOnKiteHierarchy> _hierarchy;
  std::shared_ptr<MarwenHeroController> _pibbo;
  std::vector<std::shared_ptr<MarwenNumberOnKiteController>> _items;
  // Points into the objects held by _items: erasing a kite there without erasing it here leaves a
  // dangling pointer. Members are destroyed in reverse order, so this list and the subscriptions
  // below go before the kites do.
  std::vector<MarwenNumberOnKiteController*> _rightItems;
  std::vector<Base::Subscription> _flyAwaySubscriptions;
  std::shared_ptr<MarwenClickTutorialHandController> _tutorialHand;
  bool _finished = false;
};

class MarwenPickNumberOnKiteActivityState final
    : public MarwenActivityStateBase<MarwenPickNumberOnKiteActivity> {
 public:
  static constexpr std::string_view Name = "MarwenPickNumberOnKiteActivityState";

  MarwenPickNumberOnKiteActivityState(Platform::Ref<MarwenPickNumberOnKiteActivity> description,
                                      Core::LevelMarwenStateContext& levelContext);
  ~MarwenPickNumberOnKiteActivityState() override;

  void Start() override;

  // Returns a reference to the member, so a caller that needs the controller beyond the state's
  // life has to copy the shared_ptr.
  const std::shared_ptr<MarwenPickNumberOnKiteController>& Controller() const noexcept {
    return _controller;
  }

 private:
  std::shared_ptr<MarwenPickNumberOnKiteController> _controller;
};

}  // namespace Velmoor::Marwen::Core::Activities::PickNumberOnKite

#pragma once
// The melt-ice activity: objects frozen in ice blocks below a sun whose ray the child swings left
// and right by dragging (0.1 world units turn it by 1 degree, held within ±60). While the ray
// points at a frozen item the item heats by 0.02 every 0.05 s and its ice melts at heat 1; the
// heat stays when the ray moves on. Freeing the item of the sign's letter hides the others and
// completes the activity 6 s later; freeing another one costs a mistake. When an item is freed
// under the ray, heating goes on at once with the next frozen item the ray points at.
//
// A missing template or scene component fails the state's Start with an error naming it, so the
// level counts the activity as unsuccessful and goes on. A play field without exactly one target
// item is logged and only offers the pass button.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Delegate.h"
#include "base/Event.h"
#include "edition/core/data/MarwenConversationPlayer.h"
#include "edition/core/data/MarwenDescriptions.h"
#include "edition/core/data/MarwenSoundPlayer.h"
#include "edition/kit/IDraggableController.h"
#include "edition/kit/MarwenActivityController.h"
#include "edition/kit/MarwenActivityStateBase.h"
#include "edition/kit/MarwenHeroController.h"
#include "edition/kit/SpeakerButtonController.h"
#include "framework/core/disposables/DisposableToken.h"
#include "framework/engine/assets/AssetReference.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

namespace Platform {
class Animator;
class AudioSource;
class Camera;
class Collider2D;
class ParticleSystem;
class PointerEventData;
class SpriteRenderer;
class Transform;
}  // namespace Platform

namespace Velmoor::Lib::Util {
class SimpleDraggableBehaviour;
}

namespace Velmoor::Marwen::Core::Activities::MeltIce {

class MarwenMeltIceActivity final : public MarwenActivityDescription {
 public:
  MarwenMeltIceActivity() = default;

  std::vector<MarwenConversationPlayer::ClipReference> FinalConversation;
  Quarn::Engine::AssetReference<Platform::GameObject> EnvironmentPrefab;
  // One is chosen at random for each run.
  std::vector<Quarn::Engine::AssetReference<Platform::GameObject>> ObjectPrefabs;
  // An item whose Target equals this exactly is the answer.
  std::string Target;
};

class MarwenMeltIceIceHierarchy final : public Platform::MonoBehaviour {
 public:
  MarwenMeltIceIceHierarchy() = default;

  Platform::Ref<Platform::Animator> Ice;  // float "Heat", 0 to 1
  Platform::Ref<Platform::ParticleSystem> HeatPs;
  Platform::Ref<Platform::ParticleSystem> BoomPs;
};

class MarwenMeltIceItemHierarchy final : public Platform::MonoBehaviour {
 public:
  MarwenMeltIceItemHierarchy() = default;

  std::string Target;
  Platform::Ref<Platform::Transform> BodyTransform;
  Platform::Ref<Platform::Animator> Body;
  Platform::Ref<MarwenMeltIceIceHierarchy> Ice;
  Platform::Ref<Platform::Collider2D> Area;
  Platform::Ref<Core::SpeakerButtonHierarchy> SpeakerButtonHierarchy;
};

class MarwenMeltIceRayHierarchy final : public Platform::MonoBehaviour {
 public:
  MarwenMeltIceRayHierarchy() = default;

  Platform::Ref<Velmoor::Lib::Util::SimpleDraggableBehaviour> SimpleDraggableBehaviour;
  Platform::Ref<Platform::Transform> RayTransform;
  Platform::Ref<Platform::SpriteRenderer> SpriteRenderer;  // NOLINT: the authored name
  Platform::Ref<Platform::ParticleSystem> ParticleSystem;  // NOLINT: the authored name
};

class MarwenMeltIceSunHierarchy final : public MarwenHeroHierarchy {
 public:
  MarwenMeltIceSunHierarchy() = default;

  Platform::Ref<MarwenMeltIceRayHierarchy> RayHierarchy;
  // Plays by itself; its volume when the activity starts is the base volume.
  Platform::Ref<Platform::AudioSource> HeatingAudioSource;
};

class MarwenMeltIceCommonHierarchy final : public Platform::MonoBehaviour {
 public:
  MarwenMeltIceCommonHierarchy() = default;

  Platform::Ref<MarwenMeltIceSunHierarchy> Sun;
  Platform::Ref<MarwenHeroWithSignHierarchy> HeroWithSign;
  Platform::Ref<Platform::GameObject> TutorialHand;
  Platform::Ref<Platform::AudioSource> AudioSource;  // NOLINT: the authored name
};

class MarwenMeltIceHierarchy final : public Platform::MonoBehaviour {
 public:
  MarwenMeltIceHierarchy() = default;

  Platform::Ref<MarwenMeltIceCommonHierarchy> Common;
  // In the order the ray tests them.
  std::vector<Platform::Ref<MarwenMeltIceItemHierarchy>> Items;
};

class MarwenMeltIceItemController final : public Quarn::Disposable::DisposableBase {
 public:
  static constexpr float HideSeconds = 0.3f;
  static constexpr float SpeakerButtonSeconds = 0.7f;

  static int Action();

  MarwenMeltIceItemController(Platform::Ref<MarwenMeltIceItemHierarchy> hierarchy, bool isTarget,
                              std::shared_ptr<MarwenConversationPlayer> conversationPlayer);
  ~MarwenMeltIceItemController() override;

  Base::Event<MarwenMeltIceItemController&> Completed;

  bool IsTarget() const noexcept { return _isTarget; }
  bool IsCompleted() const noexcept { return _isCompleted; }
  float HeatValue() const noexcept { return _heatValue; }
  Platform::Vector3 Position() const;
  const Quarn::Engine::AssetReference<Platform::AudioClip>& ItemSound() const;
  const Platform::Ref<MarwenMeltIceItemHierarchy>& Hierarchy() const noexcept { return _hierarchy; }

  // Whether a ray from `origin` along `direction` (any length) crosses the item's area; other
  // colliders on the way do not block it.
  bool Intersect(const Platform::Vector2& origin, const Platform::Vector2& direction) const;
  void StartHeating();
  void StopHeating();
  void SetHeat(float value);
  void Hide();
  void HideSpeakerButton();

 private:
  void HandleSpeakerButtonClicked(SpeakerButtonController& button,
                                  const SpeakerButtonController::LinkedSoundReference& clip);

  Platform::Ref<MarwenMeltIceItemHierarchy> _hierarchy;
  std::shared_ptr<SpeakerButtonController> _speakerButton;
  std::shared_ptr<MarwenConversationPlayer> _marwenConversationPlayer;
  bool _isTarget;
  bool _isCompleted = false;
  float _heatValue = 0.0f;
};

class MarwenMeltIceSunController final : public MarwenHeroController,
                                         public Context::Activities::DraggableControllerBase {
 public:
  static constexpr float IdleVolumeRatio = 0.1f;
  static constexpr float HeatingVolumeRatio = 0.3f;
  static constexpr float HeatStep = 0.02f;
  static constexpr float HeatInterval = 0.05f;
  static constexpr float HeatingFadeSeconds = 0.5f;
  static constexpr float IdleFadeSeconds = 0.2f;
  // Degrees of turn per world unit of horizontal finger movement, and the turn's limit.
  static constexpr float DegreesPerUnit = 10.0f;
  static constexpr float MaxAngle = 60.0f;

  using Items = std::vector<std::shared_ptr<MarwenMeltIceItemController>>;

  // The camera is asked at each pointer event: the edition's camera of that moment.
  MarwenMeltIceSunController(Platform::Ref<MarwenMeltIceSunHierarchy> hierarchy,
                             Base::Func<Platform::Ref<Platform::Camera>> camera);
  ~MarwenMeltIceSunController() override;

  Base::Event<MarwenMeltIceSunController&> Rotated;

  void SetItems(const Items* items) noexcept { _items = items; }
  // The ray's local point (0, -4, 0) in the world: where the hint starts.
  Platform::Vector3 RayPosition() const;
  // The ray's angle about z in degrees, in (-180, 180].
  float Angle() const;
  MarwenMeltIceItemController* HeatedItem() const noexcept { return _heatedItem; }
  bool IsHeating() const;

  bool IsInRay(const MarwenMeltIceItemController& item) const;
  void SetHeatingItem(MarwenMeltIceItemController* item);
  void StartHeating();
  void StopHeating();
  void ProcessHeat();
  Platform::Ref<Platform::GameObject> GetRayCopy() const;
  // The ray's picture at alpha × 0.7 and its sparkle at alpha × 0.4.
  static void DoFade(const Platform::Ref<Platform::GameObject>& ray, float alpha);

  // ---- IDraggableController (positions in the world) ----
  void OnHandlePointerDown(const Platform::Vector3& position) override;
  void OnHandleBeginDrag(const Platform::Vector3& position) override;
  void OnHandleDrag(const Platform::Vector3& position) override;
  void OnHandleEndDrag(const Platform::Vector3& position) override;
  void OnHandlePointerUp(const Platform::Vector3& position, bool isDragging) override;

 private:
  Platform::Vector3 ToWorld(const Platform::Vector2& screen) const;
  void FadeVolume(float ratio, float seconds);
  void ClearHandlers();

  Platform::Ref<MarwenMeltIceSunHierarchy> _hierarchy;
  Platform::Ref<Platform::Transform> _rayTransform;
  Base::Func<Platform::Ref<Platform::Camera>> _camera;
  Quarn::Disposable::DisposableToken<> _heating;
  Quarn::Disposable::DisposableToken<> _heatingSound;
  bool _drag = false;
  float _baseVolume = 1.0f;
  Platform::Vector3 _lastPointerPosition;
  MarwenMeltIceItemController* _heatedItem = nullptr;
  const Items* _items = nullptr;
};

class MarwenMeltIceController final : public MarwenActivityController<MarwenMeltIceActivity> {
 public:
  static constexpr float StartTutorialDelay = 6.0f;
  static constexpr float WrongTutorialDelay = 3.0f;
  static constexpr float TutorialRepeat = 5.0f;
  static constexpr float FinishDelay = 6.0f;
  static constexpr float RayStretchSeconds = 1.0f;

  // Throws Base::InvalidOperationException for a missing template or scene component.
  explicit MarwenMeltIceController(Platform::Ref<Platform::GameObject> objectTemplate);
  ~MarwenMeltIceController() override;

  bool IsAllCompleted() const;
  const std::vector<std::shared_ptr<MarwenMeltIceItemController>>& Items() const noexcept {
    return _items;
  }
  const std::shared_ptr<MarwenMeltIceSunController>& Sun() const noexcept { return _sun; }
  const Platform::Ref<MarwenMeltIceHierarchy>& Hierarchy() const noexcept { return _hierarchy; }
  std::shared_ptr<Quarn::Disposable::IObservableDisposable> Tutorial() const {
    return _tutorial.Value();
  }

  void CreateItems();
  void CreateSun();
  void HandleRotated(MarwenMeltIceSunController& sun);
  void HandleItemCompleted(MarwenMeltIceItemController& item);
  void StartTutorial(float delay);
  void StartFinishAnimation();

 protected:
  void OnInit() override;

 private:
  // The first frozen item in the ray, heated with the melting sound on; with none the heating
  // and the sound stop. Whether a hint follows is the caller's.
  bool HeatItemInRay();
  void PlayConversation(const std::vector<MarwenConversationPlayer::ClipReference>& clips);

  Platform::Ref<Platform::GameObject> _clone;
  Platform::Ref<MarwenMeltIceHierarchy> _hierarchy;
  Quarn::Disposable::DisposableToken<> _tutorial;
  std::vector<std::shared_ptr<MarwenMeltIceItemController>> _items;
  std::shared_ptr<MarwenMeltIceSunController> _sun;
};

class MarwenMeltIceActivityState final : public MarwenActivityStateBase<MarwenMeltIceActivity> {
 public:
  static constexpr std::string_view Name = "MarwenMeltIceActivityState";

  MarwenMeltIceActivityState(Platform::Ref<MarwenMeltIceActivity> description,
                             Core::LevelMarwenStateContext& levelContext);
  ~MarwenMeltIceActivityState() override;

  void Start() override;

  const std::shared_ptr<MarwenMeltIceController>& Controller() const noexcept {
    return _controller;
  }

 private:
  std::shared_ptr<MarwenMeltIceController> _controller;
};

}  // namespace Velmoor::Marwen::Core::Activities::MeltIce

#pragma once
// One dinosaur of the pet world: the component on the dinosaur template that the game controller
// clones for every hatched pet and sets up with `Init` at once.
//
// Life of a dinosaur: `Init` takes its kind and saved growth state and shows the body of the
// stage the plan has reached. On its first frame the endless behaviour loop starts: each pass
// either grows a new body (a due `ChangeBody`), hands the dinosaur to a free element of the world
// that serves its due wish (the element walks it there, plays the visit and calls
// `GrowthTargetReached`), or plays an idle activity drawn by weight. Every frame the pet clock
// runs, a walk pressed against something for more than a second gives up, and after all updates
// the wish bubble shows what is due. The loop ends for good when the object is deactivated.
//
// The move and action routines (`DoMoveTo`, `LookAt`, `DoSimpleAction`, `PlayWithBall` and the
// legs and turns below them) are the ones the elements drive too. They run nested inside the
// dinosaur's own loop, so at most one of them drives a dinosaur at a time; legs and turns advance
// once per physics step, the other waits once per frame. `IsLastMoveInterrupted` is their one
// signal: `CallDino`, the contact guard and the ball's touch set it, each leg clears it when it
// starts, and a caller reads it after a walk to learn whether it ended early.
//
// Data the dinosaur cannot live with is mended, not trusted: a saved position or clock below 0
// reads 0, the pet clock saturates, a kind without bodies shows none (logged once), a stage past
// the last body shows the last, a repeating tail longer than the plan counts as the whole plan,
// and an ended plan reports nothing due. Passes that wait for nothing yield a frame after the
// second one in a frame, a chase with no path to the ball yields a frame between tries, and a
// visit or activity that fails is logged and ends alone. Main thread only.

#include <cstdint>
#include <string>
#include <vector>

#include "base/Event.h"
#include "games/dino/DinoConfigEnums.h"
#include "games/dino/progress/IconInformer.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Routine.h"
#include "platform/engine/math/Bounds.h"
#include "platform/engine/math/Vector3.h"
#include "platform/physics/3d/IPhysicsMessages.h"

namespace Base::Reflection {
class ModuleBuilder;
}

namespace Platform {
class Animator;
class AudioSource;
class Camera;
class GameObject;
class NavMeshAgent;
class Rigidbody;
class Transform;
}  // namespace Platform

namespace Velmoor::App::Dino {

class DinoBall;
class DinoBodyInformer;
class DinoGameController;
class DinoLifeLineConfig;
struct DinoGrowthPlanItem;
struct DinoStateData;

namespace detail {
void RegisterDinoPetTypes(Base::Reflection::ModuleBuilder& module);
}

// What a reminder needs of one dinosaur: pet seconds until its current wish is due (0 when it
// is due) and that wish. `HasTarget` is false once a plan without a repeating tail has ended:
// nothing will ever be due, so no reminder is worth sending.
struct NextActivityStatus {
  float Time = 0.0f;
  GrowthTargetType GrowthTarget = GrowthTargetType::Unknown;
  bool HasTarget = true;

  bool operator==(const NextActivityStatus&) const = default;
};

class DinoController final : public Platform::MonoBehaviour, public Platform::IPhysicsMessages {
 public:
  static constexpr float RunFactor = 2.001f;
  static constexpr float LegArrivalDistance = 0.05f;
  static constexpr float TurnTolerance = 3.0f;
  static constexpr int KicksPerPlay = 4;
  // Contacts with objects on this layer (the world's ground) are not counted.
  static constexpr const char* BackgroundLayerName = "Background";
  // The project's layer of that name (-1 without it).
  static int FindBackgroundLayer();

  DinoController();
  ~DinoController() override;

  // Sets the dinosaur up from its kind and saved record; called once, right after cloning.
  void Init(Platform::Ref<DinoGameController> controller, Platform::Ref<DinoLifeLineConfig> kind,
            const DinoStateData& record);

  // The current wish is done: its bonus, the next plan item, and the save.
  void GrowthTargetReached();
  // A newly switched-on element serves `target`: a random walk for that due wish is cut short.
  void CallDino(GrowthTargetType target);
  NextActivityStatus GetNextActivityStatus() const;
  // Whether an item before the one reached last was `ToEat`.
  bool IsAteFood() const;

  std::int32_t GrowthTargetIndex() const noexcept { return _currentGrowthTargetIndex; }
  // Pet seconds since the last wish was reached, truncated toward zero (and saturated).
  std::int32_t TimeTillLastGrowthTargetCompleted() const noexcept;
  // The kind's asset name; empty before `Init`.
  std::string DinoLifeLineConfigName() const;
  Platform::Ref<Platform::Transform> BodyRoot() const noexcept { return _bodyRoot; }
  std::int32_t BodyIndex() const noexcept { return _bodyIndex; }
  float CurrentBodyMass() const noexcept { return _currentBodyMass; }
  const Platform::Ref<DinoLifeLineConfig>& LifeLineConfig() const noexcept {
    return _lifeLineConfig;
  }
  const Platform::Ref<DinoBodyInformer>& BodyInformer() const noexcept { return _dinoBodyInformer; }
  GrowthTargetType CurrentGrowthTarget() const noexcept { return _currentGrowthTarget; }
  // Whether the current plan item exists and its time has come.
  bool IsCurrentTargetDue() const;

  // What the dinosaur does now; the loop and the elements' visits set it.
  DinoActivity Activity() const noexcept { return _dinoActivity; }
  void SetActivity(DinoActivity activity) noexcept { _dinoActivity = activity; }
  bool IsLastMoveInterrupted() const noexcept { return _isLastMoveInterrupted; }
  void SetIsLastMoveInterrupted(bool value) noexcept { _isLastMoveInterrupted = value; }
  int CollisionCounter() const noexcept { return _collisionCounter; }

  // Raised with (this dinosaur, the wish now shown) when the shown wish changes.
  Base::Event<Platform::Ref<DinoController>, GrowthTargetType> OnGrowthTargetChanged;

  // Movement and actions. Each is a routine the caller awaits to its end.
  // Walks to the ground point at four times the run speed.
  Platform::Routine DoMoveTo(float x, float z);
  // Turns to face the ground point.
  Platform::Routine LookAt(float x, float z);
  // Plays one animation in place (an animator trigger) and waits for it to end.
  Platform::Routine DoSimpleAction(std::string trigger);
  // Chases the ball and kicks it four times.
  Platform::Routine PlayWithBall(Platform::Ref<DinoBall> ball);
  // The ball touched this dinosaur: its chase ends.
  void Contact(const DinoBall& ball);
  float GetDistance2Point(float x, float z) const;
  // Walks along a navigation path to the target; ends at once when there is none.
  Platform::Routine MovingTo(Platform::Vector3 target, float speed, bool animationControl);
  // One straight leg of a path.
  Platform::Routine MovingTo2(Platform::Vector3 target, float speed, bool animationControl);
  // A physical turn about the vertical axis to the yaw (degrees, 0 facing +z, positive towards
  // +x).
  Platform::Routine RotateToAngle(float yaw);
  // The body's animator is in the state "Idle" on layer 0.
  bool IsIdle() const;
  static float CalculateXZDistance(const Platform::Vector3& a, const Platform::Vector3& b);
  // The yaw (−180 .. 180) that faces from `from` towards `to` in the x-z plane.
  static float YawTowards(const Platform::Vector3& from, const Platform::Vector3& to);

  // Template data.
  std::int32_t _currentGrowthTargetIndex = 0;
  float _timeTillLastGrowthTargetCompleted = 0.0f;
  std::int32_t _bodyIndex = 0;
  Platform::Ref<Platform::NavMeshAgent> _navMeshAgent;
  Platform::Ref<Platform::Rigidbody> _dinoRigidbody;
  Platform::Ref<Platform::Transform> _bodyRoot;
  Platform::Ref<Platform::AudioSource> _dinoAudioSource;
  IconInformer _iconInformer;

 protected:
  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void OnDestroy() override;
  void OnCollisionEnter(const Platform::Collision& collision) override;
  void OnCollisionExit(const Platform::Collision& collision) override;

 private:
  friend void detail::RegisterDinoPetTypes(Base::Reflection::ModuleBuilder& module);

  Platform::Routine BehaviourLoop();
  Platform::Routine Guarded(Platform::Routine step, const char* what);
  Platform::Routine PlayIdleActivity(DinoActivity activity);
  Platform::Routine MoveToRandomPoint(float speed);
  Platform::Routine Sleep();
  Platform::Routine WaitUntilIdle();
  void CreateBody();
  void ConnectBodySounds(const Platform::Ref<Platform::GameObject>& body);
  void DisconnectBodySounds();
  void PlayBodySound(const std::string& tag);
  void UpdateWishDisplay();
  const DinoGrowthPlanItem* CurrentPlanItem() const;
  std::int32_t GrowthPlanLength() const;
  Platform::Ref<Platform::Animator> DinoAnimator() const;
  void SetAnimatorBool(const char* name, bool value) const;
  void SetAnimatorFloat(const char* name, float value) const;
  float RigidbodyYaw() const;
  // The corners of a navigation path from here to the target; false when there is none.
  bool FindPathCorners(const Platform::Vector3& target,
                       std::vector<Platform::Vector3>& corners) const;
  bool IsMovingActivity() const;

  int BackgroundLayer = -1;
  int _collisionCounter = 0;
  bool _isLastMoveInterrupted = false;
  Platform::Ref<DinoLifeLineConfig> _lifeLineConfig;
  Platform::Ref<DinoBodyInformer> _dinoBodyInformer;
  bool _ballContact = false;
  DinoActivity _dinoActivity = DinoActivity::Stay;
  Platform::Ref<DinoGameController> _dinoGameController;
  float _collisionTimeInMoveState = 0.0f;
  GrowthTargetType _currentGrowthTarget = GrowthTargetType::Unknown;
  float _currentBodyMass = 0.0f;
  Platform::Bounds _area;
  std::string _kindName;
  bool _loggedMissingBodies = false;
  std::vector<Base::Subscription> _bodySoundSubscriptions;
};

}  // namespace Velmoor::App::Dino

#pragma once
// The five one-tool care activities of the bathroom and their templates' scene components:
//   cream        the tube reveals the blobs of the face zone under it, MaxFillElements per
//                action; when the last shows, the cream soaks in (fades over
//                DisappearanceDuration); done at the end of that drag;
//   cotton swabs a tip of the swab in an ear's zone starts that ear's animation (one ear per
//                drag); done when every ear's animation has reached its reaction, even mid-drag;
//   cut          the scissors' action hides up to MaxCutElements strands (0: all) within the
//                squared Distance of the point; done at the end of the drag that left none;
//   spray        time sprayed into each zone adds up across drags; done at the end of a drag
//                once every zone had SprayDuration;
//   handkerchief each action wipes the blot by 1 / WipeCount; done after WipeCount wipes.
// The targets on the avatar (cream, swabs, cut) follow their avatar bone after every frame.

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "english/locations/bathroom/BathroomActivityHierarchy.h"
#include "english/locations/bathroom/BathroomToolActivityBase.h"
#include "platform/assets/InspectorEvent.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Object.h"

namespace Platform {
class Animator;
class CircleCollider2D;
class Collider2D;
class ParticleSystem;
class SpriteRenderer;
class Transform;
}  // namespace Platform

namespace Velmoor::App {
class EngineEventProxy;
class TransformFollower;
}  // namespace Velmoor::App

namespace Velmoor::App::Wordvale {

class BathroomHairComponent;

// ---- scene components ---------------------------------------------------------------------------

class BathroomCreamZoneHierarchy : public Platform::MonoBehaviour {
 public:
  Platform::Ref<Platform::Transform> CreamRoot;
  Platform::Ref<Platform::Collider2D> ZoneCollider2D;
};

class BathroomCreamTargetHierarchy : public Platform::MonoBehaviour {
 public:
  std::string AvatarBoneName;
  std::vector<Platform::Ref<BathroomCreamZoneHierarchy>> Zones;
};

class BathroomCreamActivityHierarchy : public BathroomActivityHierarchy {
 public:
  int MaxFillElements = 1;
  float DisappearanceDuration = 2.5f;
  Platform::Ref<BathroomFillerHierarchy> Cream;
  Platform::Ref<BathroomCreamTargetHierarchy> Target;
};

class BathroomCottonSwabsTargetHierarchy : public Platform::MonoBehaviour {
 public:
  std::string AvatarBoneName;
  Platform::Ref<Platform::Collider2D> Zone;
  Platform::Ref<Platform::Transform> CottonSwap;
  Platform::Ref<Platform::Animator> Animator;
  Platform::Ref<Velmoor::Lib::Animation::AnimatorStateReactorHandler> ActionReactor;
};

class BathroomCottonSwabsActivityHierarchy : public BathroomActivityHierarchy {
 public:
  Platform::Ref<BathroomMultiFillerHierarchy> CottonSwab;
  std::vector<Platform::Ref<BathroomCottonSwabsTargetHierarchy>> Targets;
};

class BathroomCutterTargetHierarchy : public Platform::MonoBehaviour {
 public:
  std::string AvatarBoneName;
  Platform::Ref<Platform::Transform> CutRoot;
  Platform::Ref<Platform::Collider2D> CutZoneCollider2D;
};

class BathroomCutActivityHierarchy : public BathroomActivityHierarchy {
 public:
  // Strands cut per action; 0 or less: every strand in reach.
  int MaxCutElements = 0;
  // Squared distance to a strand.
  float Distance = 0.7f;
  Platform::Ref<BathroomFillerHierarchy> Cutter;
  Platform::Ref<BathroomCutterTargetHierarchy> Target;
};

struct BathroomSprayActivityZone {
  Platform::Ref<Platform::CircleCollider2D> Collider;
  Platform::Ref<Platform::ParticleSystem> EffectParticleSystem;
  Platform::InspectorEvent<> BecomeTarget;
  Platform::InspectorEvent<> BecomeCompleted;
};

class BathroomSprayActivityHierarchy : public BathroomActivityHierarchy {
 public:
  Platform::Ref<BathroomFillerHierarchy> Spray;
  std::vector<BathroomSprayActivityZone> Zones;
  float SprayDuration = 2.0f;
};

class HandkerchiefBathroomActivityHierarchy : public BathroomActivityHierarchy {
 public:
  int WipeCount = 4;
  Platform::Ref<BathroomFillerHierarchy> Handkerchief;
  Platform::Ref<Platform::Transform> BlotTransform;
  Platform::Ref<Platform::SpriteRenderer> BlotSpriteRenderer;
  Platform::Ref<Platform::CircleCollider2D> WipeZone;
};

// ---- controllers --------------------------------------------------------------------------------

class BathroomCreamActivityController final
    : public BathroomToolActivityBase<BathroomCreamActivityHierarchy> {
 public:
  explicit BathroomCreamActivityController(Context context);
  ~BathroomCreamActivityController() override;

  // Zones with blobs still hidden, in the template's order.
  std::size_t ZonesLeft() const noexcept { return _creamZones.size(); }
  const Platform::Tween& FinishSequence() const noexcept { return _finishSequence; }

 protected:
  void OnDispose() override;

 private:
  void OnFill(BathroomFillerController::FillArgs& args);
  void OnAction(BathroomFillerController::FillArgs& args);
  void OnEndDrag();
  void StartSoaking();

  std::vector<Platform::Ref<BathroomCreamZoneHierarchy>> _creamZones;
  std::unordered_map<Platform::Ref<BathroomCreamZoneHierarchy>,
                     std::vector<Platform::Ref<BathroomHairComponent>>>
      _notCompletedCreamParts;
  std::vector<Platform::Ref<BathroomHairComponent>> _creamParts;
  std::unique_ptr<TransformFollower> _transformFollower;
  Platform::Tween _finishSequence;
  std::vector<Base::Subscription> _subscriptions;
};

class BathroomCottonSwabsActivityController final
    : public BathroomToolActivityBase<BathroomCottonSwabsActivityHierarchy> {
 public:
  static constexpr const char* ActivateTrigger = "Activate";

  explicit BathroomCottonSwabsActivityController(Context context);
  ~BathroomCottonSwabsActivityController() override;

  std::size_t TargetsLeft() const noexcept { return _targets.size(); }

 protected:
  void OnDispose() override;

 private:
  void OnFill(BathroomFillerController::FillArgs& args);
  void OnTargetReacted(const Platform::Ref<BathroomCottonSwabsTargetHierarchy>& target);

  std::shared_ptr<BathroomMultiFillerController> _cottonSwab;
  std::vector<std::unique_ptr<TransformFollower>> _transformFollowers;
  std::vector<Platform::Ref<BathroomCottonSwabsTargetHierarchy>> _targets;
  // Targets whose animation has not reached its reaction yet.
  std::vector<Platform::Ref<BathroomCottonSwabsTargetHierarchy>> _notReacted;
  bool _used = false;
  std::vector<Base::Subscription> _subscriptions;
};

class BathroomCutActivityController final
    : public BathroomToolActivityBase<BathroomCutActivityHierarchy> {
 public:
  explicit BathroomCutActivityController(Context context);
  ~BathroomCutActivityController() override;

  std::size_t StrandsLeft() const noexcept { return _hair.size(); }

 protected:
  void OnDispose() override;

 private:
  void OnFill(BathroomFillerController::FillArgs& args);
  void OnAction(BathroomFillerController::FillArgs& args);
  bool NearStrand(const Platform::Ref<BathroomHairComponent>& strand,
                  const Platform::Vector2& point) const;

  std::vector<Platform::Ref<BathroomHairComponent>> _hair;
  std::unique_ptr<TransformFollower> _transformFollower;
  std::vector<Base::Subscription> _subscriptions;
};

class BathroomSprayActivityController final
    : public BathroomToolActivityBase<BathroomSprayActivityHierarchy> {
 public:
  struct ZoneData {
    bool Completed = false;
    float Filling = 0.0f;
    // Index of its zone in the hierarchy's Zones.
    std::size_t ZoneIndex = 0;
  };

  explicit BathroomSprayActivityController(Context context);
  ~BathroomSprayActivityController() override;

  const std::vector<ZoneData>& Zones() const noexcept { return _zones; }
  int CurrentZoneIndex() const noexcept { return _currentZoneIndex; }

 protected:
  void OnDispose() override;

 private:
  void OnBeginDrag();
  void OnFill(BathroomFillerController::FillArgs& args);
  void OnFrame();
  void OnEndDrag();

  std::vector<ZoneData> _zones;
  std::shared_ptr<EngineEventProxy> _engineEventProxy;
  Base::Subscription _frame;
  int _currentZoneIndex = -1;
  float _fillTime = 0.0f;
  bool _hintAfterTakePlayed = false;
  std::vector<Base::Subscription> _subscriptions;
};

class HandkerchiefBathroomActivityController final
    : public BathroomToolActivityBase<HandkerchiefBathroomActivityHierarchy> {
 public:
  explicit HandkerchiefBathroomActivityController(Context context);
  ~HandkerchiefBathroomActivityController() override;

  int WipeCount() const noexcept { return _wipeCount; }

 protected:
  void OnDispose() override;

 private:
  int _wipeCount = 0;
  std::vector<Base::Subscription> _subscriptions;
};

}  // namespace Velmoor::App::Wordvale

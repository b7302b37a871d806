#pragma once
// The hair: wet hair becomes curly and the child straightens it strand by strand with the comb.
// Each comb step over a strand (squared distance below 0.5 from its root) lowers its curl by
// 0.1; a strand whose curl drops below 0 is combed and leaves the list; the activity completes
// at the end of the drag that combed the last one. A strand's curl turns it from its combed
// rotation and scale (as authored) towards its curly ones (z rotation 30° nearer 0, height half
// the tallest strand's) and bends its mesh.
//
// Content: a BathroomHairMakeActivityHierarchy with the Comb tool (its item's take and use
// tids) and a Target (AvatarBoneName, HairRoot with the strands, CutZoneCollider2D); the
// template's own events call SetEnabled and SetWet. Make it with std::make_shared.

#include <memory>
#include <vector>

#include "english/locations/bathroom/BathroomActivityHierarchies.h"
#include "english/locations/bathroom/BathroomToolActivityBase.h"
#include "platform/engine/math/Vector3.h"

namespace Velmoor::App {
class TransformFollower;
}

namespace Velmoor::App::Wordvale {

class BathroomHairComponent;

struct BathroomHairData {
  Platform::Ref<BathroomHairComponent> Hair;
  Platform::Ref<Platform::Transform> Transform;
  // Euler angles in degrees.
  Platform::Vector3 CombedRotation, CurvedRotation;
  Platform::Vector3 CombedScale, CurvedScale;
  float Curved = 0;
};

class BathroomHairMakeActivityController final
    : public BathroomToolActivityBase<BathroomHairMakeActivityHierarchy> {
 public:
  static constexpr float MaxCurved = 2;
  static constexpr float CombStep = 0.1f;
  static constexpr float CombReachSquared = 0.5f;

  explicit BathroomHairMakeActivityController(Context context);
  ~BathroomHairMakeActivityController() override;

  // The strands not yet combed, in hierarchy order.
  const std::vector<BathroomHairData>& Hair() const noexcept { return _hair; }

 protected:
  void OnDispose() override;

 private:
  static void SetCurved(BathroomHairData& strand, float curved);
  void SetAllCurved(float curved);
  void BecomeWet();
  void OnFill(BathroomFillerController::FillArgs& args);
  void OnEndDrag();

  std::vector<BathroomHairData> _hair;
  std::unique_ptr<TransformFollower> _follower;
  Platform::Tween _curvedTween;
  float _allCurved = 0;
  std::vector<Base::Subscription> _subscriptions;
};

}  // namespace Velmoor::App::Wordvale

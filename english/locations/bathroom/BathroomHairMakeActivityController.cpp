/*
 * Collects the strands under the target, works out a combed and a curly pose for each, and blends
 * between them by one curl value. Wetting runs a tween that raises the curl of the listed strands
 * together; the comb's Fill event lowers it for those within reach and drops the finished ones
 * from the list. The list is thus the remaining work, and the end of a drag finishes the activity
 * once it is empty. Tool events and the tween call back into this object, so both are cut off on
 * disposal.
 */
#include "english/locations/bathroom/BathroomHairMakeActivityController.h"

#include <algorithm>
#include <cmath>

#include "base/Format.h"
#include "english/avatar/AvatarController.h"
#include "english/locations/bathroom/BathroomHairComponent.h"
#include "english/locations/bathroom/BathroomServices.h"
#include "framework/core/logging/LogUtil.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/physics/2d/PolygonCollider2D.h"
#include "shell/app/EngineEventProxy.h"
#include "shell/app/widgets/small/Followers.h"

namespace Velmoor::App::Wordvale {

using Platform::Ref;
using Platform::Vector2;
using Platform::Vector3;
using FillArgs = BathroomFillerController::FillArgs;

namespace {

// Evaluated as an argument of the base constructor, before Hierarchy() can be used, so it reads
// the context directly.
std::shared_ptr<BathroomFillerController> Comb(
    const BathroomActivityBaseContext<BathroomHairMakeActivityHierarchy>& context) {
  return BathroomFillerController::Create(context.Hierarchy ? context.Hierarchy->Comb : nullptr,
                                          context.HintController);
}

// Does not clamp t; SetCurved passes a value already held to 0..1.
Vector3 Lerp(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * t; }

}  // namespace

BathroomHairMakeActivityController::BathroomHairMakeActivityController(Context context)
    : BathroomToolActivityBase(context, Comb(context)) {
  const auto& hierarchy = Hierarchy();
  if (!hierarchy) return;
  _subscriptions.push_back(hierarchy->OnBecomeWet().Subscribe([this] { BecomeWet(); }));
  if (_tool) {
    _subscriptions.push_back(_tool->BeginDrag.Subscribe([this] { StartUsePhraseTimer(); }));
    _subscriptions.push_back(_tool->Fill.Subscribe([this](FillArgs& args) { OnFill(args); }));
    _subscriptions.push_back(_tool->EndDrag.Subscribe([this] { OnEndDrag(); }));
  }
  const auto target = hierarchy->Target;
  // Without a target no strand is collected, so the list stays empty and the first end of a drag
  // calls Finish.
  if (!target) return;

  if (Avatar()) {
    const auto bone = Avatar()->GetBone(target->AvatarBoneName);
    const auto proxy = Bathroom::LayerService<EngineEventProxy>();
    if (bone && proxy) {
      // Keeps the target on the avatar's bone. If the bone or the event proxy is absent, only a
      // warning is logged and the strands are still set up.
      _follower = std::make_unique<TransformFollower>(target->Transform(), bone, proxy);
      _follower->StartFollow();
    } else {
      Quarn::LogUtil::LogWarning("[Bathroom] the hair cannot follow the avatar bone '" +
                                 target->AvatarBoneName + "'");
    }
  }

  if (target->HairRoot)
    for (const auto& strand :
         target->HairRoot->GameObject()->GetComponentsInChildren<BathroomHairComponent>(true)) {
      BathroomHairData data;
      data.Hair = strand;
      data.Transform = strand->Transform();
      Vector3 combed = data.Transform->LocalEulerAngles();
      // Brings the angle into -180..180 so that its size is the tilt from upright: 350 becomes
      // -10. Without this the blend would turn the long way round.
      if (combed.z > 180) combed.z -= 360;
      data.CombedRotation = combed;
      // Takes 30 degrees off the tilt without crossing zero: 50 becomes 20, -60 becomes -30, and
      // 10 becomes 0.
      const float z =
          std::abs(combed.z) < 30 ? 0 : std::copysign(std::abs(combed.z) - 30, combed.z);
      data.CurvedRotation = {combed.x, combed.y, z};
      data.CombedScale = data.Transform->LocalScale();
      _hair.push_back(data);
    }
  // Needs its own pass, because each curly height depends on the tallest strand of all. With
  // heights 1 and 3 both strands curl to 1.5, so a short one grows.
  float tallest = 0;
  for (const auto& strand : _hair) tallest = std::max(tallest, strand.CombedScale.y);
  for (auto& strand : _hair)
    strand.CurvedScale = {strand.CombedScale.x, tallest / 2, strand.CombedScale.z};
  // An activity already enabled or wet starts fully curly, since its wet event may not come again;
  // otherwise the strands start in their combed pose.
  SetAllCurved(hierarchy->Enabled() || hierarchy->IsWet ? MaxCurved : 0);
}

// Covers an object destroyed without OnDispose; after OnDispose the list is empty and nothing is
// left to cut off.
BathroomHairMakeActivityController::~BathroomHairMakeActivityController() {
  for (auto& subscription : _subscriptions) subscription.Dispose();
  _curvedTween.Kill();
}

void BathroomHairMakeActivityController::SetCurved(BathroomHairData& strand, float curved) {
  // Maps the curl range 0..2 to a blend of 0..1, so the divisor has to match MaxCurved. A curl of
  // 0.5 gives a quarter of the way to the curly pose, while the mesh receives the curl unscaled.
  const float b = std::clamp(curved / 2, 0.0f, 1.0f);
  if (strand.Transform) {
    strand.Transform->SetLocalRotation(
        Platform::Quaternion::Euler(Lerp(strand.CombedRotation, strand.CurvedRotation, b)));
    strand.Transform->SetLocalScale(Lerp(strand.CombedScale, strand.CurvedScale, b));
  }
  if (strand.Hair) strand.Hair->SetCurved(curved);
  strand.Curved = curved;
}

void BathroomHairMakeActivityController::SetAllCurved(float curved) {
  for (auto& strand : _hair) SetCurved(strand, curved);
}

void BathroomHairMakeActivityController::BecomeWet() {
  // Stops a running tween first, so that two of them never write the curl at once. Strands already
  // combed out of the list keep their pose.
  _curvedTween.Kill();
  _allCurved = 0;
  SetAllCurved(0);
  _curvedTween = Platform::Tweens::To([this] { return _allCurved; },
                                      [this](float value) {
                                        _allCurved = value;
                                        SetAllCurved(value);
                                      },
                                      MaxCurved, 0.5f);
}

void BathroomHairMakeActivityController::OnFill(FillArgs& args) {
  const auto& hierarchy = Hierarchy();
  const auto target = hierarchy ? hierarchy->Target : nullptr;
  // Inside the cut zone the comb counts as used even when no strand is in reach.
  args.Used =
      target && target->CutZoneCollider2D && target->CutZoneCollider2D->OverlapPoint(args.Position);
  Quarn::LogUtil::Log(Base::Format("Fill {0}", args.Used ? "True" : "False"));
  for (auto it = _hair.begin(); it != _hair.end();) {
    const Vector3 root = it->Transform ? it->Transform->Position() : Vector3::Zero();
    // Compares squared distances in the plane, ignoring z: a root 0.7 away (0.49) is reached, one
    // 0.71 away (0.504) is not. One step can comb several strands.
    if ((Vector2(root.x, root.y) - args.Position).SqrMagnitude() >= CombReachSquared) {
      ++it;
      continue;
    }
    args.Used = true;
    float curved = it->Curved - CombStep;
    // Only a value below 0 counts as combed. From 2 that takes 20 or 21 steps, depending on float
    // rounding; a strand at 0 is done in one.
    const bool combed = curved < 0;
    if (combed) curved = 0;
    // Applied before the erase, so a finished strand is left exactly in its combed pose.
    SetCurved(*it, curved);
    // Erasing returns the next strand's iterator, so none is skipped.
    it = combed ? _hair.erase(it) : it + 1;
  }
  if (args.Used) StopUsePhraseTimer();
}

void BathroomHairMakeActivityController::OnEndDrag() {
  StopUsePhraseTimer();
  // Checked here and not in OnFill, so the activity does not finish while the comb is still being
  // dragged.
  if (_hair.empty()) Finish();
}

void BathroomHairMakeActivityController::OnDispose() {
  BathroomToolActivityBase::OnDispose();
  if (_follower) _follower->Dispose();
  _curvedTween.Kill();
  for (auto& subscription : _subscriptions) subscription.Dispose();
  _subscriptions.clear();
}

}  // namespace Velmoor::App::Wordvale

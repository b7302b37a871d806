/*
 * Runs five care activities in which the child drags a tool over the avatar: cream, cotton swabs,
 * cutting, spray and handkerchief. Each constructor builds its tool, subscribes to the tool's drag
 * events and collects the scene targets. From there Fill handlers decide whether the tool is at a
 * useful place and report it in Used, while Action handlers make the visible progress and report
 * SuccessAction. Swabs and spray have no Action handler: swabs advance through ear animations,
 * spray by time counted each frame. Progress outlasts a single drag, and apart from the swabs an
 * activity is finished only when a drag ends. Scene references are mostly checked for null, with
 * fallback values where a number is needed.
 */
#include "english/locations/bathroom/BathroomToolActivities.h"

#include <algorithm>

#include "base/Format.h"
#include "english/avatar/AvatarController.h"
#include "english/locations/bathroom/BathroomDescription.h"
#include "english/locations/bathroom/BathroomHairComponent.h"
#include "english/locations/bathroom/BathroomHintController.h"
#include "english/locations/bathroom/BathroomServices.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/engine/animation/AnimatorStateReactorBehaviour.h"
#include "framework/storage/localization/Localizator.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/CircleCollider2D.h"
#include "platform/physics/2d/Collider2D.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "shell/app/EngineEventProxy.h"
#include "shell/app/widgets/small/Followers.h"

namespace Velmoor::App::Wordvale {

using Platform::Ref;
using Platform::Vector2;
using Platform::Vector3;
using FillArgs = BathroomFillerController::FillArgs;

namespace {

// Static, because TakeTid and UseTid return references: a temporary empty string would be gone
// before the caller read it. SayInCurrentLanguage stays silent on an empty tid, so a tool without
// a description says nothing.
const std::string& NoBathroomTid() {
  static const std::string empty;
  return empty;
}

// The target follows its avatar bone after each frame; none without a bone or a proxy.
std::unique_ptr<TransformFollower> FollowAvatarBone(const Ref<Platform::Transform>& target,
                                                    const std::shared_ptr<AvatarController>& avatar,
                                                    const std::string& boneName) {
  // A missing target or avatar gives null without a log; only a missing bone or proxy is worth a
  // warning. Callers go on without a follower: the target then keeps its place, but its zones
  // still work.
  if (!target || !avatar) return nullptr;
  const auto bone = avatar->GetBone(boneName);
  const auto proxy = Bathroom::LayerService<EngineEventProxy>();
  if (!bone || !proxy) {
    Quarn::LogUtil::LogWarning("[Bathroom] " + target->GameObject()->Name() +
                               " cannot follow the avatar bone '" + boneName + "'");
    return nullptr;
  }
  auto follower = std::make_unique<TransformFollower>(target, bone, proxy);
  follower->StartFollow();
  return follower;
}

// Picks the tool out of the hierarchy through the callback, or passes null when there is no
// hierarchy. It works on the context alone because it runs while the base class is being
// initialized, before the activity's own members exist.
template <class THierarchy, class F>
std::shared_ptr<BathroomFillerController> MakeBathroomTool(
    const BathroomActivityBaseContext<THierarchy>& context, F tool) {
  return BathroomFillerController::Create(context.Hierarchy ? tool(*context.Hierarchy) : nullptr,
                                          context.HintController);
}

// Drops z, so that depth in the scene doesn't count towards the distances to strands and spray
// zones.
Vector2 PlanarXY(const Vector3& v) { return {v.x, v.y}; }

}  // namespace

// ---- support ------------------------------------------------------------------------------------

void BathroomToolActivitySupport::SayInCurrentLanguage(BathroomHintController* hints,
                                                       const std::string& tid) {
  if (hints && !tid.empty())
    hints->Play(tid, Quarn::Engine::Localization::Localizator::CurrentLanguage());
}

// Without a description the delay comes from a default-constructed BathroomDescription, so the
// default value is kept in that class alone and not repeated here.
float BathroomToolActivitySupport::HintAfterTakeDelay(const Ref<BathroomDescription>& description) {
  return description ? description->HintAfterTakeDelaySec
                     : BathroomDescription().HintAfterTakeDelaySec;
}

const std::string& BathroomToolActivitySupport::TakeTid(const BathroomFillerController& tool) {
  const auto& hierarchy = tool.Hierarchy();
  return hierarchy && hierarchy->ItemDescription ? hierarchy->ItemDescription->TakeTid
                                                 : NoBathroomTid();
}

const std::string& BathroomToolActivitySupport::UseTid(const BathroomFillerController& tool) {
  const auto& hierarchy = tool.Hierarchy();
  return hierarchy && hierarchy->ItemDescription ? hierarchy->ItemDescription->UseTid
                                                 : NoBathroomTid();
}

// ---- cream --------------------------------------------------------------------------------------

BathroomCreamActivityController::BathroomCreamActivityController(Context context)
    : BathroomToolActivityBase(context,
                               MakeBathroomTool(context, [](auto& h) { return h.Cream; })) {
  // The use phrase timer starts with the drag and is stopped by the first fill at a useful place
  // or by the end of the drag, so the phrase is meant for a child who holds the tool but doesn't
  // find where to use it.
  if (_tool) {
    _subscriptions.push_back(_tool->BeginDrag.Subscribe([this] { StartUsePhraseTimer(); }));
    _subscriptions.push_back(_tool->Fill.Subscribe([this](FillArgs& a) { OnFill(a); }));
    _subscriptions.push_back(_tool->Action.Subscribe([this](FillArgs& a) { OnAction(a); }));
    _subscriptions.push_back(_tool->EndDrag.Subscribe([this] { OnEndDrag(); }));
  }
  const auto& hierarchy = Hierarchy();
  const auto target = hierarchy ? hierarchy->Target : nullptr;
  // Without a target _creamZones stays empty, which OnEndDrag reads as all done: the first
  // finished drag then completes the activity.
  if (!target) return;
  _transformFollower = FollowAvatarBone(target->Transform(), Avatar(), target->AvatarBoneName);
  for (const auto& zone : target->Zones) {
    if (!zone) continue;
    std::vector<Ref<BathroomHairComponent>> blobs;
    if (zone->CreamRoot)
      blobs = zone->CreamRoot->GameObject()->GetComponentsInChildren<BathroomHairComponent>();
    // Three collections with different lives: _creamZones shrinks as zones are done,
    // _notCompletedCreamParts holds the blobs still hidden in each zone, and _creamParts keeps the
    // full list, because StartSoaking must fade the blobs that were already revealed.
    _creamZones.push_back(zone);
    _creamParts.insert(_creamParts.end(), blobs.begin(), blobs.end());
    _notCompletedCreamParts[zone] = std::move(blobs);
  }
  for (const auto& blob : _creamParts) blob->GameObject()->SetActive(false);
  // A zone without blobs has nothing to reveal: it counts as creamed at once.
  std::erase_if(_creamZones, [this](const auto& zone) {
    if (!_notCompletedCreamParts[zone].empty()) return false;
    Quarn::LogUtil::LogWarning("[Bathroom] The cream zone " + zone->GameObject()->Name() +
                               " holds no blobs: counted as done");
    return true;
  });
}

// The subscribed lambdas hold a bare this, so they are cut here: the tool is shared and could
// outlive the activity and call into a destroyed object. The other activities' destructors do it
// for the same reason.
BathroomCreamActivityController::~BathroomCreamActivityController() {
  for (auto& subscription : _subscriptions) subscription.Dispose();
  _finishSequence.Kill();
}

void BathroomCreamActivityController::OnFill(FillArgs& args) {
  // Only zones with blobs left are asked. A zone that is fully creamed has left the list, so
  // holding the tool over it no longer counts as use.
  args.Used = std::any_of(_creamZones.begin(), _creamZones.end(), [&](const auto& zone) {
    return zone && zone->ZoneCollider2D && zone->ZoneCollider2D->OverlapPoint(args.Position);
  });
  if (args.Used) StopUsePhraseTimer();
  Quarn::LogUtil::Log(Base::Format("Used = {0}", args.Used ? "True" : "False"));
}

// Reveals up to MaxFillElements blobs, in list order, in the first unfinished zone under the tool.
// With a limit of 3 and 7 blobs, three actions show 3, 3 and 1, and the third removes the zone.
// The limit must be at least 1, or nothing is revealed and the zone never leaves the list.
void BathroomCreamActivityController::OnAction(FillArgs& args) {
  const auto& hierarchy = Hierarchy();
  const int maxFill = hierarchy ? hierarchy->MaxFillElements : 1;
  for (auto it = _creamZones.begin(); it != _creamZones.end(); ++it) {
    const auto& zone = *it;
    if (!zone || !zone->ZoneCollider2D || !zone->ZoneCollider2D->OverlapPoint(args.Position))
      continue;
    auto& hidden = _notCompletedCreamParts[zone];
    int shown = 0;
    while (!hidden.empty() && shown < maxFill) {
      if (const auto& blob = hidden.front()) blob->GameObject()->SetActive(true);
      hidden.erase(hidden.begin());
      args.SuccessAction = true;
      ++shown;
    }
    // The erase invalidates the iterator and the zone reference, so the loop must end right after
    // it. The break also keeps one action to one zone where zones overlap.
    if (hidden.empty()) _creamZones.erase(it);
    break;
  }
  if (_creamZones.empty()) StartSoaking();
}

// Fades the cream out. It can be asked for twice, by the action that empties the last zone and
// again by OnEndDrag, so an existing sequence makes it return instead of starting a second fade.
void BathroomCreamActivityController::StartSoaking() {
  if (_finishSequence) return;
  const auto& hierarchy = Hierarchy();
  const float duration = hierarchy ? hierarchy->DisappearanceDuration : 2.5f;
  std::vector<Ref<Platform::Material>> materials;
  for (const auto& blob : _creamParts)
    if (blob)
      if (const auto renderer = blob->GameObject()->GetComponent<Platform::MeshRenderer>())
        if (const auto material = renderer->SharedMaterial()) materials.push_back(material);
  // The lambda owns its copy of the material list and doesn't touch this. The fade works on shared
  // materials, so whatever else is drawn with the same material fades too, and blobs sharing one
  // simply set it several times.
  _finishSequence = Platform::Tweens::To(
      [materials](float alpha) {
        for (const auto& material : materials) {
          if (!material) continue;
          Platform::Color colour = material->Color();
          colour.a = alpha;
          material->SetColor(colour);
        }
      },
      1.0f, 0.0f, duration);
}

// The fade may already be running while the tool is still held; finishing waits for the release.
// StartSoaking is called here as well for the case where no zone was left from the start and no
// action has come.
void BathroomCreamActivityController::OnEndDrag() {
  StopUsePhraseTimer();
  if (_creamZones.empty()) {
    StartSoaking();
    Finish();
  }
}

void BathroomCreamActivityController::OnDispose() {
  BathroomToolActivityBase::OnDispose();
  // Stops a fade still in progress, as Finish doesn't wait for it to end.
  _finishSequence.Kill();
  if (_transformFollower) _transformFollower->Dispose();
}

// ---- cotton swabs -------------------------------------------------------------------------------

BathroomCottonSwabsActivityController::BathroomCottonSwabsActivityController(Context context)
    : BathroomToolActivityBase(context,
                               BathroomMultiFillerController::Create(
                                   context.Hierarchy ? context.Hierarchy->CottonSwab : nullptr,
                                   context.HintController)) {
  // The static cast is valid because the constructor has just created _tool as a
  // BathroomMultiFillerController; the typed pointer gives access to FillCenterInZone. The two
  // must keep pointing to the same object.
  _cottonSwab = std::static_pointer_cast<BathroomMultiFillerController>(_tool);
  if (_tool) {
    // Clearing _used here allows one ear for each drag: after a hit OnFill ignores the rest of
    // that drag, and the next ear needs a new one.
    _subscriptions.push_back(_tool->BeginDrag.Subscribe([this] {
      StartUsePhraseTimer();
      _used = false;
    }));
    _subscriptions.push_back(_tool->Fill.Subscribe([this](FillArgs& a) { OnFill(a); }));
    _subscriptions.push_back(_tool->EndDrag.Subscribe([this] { StopUsePhraseTimer(); }));
  }
  const auto& hierarchy = Hierarchy();
  if (!hierarchy) return;
  for (const auto& target : hierarchy->Targets) {
    if (!target) continue;
    if (auto follower = FollowAvatarBone(target->Transform(), Avatar(), target->AvatarBoneName))
      _transformFollowers.push_back(std::move(follower));
    // Completion waits for a reaction from each target, so each one in the scene needs an
    // ActionReactor. The lambda keeps its own copy of the target reference, which stays valid
    // while the lists below are being erased from.
    if (target->ActionReactor)
      _subscriptions.push_back(
          target->ActionReactor->Reacted().Subscribe([this, target] { OnTargetReacted(target); }));
    _targets.push_back(target);
    _notReacted.push_back(target);
  }
}

BathroomCottonSwabsActivityController::~BathroomCottonSwabsActivityController() {
  for (auto& subscription : _subscriptions) subscription.Dispose();
}

// Takes the first untouched ear under the swab's fill centre, not under args.Position, and starts
// its animation. The ear leaves _targets at once but stays in _notReacted until the animation
// reports back through OnTargetReacted.
void BathroomCottonSwabsActivityController::OnFill(FillArgs& args) {
  if (_used || !_cottonSwab) return;
  for (auto it = _targets.begin(); it != _targets.end(); ++it) {
    // A copy, not a reference: the target is still needed for its animator after its list entry
    // has been erased.
    const auto target = *it;
    if (!target || !_cottonSwab->FillCenterInZone(target->Zone)) continue;
    StopUsePhraseTimer();
    _used = true;
    args.Used = true;
    _targets.erase(it);
    if (target->Animator) target->Animator->SetTrigger(ActivateTrigger);
    return;
  }
}

void BathroomCottonSwabsActivityController::OnTargetReacted(
    const Ref<BathroomCottonSwabsTargetHierarchy>& target) {
  // Normally OnFill has removed the target already. Erasing it again does no harm and covers a
  // reaction that comes without a touch, which would otherwise leave the ear waiting.
  std::erase(_targets, target);
  // Done when every ear's animation has reached its reaction, not merely when every ear was
  // touched: the last ear's animation still plays then.
  std::erase(_notReacted, target);
  if (!_targets.empty() || !_notReacted.empty() || IsCompleted()) return;
  Complete();
  if (!_cottonSwab) return;
  // Completion comes from an animation and not from the end of a drag, so the tool is checked and
  // locked against further dragging here.
  _cottonSwab->SetChecked(true);
  _cottonSwab->SetDraggable(false);
  _cottonSwab->UpdateCheckMark();
}

void BathroomCottonSwabsActivityController::OnDispose() {
  BathroomToolActivityBase::OnDispose();
  for (const auto& follower : _transformFollowers) follower->Dispose();
}

// ---- cut ----------------------------------------------------------------------------------------

BathroomCutActivityController::BathroomCutActivityController(Context context)
    : BathroomToolActivityBase(context,
                               MakeBathroomTool(context, [](auto& h) { return h.Cutter; })) {
  if (_tool) {
    _subscriptions.push_back(_tool->BeginDrag.Subscribe([this] { StartUsePhraseTimer(); }));
    _subscriptions.push_back(_tool->Fill.Subscribe([this](FillArgs& a) { OnFill(a); }));
    _subscriptions.push_back(_tool->Action.Subscribe([this](FillArgs& a) { OnAction(a); }));
    _subscriptions.push_back(_tool->EndDrag.Subscribe([this] {
      // The last strand may fall in the middle of a drag, but finishing waits for the release. If
      // no strands were found at all, the first finished drag is enough.
      StopUsePhraseTimer();
      if (_hair.empty()) Finish();
    }));
  }
  const auto& hierarchy = Hierarchy();
  const auto target = hierarchy ? hierarchy->Target : nullptr;
  if (!target) return;
  _transformFollower = FollowAvatarBone(target->Transform(), Avatar(), target->AvatarBoneName);
  if (target->CutRoot)
    _hair = target->CutRoot->GameObject()->GetComponentsInChildren<BathroomHairComponent>(true);
}

BathroomCutActivityController::~BathroomCutActivityController() {
  for (auto& subscription : _subscriptions) subscription.Dispose();
}

bool BathroomCutActivityController::NearStrand(const Ref<BathroomHairComponent>& strand,
                                               const Vector2& point) const {
  const auto& hierarchy = Hierarchy();
  const float distance = hierarchy ? hierarchy->Distance : 0.7f;
  // The squared planar distance is compared with the limit, so the value is in squared units: the
  // fallback 0.7 reaches about 0.84 units from the strand.
  return strand && (PlanarXY(strand->Transform()->Position()) - point).SqrMagnitude() < distance;
}

void BathroomCutActivityController::OnFill(FillArgs& args) {
  const auto& hierarchy = Hierarchy();
  const auto target = hierarchy ? hierarchy->Target : nullptr;
  args.Used =
      target && target->CutZoneCollider2D && target->CutZoneCollider2D->OverlapPoint(args.Position);
  Quarn::LogUtil::Log(Base::Format("Fill {0}", args.Used ? "True" : "False"));
  // Strands may hang outside the cut zone, so being near any remaining one counts as use too. The
  // zone is asked first because it is a single test, while this one walks the list.
  if (!args.Used)
    args.Used = std::any_of(_hair.begin(), _hair.end(),
                            [&](const auto& strand) { return NearStrand(strand, args.Position); });
  if (args.Used) StopUsePhraseTimer();
}

void BathroomCutActivityController::OnAction(FillArgs& args) {
  const auto& hierarchy = Hierarchy();
  const int limit = hierarchy ? hierarchy->MaxCutElements : 0;
  int cut = 0;
  for (auto it = _hair.begin(); it != _hair.end();) {
    // A limit of zero or less means no limit. With a limit of 2 and five strands in reach, three
    // actions cut 2, 2 and 1.
    if (limit > 0 && cut >= limit) break;
    if (!NearStrand(*it, args.Position)) {
      ++it;
      continue;
    }
    (*it)->GameObject()->SetActive(false);
    // Erase returns the next strand, so the iterator must not be advanced on this path; the
    // skipping path above advances it itself.
    it = _hair.erase(it);
    args.SuccessAction = true;
    ++cut;
  }
}

void BathroomCutActivityController::OnDispose() {
  BathroomToolActivityBase::OnDispose();
  if (_transformFollower) _transformFollower->Dispose();
}

// ---- spray --------------------------------------------------------------------------------------

BathroomSprayActivityController::BathroomSprayActivityController(Context context)
    : BathroomToolActivityBase(context, MakeBathroomTool(context, [](auto& h) { return h.Spray; })),
      _engineEventProxy(Bathroom::LayerService<EngineEventProxy>()) {
  if (_tool) {
    _subscriptions.push_back(_tool->BeginDrag.Subscribe([this] { OnBeginDrag(); }));
    _subscriptions.push_back(_tool->Fill.Subscribe([this](FillArgs& a) { OnFill(a); }));
    _subscriptions.push_back(_tool->EndDrag.Subscribe([this] { OnEndDrag(); }));
  }
  const auto& hierarchy = Hierarchy();
  if (!hierarchy) return;
  // Each entry keeps the index of its scene zone, with its progress starting at zero. Entries are
  // never removed, so a zone's filling adds up over several drags.
  for (std::size_t i = 0; i < hierarchy->Zones.size(); ++i) _zones.push_back({false, 0.0f, i});
}

BathroomSprayActivityController::~BathroomSprayActivityController() {
  for (auto& subscription : _subscriptions) subscription.Dispose();
  _frame.Dispose();
}

void BathroomSprayActivityController::OnBeginDrag() {
  _hintAfterTakePlayed = false;
  _fillTime = 0.0f;
  // The old frame subscription is dropped before a new one is made, so that no more than one
  // handler adds up the frame time.
  _frame.Dispose();
  if (_engineEventProxy) _frame = _engineEventProxy->Updated().Subscribe([this] { OnFrame(); });
  const auto& hierarchy = Hierarchy();
  if (!hierarchy) return;
  // Only zones still to be done are announced as targets; completed ones keep their look on later
  // drags.
  for (const auto& zone : _zones)
    if (!zone.Completed) hierarchy->Zones[zone.ZoneIndex].BecomeTarget.Invoke();
}

void BathroomSprayActivityController::OnFill(FillArgs& args) {
  // Cleared first, so that leaving a zone stops its filling. OnFrame reads this index between
  // fills; it counts in _zones, not in the hierarchy's list.
  _currentZoneIndex = -1;
  args.Used = false;
  const auto& hierarchy = Hierarchy();
  if (!hierarchy) return;
  for (std::size_t i = 0; i < _zones.size(); ++i) {
    const auto& collider = hierarchy->Zones[_zones[i].ZoneIndex].Collider;
    if (!collider) continue;
    const Vector2 centre = PlanarXY(collider->Transform()->Position());
    // The zone is a circle and the first match wins. With its centre at (2, 3) and radius 1.5, the
    // point (3, 4) is about 1.41 away and therefore inside. Completed zones match too, which keeps
    // the idle hint quiet over them.
    if ((centre - args.Position).Magnitude() < collider->Radius()) {
      args.Used = true;
      _currentZoneIndex = static_cast<int>(i);
      return;
    }
  }
}

void BathroomSprayActivityController::OnFrame() {
  const float dt = Platform::Time::DeltaTime();
  const auto& hierarchy = Hierarchy();
  if (!hierarchy) return;
  if (_currentZoneIndex < 0) {
    // Outside the zones the time without use is counted, and the phrase is said at most once per
    // drag. Reaching a zone sets the count back to zero, so only an unbroken stretch of idling
    // leads to the hint.
    if (_hintAfterTakePlayed) return;
    _fillTime += dt;
    if (_fillTime > BathroomToolActivitySupport::HintAfterTakeDelay(BathroomDescription())) {
      SayUsePhrase();
      _hintAfterTakePlayed = true;
    }
    return;
  }
  _fillTime = 0.0f;
  auto& zone = _zones[static_cast<std::size_t>(_currentZoneIndex)];
  // With a duration of 2 seconds, 1.2 in one drag and 0.9 in the next make 2.1 and complete the
  // zone during the second drag.
  zone.Filling += dt;
  if (zone.Filling <= hierarchy->SprayDuration) return;
  auto& zoneHierarchy = hierarchy->Zones[zone.ZoneIndex];
  zone.Completed = true;
  zoneHierarchy.BecomeCompleted.Invoke();
  // The check keeps an effect that is already playing from being started again.
  if (const auto& effect = zoneHierarchy.EffectParticleSystem; effect && !effect->IsPlaying())
    effect->Play();
}

void BathroomSprayActivityController::OnEndDrag() {
  _frame.Dispose();
  // Forgets the zone, or the next drag would go on filling it until its first fill arrived.
  _currentZoneIndex = -1;
  const auto& hierarchy = Hierarchy();
  const float duration = hierarchy ? hierarchy->SprayDuration : 2.0f;
  // The empty list needs its own test: all_of is true for no elements and would complete an
  // activity that has no zones.
  if (IsCompleted() || _zones.empty()) return;
  if (std::all_of(_zones.begin(), _zones.end(),
                  [duration](const ZoneData& zone) { return zone.Filling >= duration; })) {
    if (_tool) _tool->SetChecked(true);
    Complete();
  }
}

void BathroomSprayActivityController::OnDispose() {
  BathroomToolActivityBase::OnDispose();
  _frame.Dispose();
}

// ---- handkerchief -------------------------------------------------------------------------------

HandkerchiefBathroomActivityController::HandkerchiefBathroomActivityController(Context context)
    : BathroomToolActivityBase(context,
                               MakeBathroomTool(context, [](auto& h) { return h.Handkerchief; })) {
  const auto& hierarchy = Hierarchy();
  if (_tool) {
    _subscriptions.push_back(_tool->BeginDrag.Subscribe([this] { StartUsePhraseTimer(); }));
    _subscriptions.push_back(_tool->Fill.Subscribe([this](FillArgs& args) {
      const auto& h = Hierarchy();
      args.Used = h && h->WipeZone && h->WipeZone->OverlapPoint(args.Position);
      if (args.Used) StopUsePhraseTimer();
    }));
    _subscriptions.push_back(_tool->Action.Subscribe([this](FillArgs& args) {
      const auto& h = Hierarchy();
      // Each action counts as one wipe, whatever its position, and the count carries over from
      // drag to drag.
      ++_wipeCount;
      if (h && h->BlotSpriteRenderer) {
        Platform::Color colour = h->BlotSpriteRenderer->Color();
        // At least 1, to avoid a division by zero. With 4 wipes the blot's alpha goes 0.75, 0.5,
        // 0.25, 0; further wipes are clamped at 0.
        const int wipes = std::max(1, h->WipeCount);
        colour.a =
            std::max(0.0f, 1.0f - static_cast<float>(_wipeCount) / static_cast<float>(wipes));
        h->BlotSpriteRenderer->SetColor(colour);
      }
      args.SuccessAction = true;
    }));
    _subscriptions.push_back(_tool->EndDrag.Subscribe([this] {
      StopUsePhraseTimer();
      const auto& h = Hierarchy();
      // The blot may be gone before the drag is over; the activity finishes only when the
      // handkerchief is released.
      if (h && _wipeCount >= h->WipeCount) Finish();
    }));
  }
  if (hierarchy && hierarchy->BlotTransform && Avatar())
    if (const auto root = Avatar()->Root()) {
      // The blot becomes a child of the avatar's root, so it moves along without a
      // TransformFollower. The local position is set after the new parent, because it is measured
      // from that parent.
      hierarchy->BlotTransform->SetParent(root);
      hierarchy->BlotTransform->SetLocalPosition(Vector3(0, 0, 0));
    }
}

HandkerchiefBathroomActivityController::~HandkerchiefBathroomActivityController() {
  for (auto& subscription : _subscriptions) subscription.Dispose();
}

void HandkerchiefBathroomActivityController::OnDispose() { BathroomToolActivityBase::OnDispose(); }

}  // namespace Velmoor::App::Wordvale

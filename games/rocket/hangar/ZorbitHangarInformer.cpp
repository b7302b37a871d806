/*
 * Keeps the hangar's 3D side: it stacks the slots' parts into a rocket and turns the edited slot's
 * candidates on a ring around the mounted part. StartEditSection fills the ring and
 * ShowAvailableDetails(true) grows it into view. A swipe runs StartRotateParts, RotateParts and
 * EndRotateParts, which hands the nearest entry back to the controller. Ring angles are counted
 * from the controller's EditItemPartIndex and positions from _currentPartPosition, so both must be
 * current before a layout. Part objects are recycled through a pool keyed by object name, which is
 * why names must match their templates exactly.
 */
#include "games/rocket/hangar/ZorbitHangarInformer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "framework/core/logging/LogUtil.h"
#include "framework/engine/EngineUtil.h"
#include "framework/engine/TweenUtil.h"
#include "framework/engine/sound/LocalizedAudioClipSound.h"
#include "framework/engine/sound/SoundUtil.h"
#include "games/rocket/ZorbitRocketItemConfig.h"
#include "games/rocket/hangar/ZorbitHangarController.h"
#include "games/rocket/hangar/ZorbitRocketItem.h"
#include "platform/engine/Transform.h"
#include "platform/physics/3d/Collider.h"
#include "platform/physics/3d/Physics.h"
#include "platform/physics/3d/RaycastHit.h"
#include "platform/render/Camera.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/ui/events/PointerEventData.h"

namespace Velmoor::App::Zorbit {

namespace {

constexpr float kRingTwoPi = 2.0f * std::numbers::pi_v<float>;
constexpr float kRingHalfPi = 0.5f * std::numbers::pi_v<float>;
constexpr float kRingTutorialFade = 0.5f;
constexpr float kRingSelectionScaleSeconds = 0.5f;
constexpr float kRingCameraMoveSeconds = 1.0f;
constexpr float kRingParkSeconds = 0.3f;
constexpr float kRingShowDelay = 0.01f;
constexpr float kRingHiddenScale = 0.01f;
constexpr float kRingTutorialHelpDelay = 0.1f;
constexpr float kRingHelpDelay = 3.0f;

// Local height between the anchors, so a top at 1.5 and a bottom at -0.5 give 2. A part lacking
// either anchor counts as height 0, and anchors in reverse order give a negative value.
float RingPartHeight(const ZorbitRocketItem& part) {
  if (!part.TopAnchor() || !part.BottomAnchor()) return 0.0f;
  return part.TopAnchor()->LocalPosition().y - part.BottomAnchor()->LocalPosition().y;
}

// Null when the option, its prefab or the component on it is absent; StartEditSection logs such an
// option and leaves it out of the ring.
Platform::Ref<ZorbitRocketItem> RingTemplateOf(
    const Platform::Ref<ZorbitRocketItemConfig>& option) {
  if (!option || !option->Prefab()) return {};
  return option->Prefab()->GetComponent<ZorbitRocketItem>();
}

}  // namespace

bool ZorbitHangarInformer::IsTutorial() const {
  const auto controller = Controller();
  return controller && controller->IsTutorial();
}

// Has to run before the first SelectItem, which works out camera heights from the position stored
// here.
void ZorbitHangarInformer::Init() {
  if (Camera) _defaultCameraPosition = Camera->Transform()->Position();
  if (IsTutorial() && TutorialLetsAssembleRocket)
    _tutorialVoice = Quarn::Sound::SoundUtil::PlayInstance(TutorialLetsAssembleRocket);
}

void ZorbitHangarInformer::StopCurrentTutorialSound() { _tutorialVoice.Stop(kRingTutorialFade); }

void ZorbitHangarInformer::PlayTutorialLine(
    const Platform::Ref<Quarn::Sound::LocalizedAudioClipSound>& line) {
  StopCurrentTutorialSound();
  if (line) Quarn::Sound::SoundUtil::PlayInstance(line);
}

void ZorbitHangarInformer::PlayClip(const Platform::Ref<Platform::AudioClip>& clip) {
  if (clip) Quarn::Sound::SoundUtil::PlayInstance(clip);
}

// Walks the slots backwards because they are listed top to bottom while stacking starts at the
// holder. Pass true only for the first build: until then Selected is a blueprint template,
// afterwards it is the object standing in the scene and would itself be taken as the template.
void ZorbitHangarInformer::UpdateRocket(bool instantiateParts) {
  const auto controller = Controller();
  if (!controller || !RocketHolder) return;
  auto& slots = controller->EditorRocketItems();
  Platform::Vector3 anchor = RocketHolder->Position();
  for (auto slot = slots.rbegin(); slot != slots.rend(); ++slot) {
    if (instantiateParts) {
      const auto part = AddPart(RocketHolder, slot->Selected);
      if (part) part->Init(-1, {}, LockedItemColor);
      // Selected and Hologram become the same object, and StartEditSection recognises an empty
      // slot by exactly that equality.
      slot->Selected = part;
      slot->Hologram = part;
    }
    const auto& part = slot->Selected;
    if (!part) continue;
    const Platform::Vector3 bottom =
        part->BottomAnchor() ? part->BottomAnchor()->LocalPosition() : Platform::Vector3{};
    // Puts the part's bottom anchor on the running anchor. With the anchor at y 0 and a local
    // bottom of -1 the part goes to y 1; a local top of 1.5 then lies at 2.5 and carries the next
    // part. The top must be read after this move, and the sums hold for an unrotated part at full
    // scale.
    part->Transform()->SetPosition(anchor - bottom);
    if (part->TopAnchor()) anchor = part->TopAnchor()->Position();
  }
}

Platform::Ref<ZorbitRocketItem> ZorbitHangarInformer::AddPart(
    const Platform::Ref<Platform::Transform>& parent,
    const Platform::Ref<ZorbitRocketItem>& partTemplate) {
  const auto part = GetFreePartForEditOrCreateNew(partTemplate, parent);
  // A pooled object was switched off by ReleasePart, so it has to be switched on again here.
  if (part) part->GameObject()->SetActive(true);
  return part;
}

Platform::Ref<ZorbitRocketItem> ZorbitHangarInformer::GetFreePartForEditOrCreateNew(
    const Platform::Ref<ZorbitRocketItem>& partTemplate,
    const Platform::Ref<Platform::Transform>& parent) {
  if (!partTemplate) {
    Quarn::LogUtil::LogError(*this, "A rocket part without its template");
    return {};
  }
  const std::string name = partTemplate->GameObject()->Name();
  // Null entries are dropped first because the search below dereferences each entry.
  _rocketItemsPool.erase(std::remove_if(_rocketItemsPool.begin(), _rocketItemsPool.end(),
                                        [](const auto& part) { return !part; }),
                         _rocketItemsPool.end());
  const auto pooled =
      std::find_if(_rocketItemsPool.begin(), _rocketItemsPool.end(),
                   [&name](const auto& part) { return part->GameObject()->Name() == name; });
  if (pooled != _rocketItemsPool.end()) {
    // Copied before the erase, which invalidates the iterator. Taking the object out of the pool
    // gives it a single user until ReleasePart returns it.
    const auto part = *pooled;
    _rocketItemsPool.erase(pooled);
    return part;
  }
  const auto part = Quarn::Engine::EngineUtil::Clone(partTemplate, parent, false);
  if (!part) return {};
  // The collider is what GetClickedPart's ray can hit.
  part->CreateColliderTrigger();
  part->GameObject()->SetName(name);
  return part;
}

Platform::Ref<ZorbitRocketItem> ZorbitHangarInformer::GetClickedPart(
    const Platform::PointerEventData& pointerData) {
  const Platform::Vector2 position = pointerData.Position();
  return GetClickedPart(Platform::Vector3{position.x, position.y, 0.0f});
}

// Null without a camera, on a miss, or when the first thing hit is not a part; parts behind that
// first hit are not considered.
Platform::Ref<ZorbitRocketItem> ZorbitHangarInformer::GetClickedPart(
    const Platform::Vector3& screenPosition) {
  if (!Camera) return {};
  Platform::RaycastHit hit;
  if (!Platform::Physics::Raycast(Camera->ScreenPointToRay(screenPosition), hit)) return {};
  const auto collider = hit.Collider();
  return collider ? collider->GetComponent<ZorbitRocketItem>() : Platform::Ref<ZorbitRocketItem>{};
}

void ZorbitHangarInformer::ReleasePart(const Platform::Ref<ZorbitRocketItem>& part) {
  if (!part) return;
  part->Transform()->SetParent(ObjectPoolHolder);
  part->GameObject()->SetActive(false);
  // Guards against a second release of the same part. Listed twice, one object could be handed out
  // for two places.
  if (std::find(_rocketItemsPool.begin(), _rocketItemsPool.end(), part) == _rocketItemsPool.end())
    _rocketItemsPool.push_back(part);
}

void ZorbitHangarInformer::ParkPart(const Platform::Ref<ZorbitRocketItem>& part) {
  const auto controller = Controller();
  if (controller) controller->HideHelpHand();
  if (!part) return;
  // Under the holder the part turns along with the rocket in RotateRocket, and a local rotation of
  // zero lines it up with the others.
  part->Transform()->SetParent(RocketHolder);
  const Platform::Ref<ZorbitHangarInformer> self(this);
  Platform::Tweens::LocalRotate(part->Transform(), Platform::Vector3{}, kRingParkSeconds)
      .OnComplete([self, part] {
        if (!self) return;
        // Played once. The flag also arms the "well done" line, which SelectItem plays on the next
        // selection.
        if (self->IsTutorial() && !self->_isClickAgainPlayed) {
          self->_isClickAgainPlayed = true;
          self->PlayTutorialLine(self->TutorialClickAgain);
        }
        if (self->OnPartRotationSelectionEnd) self->OnPartRotationSelectionEnd(*self, part);
      });
  // Starts at once, while the part is still turning; OnPartRotationSelectionEnd follows only when
  // the turn has finished.
  ShowAvailableDetails(false);
  const std::string name = part->GameObject()->Name();
  part->HideIsNew();
  // A short option list is repeated around the ring, so the badge is cleared by name on every
  // copy, not just on the mounted object.
  for (const auto& entry : _currentRocketOpinionItems)
    if (entry && entry->GameObject()->Name() == name) entry->HideIsNew();
}

// With the default radius of 5, nine entries give 5 and ten give 6.25. From ten on the radius
// grows with the count, which keeps the arc between neighbours constant.
float ZorbitHangarInformer::RingRadius() const {
  const auto n = static_cast<float>(_currentRocketOpinionItems.size());
  return _currentRocketOpinionItems.size() < 10 ? OptionsItemsRadius
                                                : OptionsItemsRadius * n * 0.125f;
}

float ZorbitHangarInformer::GetAngle(std::int32_t index, bool withDelta) const {
  const auto n = static_cast<std::int32_t>(_currentRocketOpinionItems.size());
  if (n == 0) return 0.0f;
  const auto controller = Controller();
  const std::int32_t front = controller ? controller->EditItemPartIndex() : 0;
  // The remainder of a negative number is negative in C++, hence the added n. With n = 6 and front
  // 4, index 1 gives -3, then 3, half a turn from the front; index 5 gives 1, or 60 degrees.
  const std::int32_t j = ((index - front) % n + n) % n;
  const float angle = kRingTwoPi * static_cast<float>(j) / static_cast<float>(n);
  return withDelta ? angle + _deltaAngle : angle;
}

// At angle 0 the sine term equals the radius and cancels it, leaving the slot's own position. At
// half a turn it is minus the radius, so with radius 5 the entry stands at z -10 from the slot.
Platform::Vector3 ZorbitHangarInformer::GetItemPosition(float angle) const {
  const float radius = RingRadius();
  return _currentPartPosition + Platform::Vector3{radius * std::cos(angle + kRingHalfPi), 0.0f,
                                                  radius * std::sin(angle + kRingHalfPi) - radius};
}

Platform::Vector3 ZorbitHangarInformer::GetItemScale(float angle) {
  float degrees = angle * 180.0f / std::numbers::pi_v<float>;
  // fmod keeps the sign, so negative swipe angles are lifted by a full turn. -90 becomes 270,
  // folds to 90 and gives scale 0.5; 60 and 300 both give about 0.67, and 180 gives 0.
  degrees = std::fmod(degrees, 360.0f);
  if (degrees < 0.0f) degrees += 360.0f;
  const float folded = std::min(degrees, 360.0f - degrees);
  return Platform::Vector3::One() * (1.0f - folded / 180.0f);
}

void ZorbitHangarInformer::SetItemProperties(const Platform::Ref<ZorbitRocketItem>& part,
                                             std::int32_t index) {
  if (!part) return;
  const float angle = GetAngle(index, true);
  part->Transform()->SetLocalScale(GetItemScale(angle));
  part->Transform()->SetPosition(GetItemPosition(angle));
}

// With changeSection the candidates are placed directly and grown from almost nothing. Without it
// they glide from wherever a swipe left them to their resting places. Both use angles without the
// swipe's share, so a leftover _deltaAngle has no effect.
void ZorbitHangarInformer::ShowAvailableDetails(bool changeSection) {
  const auto controller = Controller();
  if (!controller || _currentRocketOpinionItems.empty()) return;
  const auto* slot = controller->CurEditItem();
  const Platform::Ref<ZorbitRocketItem> mounted = slot ? slot->Selected : nullptr;
  // A copy, so that a change to the ring during the calls below cannot invalidate the loop.
  const auto ring = _currentRocketOpinionItems;
  const Platform::Ref<ZorbitHangarInformer> self(this);
  for (std::size_t i = 0; i < ring.size(); ++i) {
    const auto& part = ring[i];
    if (!part) continue;
    const float angle = GetAngle(static_cast<std::int32_t>(i), false);
    const Platform::Vector3 position = GetItemPosition(angle);
    const Platform::Vector3 scale = GetItemScale(angle);
    const bool isMounted = part == mounted;
    if (changeSection) {
      if (isMounted) continue;
      part->Transform()->SetPosition(position);
      part->Show(Platform::Vector3::One() * kRingHiddenScale, scale, kRingShowDelay,
                 kAnimationDuration, true);
      continue;
    }
    Base::Action<const Platform::Ref<ZorbitRocketItem>&> restack;
    // The newly mounted part may differ in height from the previous one, so the rocket is stacked
    // again once this part has reached its final scale.
    if (isMounted)
      restack = [self](const Platform::Ref<ZorbitRocketItem>&) {
        if (self) self->UpdateRocket(false);
      };
    part->Show(part->Transform()->LocalScale(), scale, kRingShowDelay, kAnimationDuration,
               !isMounted, std::move(restack));
    part->Move(position, kAnimationDuration);
  }
  if (!changeSection) return;
  // The hand points at the last open part of the ring.
  const float delay = IsTutorial() ? kRingTutorialHelpDelay : kRingHelpDelay;
  for (std::size_t i = 0; i < ring.size(); ++i) {
    const auto& part = ring[i];
    if (!part || !part->Unlocked() || part->IsItHologram()) continue;
    Platform::Vector3 point = GetItemPosition(GetAngle(static_cast<std::int32_t>(i), false));
    point.y += RingPartHeight(*part) * 0.5f;
    // Each call replaces the pending one, so the last match wins. Without a hide delay the hand
    // stays until hidden, as ParkPart does.
    controller->ShowHelpHandAfterDelay(delay, point, std::nullopt);
  }
}

void ZorbitHangarInformer::StopTweens() {
  for (const auto& part : _currentRocketOpinionItems)
    if (part) part->StopTweens();
  for (const auto& part : _rocketItemsPool)
    if (part) part->StopTweens();
}

// The voice line comes before the null check, so it plays even when there is no part to frame.
void ZorbitHangarInformer::SelectItem(const Platform::Ref<ZorbitRocketItem>& part) {
  if (IsTutorial() && _isClickAgainPlayed && !_isWellDonePlayed) {
    _isWellDonePlayed = true;
    PlayTutorialLine(TutorialWellDone);
  }
  if (!part) return;
  if (Selection) {
    const float width = 3.0f * part->Radius();
    // Running tweens are ended first; otherwise a quick change of slot would leave two of them
    // driving the same transform.
    Quarn::Engine::TweenUtil::KillAndClear(_selectionScaleTween);
    Quarn::Engine::TweenUtil::KillAndClear(_selectionMoveTween);
    // The frame is three radii wide and deep, 1.5 for a radius of 0.5. The absolute value keeps
    // its height from going negative.
    _selectionScaleTween = Platform::Tweens::Scale(
        Selection->Transform(), Platform::Vector3{width, std::fabs(RingPartHeight(*part)), width},
        kRingSelectionScaleSeconds);
    _selectionMoveTween =
        Platform::Tweens::Move(Selection->Transform(), part->Center(), kAnimationDuration);
  }
  if (Camera) {
    Quarn::Engine::TweenUtil::KillAndClear(_cameraTween);
    // Measured from the stored start height, not the camera's current one, so repeated selections
    // do not add up. A start height of 2 and a part at local y 3 give 5.
    _cameraTween = Platform::Tweens::MoveY(
        Camera->Transform(), _defaultCameraPosition.y + part->Transform()->LocalPosition().y,
        kRingCameraMoveSeconds);
  }
}

void ZorbitHangarInformer::StartRotateParts() {
  _deltaAngle = 0.0f;
  RemoveHologram();
}

// Taking the hologram out shifts the later indices down by one and widens the spacing, for example
// from a seventh to a sixth of a turn. It happens before the swipe's first layout, so
// FindNearestItem's index fits the shortened ring.
void ZorbitHangarInformer::RemoveHologram() {
  const auto hologram =
      std::find_if(_currentRocketOpinionItems.begin(), _currentRocketOpinionItems.end(),
                   [](const auto& part) { return part && part->IsItHologram(); });
  if (hologram == _currentRocketOpinionItems.end()) return;
  const auto part = *hologram;
  _currentRocketOpinionItems.erase(hologram);
  const Platform::Ref<ZorbitHangarInformer> self(this);
  // The part joins the pool only after its hide animation, so it cannot be reused while still
  // visible.
  part->Hide(kRingShowDelay, kAnimationDuration,
             [self](const Platform::Ref<ZorbitRocketItem>& hidden) {
               if (self) self->ReleasePart(hidden);
             });
}

// Takes radians, unlike RotateRocket, and adds up over the swipe; each call lays out the whole
// ring again from the total.
void ZorbitHangarInformer::RotateParts(float angle) {
  _deltaAngle -= angle;
  for (std::size_t i = 0; i < _currentRocketOpinionItems.size(); ++i)
    SetItemProperties(_currentRocketOpinionItems[i], static_cast<std::int32_t>(i));
}

std::int32_t ZorbitHangarInformer::FindNearestItem() const {
  std::int32_t nearest = -1;
  float best = 0.0f;
  for (std::size_t i = 0; i < _currentRocketOpinionItems.size(); ++i) {
    const auto& part = _currentRocketOpinionItems[i];
    if (!part) continue;
    // Compares the positions the swipe actually produced, so the accumulated angle needs no
    // conversion back into an index. Null entries are passed over, and a ring of nothing else also
    // yields -1.
    const float distance =
        Platform::Vector3::Distance(part->Transform()->Position(), _currentPartPosition);
    if (nearest < 0 || distance < best) {
      nearest = static_cast<std::int32_t>(i);
      best = distance;
    }
  }
  return nearest;
}

// Leaves _deltaAngle as it is; the next StartRotateParts resets it.
void ZorbitHangarInformer::EndRotateParts() {
  const auto controller = Controller();
  const std::int32_t nearest = FindNearestItem();
  if (!controller || nearest < 0) return;
  controller->CommandSetActivePart(_currentRocketOpinionItems[static_cast<std::size_t>(nearest)],
                                   nearest);
}

void ZorbitHangarInformer::HideOldParts() {
  const auto controller = Controller();
  if (!controller) return;
  if (const auto* slot = controller->CurEditItem(); slot && slot->Selected)
    _currentPartPosition = slot->Selected->Transform()->Position();
  // The entry at the controller's part index stays visible. The others remain listed in the ring
  // until StartEditSection clears it, even after they have gone to the pool.
  const std::int32_t kept = controller->EditItemPartIndex();
  const Platform::Ref<ZorbitHangarInformer> self(this);
  for (std::size_t i = 0; i < _currentRocketOpinionItems.size(); ++i) {
    const auto& part = _currentRocketOpinionItems[i];
    if (!part || static_cast<std::int32_t>(i) == kept) continue;
    part->Hide(kRingShowDelay, kAnimationDuration,
               [self](const Platform::Ref<ZorbitRocketItem>& hidden) {
                 if (self) self->ReleasePart(hidden);
               });
  }
}

std::int32_t ZorbitHangarInformer::StartEditSection() {
  const auto controller = Controller();
  _currentRocketOpinionItems.clear();
  if (!controller || controller->CurEditItem() == nullptr) return 0;
  const auto& slot = *controller->CurEditItem();
  SelectItem(slot.Selected);
  if (slot.Selected) _currentPartPosition = slot.Selected->Transform()->Position();

  const auto k = static_cast<std::int32_t>(slot.Options.size());
  const std::int32_t m = OptionsCountMin;
  // Rounds up to whole rounds of the options. With a minimum of 6, two options are repeated three
  // times and four options twice, making 8; seven appear once. The k > 0 test prevents a division
  // by zero for an empty list.
  const std::int32_t repeats = k > 0 && k < m ? (m + k - 1) / k : 1;
  // An empty slot shows its hologram as entry 0, which is also the result when no option carries
  // the mounted part's name.
  if (slot.Selected && slot.Selected == slot.Hologram)
    _currentRocketOpinionItems.push_back(slot.Selected);

  const std::string mountedName = slot.Selected ? slot.Selected->GameObject()->Name() : "";
  bool matched = false;
  std::int32_t result = 0;
  for (std::int32_t i = 0; i < k * repeats; ++i) {
    const std::int32_t optionIndex = i % k;
    const auto& option = slot.Options[static_cast<std::size_t>(optionIndex)];
    const auto partTemplate = RingTemplateOf(option);
    if (!partTemplate) {
      Quarn::LogUtil::LogError(*this, "A rocket part option without its ZorbitRocketItem template");
      continue;
    }
    // Only the first option with the mounted name reuses the mounted object; later copies get
    // objects of their own, as one object cannot stand in two places.
    if (!matched && partTemplate->GameObject()->Name() == mountedName) {
      matched = true;
      // Taken from the ring's size rather than from i, since the hologram and skipped options
      // shift the positions.
      result = static_cast<std::int32_t>(_currentRocketOpinionItems.size());
      _currentRocketOpinionItems.push_back(slot.Selected);
      continue;
    }
    const auto part = GetFreePartForEditOrCreateNew(partTemplate, PartsHolder);
    if (!part) continue;
    // Repeated copies get the option's own index, not their place in the ring.
    part->Init(optionIndex, option, LockedItemColor);
    part->InitItemStateController(ItemControlPrefab, RocketHolder);
    if (controller->IsNewPart(partTemplate->GameObject()->Name())) part->ShowIsNew();
    part->GameObject()->SetActive(false);
    _currentRocketOpinionItems.push_back(part);
  }
  return result;
}

void ZorbitHangarInformer::RotateRocket(float angle) {
  if (!RocketHolder) return;
  Platform::Vector3 angles = RocketHolder->LocalEulerAngles();
  angles.y += angle;
  RocketHolder->SetLocalEulerAngles(angles);
}

// Ends the tweens on the camera and the selection frame, which StopTweens does not cover, before
// the base class cleans up.
void ZorbitHangarInformer::OnDestroy() {
  Quarn::Engine::TweenUtil::KillAndClear(_cameraTween);
  Quarn::Engine::TweenUtil::KillAndClear(_selectionScaleTween);
  Quarn::Engine::TweenUtil::KillAndClear(_selectionMoveTween);
  MonoControllerInformerBase::OnDestroy();
}

}  // namespace Velmoor::App::Zorbit

/*
 * Turns taps on two mixer handles into running water and pointer drags into a sliding head, and
 * reports both to the game through events. Each tap animates its own opening between 0 and 1 and
 * raises Changed at every step; the shower mixes the two openings into flow and temperature and
 * drives drops, snow, steam and sounds from them. The volume lands in one shared flow state, which
 * the per-frame update completes with the head's position and raises as Flow. Tween and event
 * callbacks hold a bare this, so Dispose has to end them before the objects go.
 */
#include "english/locations/bathroom/BathroomShowerController.h"

#include <algorithm>

#include "english/avatar/AvatarController.h"
#include "english/content/GeneralDescription.h"
#include "english/locations/bathroom/BathroomActivityHierarchy.h"
#include "english/locations/bathroom/BathroomDescription.h"
#include "english/locations/bathroom/BathroomHintController.h"
#include "english/locations/bathroom/BathroomServices.h"
#include "english/services/MainCamera.h"
#include "english/state/LocalizatorWQK.h"
#include "english/state/WordvaleGameState.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/core/services/ServiceContainer.h"
#include "framework/engine/TweenUtil.h"
#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "framework/engine/sound/SoundPlayer.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/render/ParticleSystem.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/events/PointerEventData.h"
#include "shell/app/EngineEventProxy.h"

namespace Velmoor::App::Wordvale {

using Quarn::Engine::TweenUtil;

// ---- tap --------------------------------------------------------------------------------------

BathroomMixerLambController::BathroomMixerLambController(
    Platform::Ref<BathroomMixerLambHierarchy> hierarchy, float temperature)
    : hierarchy_(std::move(hierarchy)), temperature_(temperature) {
  // Without a hierarchy the tap stays at opening 0 with no pointer subscription; the other methods
  // check for the missing parts, so the shower can still hold and call it.
  if (!hierarchy_) {
    Quarn::LogUtil::LogError("BathroomMixerLambController: the shower has no tap here");
    return;
  }
  // The qualified call is needed because the hierarchy has a member of its own named Transform,
  // the handle that Apply turns. The component's own transform is the one that pulses.
  rootTransform_ = hierarchy_->Platform::Component::Transform();
  savedScale_ = rootTransform_->LocalScale();
  if (hierarchy_->Button)
    tap_ = hierarchy_->Button->PointerUp.Subscribe([this](Platform::PointerEventData&) { Tap(); });
}

BathroomMixerLambController::~BathroomMixerLambController() { Dispose(); }

void BathroomMixerLambController::Tap() {
  if (stopped_) return;
  KillHighlight();
  TweenUtil::TryKill(switchTween_);
  if (switchedOn_) {
    switchedOn_ = false;
    switchTween_ = Platform::Tweens::Sequence().Append(Run(0, enabledVolume_ * SwitchDuration));
  } else {
    switchedOn_ = true;
    switchTween_ =
        Platform::Tweens::Sequence().Append(Run(1, (1 - enabledVolume_) * SwitchDuration));
  }
  // Raised after switchTween_ holds the new run: the shower's handler may call AppendSwitchOff,
  // which adds the closing run to that very sequence.
  clicked_.Raise(*this);
}

// The getter and setter use this, so the run must be killed before the tap is destroyed; Dispose
// does that.
Platform::Tween BathroomMixerLambController::Run(float to, float duration) {
  return Platform::Tweens::To([this] { return enabledVolume_; },
                              [this](float value) { Apply(value); }, to, duration);
}

// The one place where the opening changes, so Changed follows each step of a run. An opening of
// 0.25 turns the handle to 45 degrees.
void BathroomMixerLambController::Apply(float value) {
  enabledVolume_ = value;
  if (hierarchy_ && hierarchy_->Transform)
    hierarchy_->Transform->SetLocalRotation(Platform::Quaternion::Euler(0, 0, value * 180));
  changed_.Raise(*this);
}

// Ends an earlier pulse first, so two loops never pull at the same scale. One beat takes 0.4 s: up
// to 1.1 times the saved scale and back.
void BathroomMixerLambController::Highlight() {
  KillHighlight();
  if (!rootTransform_) return;
  rootTransform_->SetLocalScale(savedScale_);
  const Platform::Ref<Platform::Transform> root = rootTransform_;
  const Platform::Vector3 saved = savedScale_;
  highlightSequence_ = Platform::Tweens::Sequence()
                           .Append(Platform::Tweens::Scale(root, saved * 1.1f, 0.2f))
                           .Append(Platform::Tweens::Scale(root, saved, 0.2f))
                           .SetLoops(-1)
                           .OnKill([root, saved] {
                             // A kill can come in mid-beat, so the scale is put back here. The
                             // callback owns copies of the transform handle and scale and does not
                             // need the tap.
                             if (root) root->SetLocalScale(saved);
                           });
}

void BathroomMixerLambController::KillHighlight() { TweenUtil::KillAndClear(highlightSequence_); }

// The flag is set first, so no further tap can reopen it. The closing run still raises Changed,
// and through it the shower winds down its water.
void BathroomMixerLambController::Stop() {
  stopped_ = true;
  TweenUtil::TryKill(switchTween_);
  KillHighlight();
  // A tap closing by itself counts as off but is still open: it closes too.
  if (switchedOn_ || enabledVolume_ > 0) {
    switchedOn_ = false;
    switchTween_ = Platform::Tweens::Sequence().Append(Run(0, SwitchDuration));
  }
}

// The tap counts as off from here on, although it may still be opening. A tap on a closed handle
// of a locked shower thus opens it in 0.5 s and closes it in another 0.5 s; one more tap meanwhile
// opens it again.
void BathroomMixerLambController::AppendSwitchOff() {
  if (stopped_ || !switchedOn_) return;
  switchedOn_ = false;
  if (switchTween_.IsActive())
    switchTween_.Append(Run(0, SwitchDuration));
  else
    switchTween_ = Platform::Tweens::Sequence().Append(Run(0, SwitchDuration));
}

// Runs more than once in normal life, from the shower's Dispose and again from the destructor.
void BathroomMixerLambController::Dispose() {
  TweenUtil::KillAndClear(switchTween_);
  KillHighlight();
  tap_.Dispose();
}

// ---- shower -----------------------------------------------------------------------------------

BathroomShowerController::BathroomShowerController(
    Platform::Ref<BathroomShowerHierarchy> hierarchy, std::shared_ptr<AvatarController> avatar,
    std::shared_ptr<BathroomHintController> hintController)
    : hierarchy_(std::move(hierarchy)),
      avatar_(std::move(avatar)),
      hintController_(std::move(hintController)) {
  // Either may be none: without the camera a drag doesn't move the head, without the proxy Flow is
  // never raised.
  camera_ = Bathroom::EnglishService<MainCamera>();
  proxy_ = Bathroom::LayerService<EngineEventProxy>();
  // Both taps are made before the early return below, because HotLamb and ColdLamb dereference
  // them without a check.
  hotLamb_ = std::make_unique<BathroomMixerLambController>(
      hierarchy_ ? hierarchy_->HotLamb : nullptr, 1.0f);
  coldLamb_ = std::make_unique<BathroomMixerLambController>(
      hierarchy_ ? hierarchy_->ColdLamb : nullptr, -1.0f);
  if (!hierarchy_ || !hierarchy_->ShowerRoot) {
    Quarn::LogUtil::LogError("BathroomShowerController: the location's shower has no head");
    return;
  }

  if (const auto& slider = hierarchy_->Slider) {
    subscriptions_.push_back(slider->BeginDrag.Subscribe([this](Platform::PointerEventData&) {
      if (flowState_.Volume == 0) beginDragWithoutFlow_.Raise();
    }));
    subscriptions_.push_back(
        slider->Drag.Subscribe([this](Platform::PointerEventData& data) { HandleDrag(data); }));
    subscriptions_.push_back(slider->PointerDown.Subscribe(
        [this](Platform::PointerEventData&) { pointerDown_.Raise(); }));
    // The release goes out before the click: the hint timer is started first, then the shower's
    // word is said. A release that ends a drag is no click.
    subscriptions_.push_back(slider->PointerUp.Subscribe([this](Platform::PointerEventData& data) {
      pointerUp_.Raise();
      if (!data.Dragging()) clicked_.Raise();
    }));
  }

  for (BathroomMixerLambController* lamb : {hotLamb_.get(), coldLamb_.get()}) {
    subscriptions_.push_back(
        lamb->Changed().Subscribe([this](BathroomMixerLambController&) { HandleLambChanged(); }));
    subscriptions_.push_back(lamb->Clicked().Subscribe(
        [this](BathroomMixerLambController& tap) { HandleLambClicked(tap); }));
  }

  // The authored emission rate is taken as the rate at full flow; HandleLambChanged scales down
  // from it.
  const auto& drops = hierarchy_->DropsParticleSystem;
  rateOverTimeMultiplierMax_ = drops ? drops->Emission().RateOverTimeMultiplier() : 0;
  const Platform::Ref<Platform::Transform> head = hierarchy_->ShowerRoot;
  const Platform::Vector3 start = head->Position();
  // The limits are fixed once from the authored place: with x at 1 the head may slide from -1.5 to
  // 3.5, and it starts at the right end.
  minPosition_ = start.x - HalfRange;
  maxPosition_ = start.x + HalfRange;
  flowState_.RootPosition = start;
  flowState_.Radius = drops ? drops->Shape().radius : 0;
  flowState_.Volume = 0;
  head->SetPosition({maxPosition_, start.y, start.z});

  if (proxy_) subscriptions_.push_back(proxy_->Updated().Subscribe([this] { Update(); }));

  subscriptions_.push_back(pointerDown_.Subscribe([this] {
    if (hintController_) hintController_->StopHint();
  }));
  subscriptions_.push_back(clicked_.Subscribe([this] {
    const auto item = ShowerItem();
    if (hintController_ && item && item->Word)
      hintController_->Play(item->Word->FirstNameTid(), LocalizatorWQK::RoboEnglish(), 0.5f);
  }));
  subscriptions_.push_back(pointerUp_.Subscribe([this] {
    if (hintController_) hintController_->ScheduleHint();
  }));
  // The enum's numbers go to the avatar as they are, so renumbering WaterState changes what it
  // receives.
  subscriptions_.push_back(waterStateChanged_.Subscribe([this](WaterState state) {
    if (avatar_) avatar_->SetUnderWater(static_cast<std::int32_t>(state));
  }));
}

BathroomShowerController::~BathroomShowerController() { Dispose(); }

Platform::Ref<BathroomLevelItemDescription> BathroomShowerController::ShowerItem() const {
  return hierarchy_ ? hierarchy_->ShowerItem : nullptr;
}

// Flow is raised at volume 0 too, so listeners have to look at Volume. They get a reference to the
// shared state, which the next frame overwrites.
void BathroomShowerController::Update() {
  if (stopped_ || !allowEnable_) return;
  if (hierarchy_ && hierarchy_->ShowerRoot)
    flowState_.RootPosition = hierarchy_->ShowerRoot->Position();
  flow_.Raise(flowState_);
}

void BathroomShowerController::HandleDrag(Platform::PointerEventData& data) {
  const Platform::Ref<Platform::Transform> head = hierarchy_ ? hierarchy_->ShowerRoot : nullptr;
  if (!head || !camera_) return;
  const Platform::Vector2 now = data.Position();
  const Platform::Vector2 before = now - data.Delta();
  const float dx = camera_->ScreenToWorldPoint({now.x, now.y, 0}).x -
                   camera_->ScreenToWorldPoint({before.x, before.y, 0}).x;
  Platform::Vector3 p = head->Position();
  p.x = std::clamp(p.x + dx, minPosition_, maxPosition_);
  head->SetPosition(p);
  KillArrowsHint();
}

void BathroomShowerController::HandleLambClicked(BathroomMixerLambController& lamb) {
  if (hierarchy_ && hierarchy_->OpenLambClip)
    Quarn::Sound::SoundPlayer::PlayInstance(hierarchy_->OpenLambClip);
  // Only a tap that has just begun to open gets a closing run; for one that is closing
  // AppendSwitchOff does nothing.
  if (!allowEnable_) lamb.AppendSwitchOff();
}

// Runs at every step of either tap's run. Hot fully open alone gives flow 0.5 and temperature 1,
// so Hot; both fully open give flow 1 and temperature 0, so Normal; cold at 0.4 alone gives -0.4,
// still Normal.
void BathroomShowerController::HandleLambChanged() {
  if (!hierarchy_) return;
  const auto& h = *hierarchy_;
  const float flow = (hotLamb_->EnabledVolume() + coldLamb_->EnabledVolume()) / 2;
  if (h.EnabledShowerCollider) h.EnabledShowerCollider->SetActive(flow > 0);
  if (flow > 0) {
    if (h.WaterSound) {
      // The IsPlaying checks here and below keep the many steps of one run from starting sounds
      // and particles over and over.
      if (!h.WaterSound->IsPlaying()) h.WaterSound->Play();
      h.WaterSound->SetVolume(0.5f + flow / 2);
    }
    if (h.DropsParticleSystem) {
      // The rate never falls below a fifth of the full one while water runs: at flow 0.1 and a
      // full rate of 50 it is 10, not 5.
      h.DropsParticleSystem->Emission().SetRateOverTimeMultiplier(
          std::max(0.2f * rateOverTimeMultiplierMax_, flow * rateOverTimeMultiplierMax_));
      if (!h.DropsParticleSystem->IsPlaying()) h.DropsParticleSystem->Play();
    }
    const float temperature = hotLamb_->EnabledVolume() * hotLamb_->Temperature() +
                              coldLamb_->EnabledVolume() * coldLamb_->Temperature();
    WaterState state = WaterState::Normal;
    if (temperature < -0.5f) {
      if (h.SnowflakesParticleSystem && !h.SnowflakesParticleSystem->IsPlaying())
        h.SnowflakesParticleSystem->Play();
      state = WaterState::Cold;
    } else if (h.SnowflakesParticleSystem) {
      h.SnowflakesParticleSystem->Stop();
    }
    if (temperature > 0.5f) {
      if (h.SteamParticleSystem && !h.SteamParticleSystem->IsPlaying())
        h.SteamParticleSystem->Play();
      if (h.SteamSound && !h.SteamSound->IsPlaying()) h.SteamSound->Play();
      state = WaterState::Hot;
    } else {
      if (h.SteamParticleSystem) h.SteamParticleSystem->Stop();
      if (h.SteamSound) h.SteamSound->Stop();
    }
    // Each change restarts the 3 s wait, so the arrows come only once the taps have rested that
    // long and nobody has dragged.
    RestartArrowsHint();
    // Goes out at every step, also when the state is the same as before. Enabled and Volume are
    // renewed only afterwards, so a listener should rely on the argument.
    waterStateChanged_.Raise(state);
    enabled_ = true;
  } else {
    for (const auto& system :
         {h.DropsParticleSystem, h.SnowflakesParticleSystem, h.SteamParticleSystem})
      if (system) system->Stop();
    if (h.WaterSound) h.WaterSound->Stop();
    if (h.SteamSound) h.SteamSound->Stop();
    KillArrowsHint();
    waterStateChanged_.Raise(WaterState::None);
    enabled_ = false;
  }
  flowState_.Volume = flow;
}

// Needs hierarchy_ to be set; its caller has checked that. The delayed call holds only the arrows'
// handle.
void BathroomShowerController::RestartArrowsHint() {
  TweenUtil::TryKill(hintTween_);
  hintTween_ = Platform::Tweens::DelayedCall(3.0f, [arrows = hierarchy_->HintArrows] {
    if (arrows) arrows->SetActive(true);
  });
}

void BathroomShowerController::KillArrowsHint() {
  TweenUtil::KillAndClear(hintTween_);
  if (hierarchy_ && hierarchy_->HintArrows) hierarchy_->HintArrows->SetActive(false);
}

void BathroomShowerController::HighlightLambs() {
  hotLamb_->Highlight();
  coldLamb_->Highlight();
}

// stopped_ ends Flow at once, while the water fades: the closing taps still reach
// HandleLambChanged, which stops particles and sounds when both are at 0.
void BathroomShowerController::StopAndCheck() {
  stopped_ = true;
  hotLamb_->Stop();
  coldLamb_->Stop();
  if (hierarchy_ && hierarchy_->AssignedCheckMark) hierarchy_->AssignedCheckMark->SetActive(true);
  KillArrowsHint();
}

// The taps go first, so no step of theirs reaches the shower during the teardown. The guard makes
// the destructor's call harmless after an explicit one.
void BathroomShowerController::Dispose() {
  if (disposed_) return;
  disposed_ = true;
  if (hotLamb_) hotLamb_->Dispose();
  if (coldLamb_) coldLamb_->Dispose();
  for (Base::Subscription& subscription : subscriptions_) subscription.Dispose();
  subscriptions_.clear();
  TweenUtil::KillAndClear(hintTween_);
}

}  // namespace Velmoor::App::Wordvale

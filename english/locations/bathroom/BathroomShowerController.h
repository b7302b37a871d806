#pragma once
// The bathroom's shower: a head the child slides left and right above the avatar, and a hot and a
// cold mixer tap that set how much water flows and how warm it is.
//
// Life: locked (AllowEnable false: a tapped tap opens and closes again by itself; no Flow) → open
// (the wash sets AllowEnable once every body is foamed: while water runs, Flow is raised every
// frame with the head's position, the drops' radius and the volume) → stopped (StopAndCheck once
// rinsed: the taps close and do nothing more, the done mark shows; the head still slides). The
// flow is the mean of the taps' openings; their difference is the temperature: below −0.5 snow
// and Cold, above 0.5 steam and Hot, else Normal; the avatar reacts to the water state.
//
// Per frame work comes from the "BathroomLayer" event proxy; the camera is the English game's.

#include <memory>

#include "base/Event.h"
#include "english/locations/bathroom/BathroomHierarchies.h"
#include "platform/engine/Object.h"
#include "platform/engine/math/Vector3.h"
#include "platform/tween/Tween.h"

namespace Platform {
class PointerEventData;
}

namespace Velmoor::App {
class EngineEventProxy;
}

namespace Velmoor::App::Wordvale {

class AvatarController;
class BathroomHintController;
class MainCamera;

enum class WaterState : std::int32_t { None = 0, Normal = 1, Hot = 2, Cold = 3 };

struct BathroomShowerFlowState {
  // The head's world position.
  Platform::Vector3 RootPosition;
  // The drops emitter's shape radius.
  float Radius = 0;
  // 0..1.
  float Volume = 0;
};

// One tap: tapping opens it fully or closes it, each run taking 0.5 s times the way still to go;
// the handle turns with the opening (0° closed, 180° open).
class BathroomMixerLambController {
 public:
  static constexpr float SwitchDuration = 0.5f;

  // Temperature: +1 for the hot tap, −1 for the cold one.
  BathroomMixerLambController(Platform::Ref<BathroomMixerLambHierarchy> hierarchy,
                              float temperature);
  ~BathroomMixerLambController();
  BathroomMixerLambController(const BathroomMixerLambController&) = delete;
  BathroomMixerLambController& operator=(const BathroomMixerLambController&) = delete;

  Base::Event<BathroomMixerLambController&>& Changed() { return changed_; }
  Base::Event<BathroomMixerLambController&>& Clicked() { return clicked_; }
  float EnabledVolume() const noexcept { return enabledVolume_; }
  float Temperature() const noexcept { return temperature_; }

  // Pulses until tapped or stopped.
  void Highlight();
  // For good: closes the tap (in the full 0.5 s when open) and ignores taps.
  void Stop();
  // After an opening, closes again from 1 to 0 in 0.5 s; nothing when stopped or off.
  void AppendSwitchOff();
  void Dispose();

 private:
  void Tap();
  Platform::Tween Run(float to, float duration);
  void Apply(float value);
  void KillHighlight();

  Platform::Ref<BathroomMixerLambHierarchy> hierarchy_;
  float temperature_;
  float enabledVolume_ = 0;
  Platform::Ref<Platform::Transform> rootTransform_;
  Platform::Vector3 savedScale_;
  Platform::Sequence switchTween_;
  Platform::Sequence highlightSequence_;
  bool stopped_ = false;
  bool switchedOn_ = false;
  Base::Event<BathroomMixerLambController&> changed_, clicked_;
  Base::Subscription tap_;
};

class BathroomShowerController {
 public:
  // The head slides this far either way from where the template puts it.
  static constexpr float HalfRange = 2.5f;

  BathroomShowerController(Platform::Ref<BathroomShowerHierarchy> hierarchy,
                           std::shared_ptr<AvatarController> avatar,
                           std::shared_ptr<BathroomHintController> hintController);
  ~BathroomShowerController();
  BathroomShowerController(const BathroomShowerController&) = delete;
  BathroomShowerController& operator=(const BathroomShowerController&) = delete;

  Base::Event<const BathroomShowerFlowState&>& Flow() { return flow_; }
  Base::Event<>& PointerDown() { return pointerDown_; }
  Base::Event<>& PointerUp() { return pointerUp_; }
  Base::Event<>& Clicked() { return clicked_; }
  Base::Event<>& BeginDragWithoutFlow() { return beginDragWithoutFlow_; }
  Base::Event<WaterState>& WaterStateChanged() { return waterStateChanged_; }

  bool AllowEnable() const noexcept { return allowEnable_; }
  void SetAllowEnable(bool value) noexcept { allowEnable_ = value; }
  // Water is flowing.
  bool Enabled() const noexcept { return enabled_; }
  Platform::Ref<BathroomLevelItemDescription> ShowerItem() const;
  const BathroomShowerFlowState& FlowState() const noexcept { return flowState_; }
  BathroomMixerLambController& HotLamb() const noexcept { return *hotLamb_; }
  BathroomMixerLambController& ColdLamb() const noexcept { return *coldLamb_; }

  void HighlightLambs();
  void StopAndCheck();
  void Dispose();

 private:
  void HandleDrag(Platform::PointerEventData& data);
  void HandleLambChanged();
  void HandleLambClicked(BathroomMixerLambController& lamb);
  void RestartArrowsHint();
  void KillArrowsHint();
  void Update();

  Platform::Ref<BathroomShowerHierarchy> hierarchy_;
  std::shared_ptr<AvatarController> avatar_;
  std::shared_ptr<BathroomHintController> hintController_;
  std::unique_ptr<BathroomMixerLambController> hotLamb_, coldLamb_;
  std::shared_ptr<MainCamera> camera_;
  std::shared_ptr<EngineEventProxy> proxy_;
  float rateOverTimeMultiplierMax_ = 0;
  float minPosition_ = 0, maxPosition_ = 0;
  bool stopped_ = false;
  bool allowEnable_ = false;
  bool enabled_ = false;
  bool disposed_ = false;
  BathroomShowerFlowState flowState_;
  Platform::Tween hintTween_;
  Base::Event<const BathroomShowerFlowState&> flow_;
  Base::Event<> pointerDown_, pointerUp_, clicked_, beginDragWithoutFlow_;
  Base::Event<WaterState> waterStateChanged_;
  std::vector<Base::Subscription> subscriptions_;
};

}  // namespace Velmoor::App::Wordvale

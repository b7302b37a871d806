#pragma once
// The bathroom's scene components outside the care activities: the location (avatar anchor,
// shower, belt), its window, the shower with its two mixer taps, and the hand-held tools'
// component (the filler hierarchy every tool template carries). Plain data set by the templates.
//
// What the location template must hold: a BathroomLocationHierarchy on its root naming
// AvatarPositionAnchor, Shower, ItemsRoot, ConveyorHierarchy, LockItemsObject and
// TutorialClickHand. The Shower's BathroomShowerHierarchy names the drops, snowflakes and steam
// particle systems, ShowerRoot (the head, slid between its x − 2.5 and x + 2.5), Slider (a
// PointerEventProxyComponent on the head with a 2D collider), EnabledShowerCollider,
// AssignedCheckMark, HotLamb and ColdLamb (each a BathroomMixerLambHierarchy: the turning handle
// Transform and a PointerEventProxyComponent Button with a collider), WaterSound, SteamSound,
// OpenLambClip, HintArrows and ShowerItem (the shower's BathroomLevelItemDescription).

#include <vector>

#include "platform/assets/InspectorEvent.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Object.h"
#include "platform/engine/math/Color.h"

class MaterialOffsetAnimator;

namespace Platform {
class AudioClip;
class AudioSource;
class Button;
class GameObject;
class ParticleSystem;
class Transform;
}  // namespace Platform
namespace Quarn::Components::Events {
class PointerEventProxyComponent;
}
namespace Velmoor::Lib::Animation {
class AnimatorStateReactorHandler;
}

namespace Velmoor::App::Wordvale {

class BathroomLevelItemDescription;

// Authored on fill templates; no operation reads it.
class BathroomFillHierarchy final : public Platform::MonoBehaviour {
 public:
  Platform::Ref<Platform::ParticleSystem> FoamParticleSystem;
  Platform::Ref<Platform::ParticleSystem> DropsParticleSystem;
};

// A hand-held tool: what the finger moves, what is scaled, its item and its scene events.
class BathroomFillerHierarchy : public Platform::MonoBehaviour {
 public:
  Platform::Color32 Color{255, 255, 255, 255};
  Platform::Ref<Quarn::Components::Events::PointerEventProxyComponent> Button;
  Platform::Ref<Platform::Transform> FillerCenter;
  // None: FillerCenter is scaled.
  Platform::Ref<Platform::Transform> ScaleCenter;
  Platform::InspectorEvent<> OnBeginDrag;
  Platform::InspectorEvent<> OnBeginFill;
  Platform::InspectorEvent<> OnEndFill;
  Platform::InspectorEvent<> OnSuccessAction;
  Platform::InspectorEvent<> OnEndDrag;
  Platform::Ref<Platform::GameObject> AssignedCheckMark;
  Platform::Ref<Platform::AudioSource> UseSound;
  Platform::Ref<Platform::AudioClip> TakeSound;
  Platform::Ref<BathroomLevelItemDescription> ItemDescription;
  Platform::Ref<Velmoor::Lib::Animation::AnimatorStateReactorHandler> ActionReactor;
};

// A tool with further tip points (the cotton swab).
class BathroomMultiFillerHierarchy final : public BathroomFillerHierarchy {
 public:
  std::vector<Platform::Ref<Platform::Transform>> SecondaryFillerCenters;
};

class BathroomConveyorHierarchy final : public Platform::MonoBehaviour {
 public:
  Platform::Ref<MaterialOffsetAnimator> ConveyorAnimator;
  Platform::Ref<Platform::Transform> ConveyorTransform;
  Platform::Ref<Platform::AudioSource> ConveyorAudioSource;
  Platform::Ref<Platform::AudioSource> ConveyorSoundAudioSource;
  Platform::Ref<Platform::AudioClip> ConveyorHideClip;
  Platform::Ref<Platform::AudioClip> ItemClickedClip;
  Platform::Ref<Platform::AudioClip> RightItemPlacedClip;
};

class BathroomMixerLambHierarchy final : public Platform::MonoBehaviour {
 public:
  // The handle that turns.
  Platform::Ref<Platform::Transform> Transform;
  Platform::Ref<Quarn::Components::Events::PointerEventProxyComponent> Button;
};

class BathroomShowerHierarchy final : public Platform::MonoBehaviour {
 public:
  Platform::Ref<Platform::ParticleSystem> DropsParticleSystem;
  Platform::Ref<Platform::ParticleSystem> SnowflakesParticleSystem;
  Platform::Ref<Platform::ParticleSystem> SteamParticleSystem;
  Platform::Ref<Platform::Transform> ShowerRoot;
  Platform::Ref<Quarn::Components::Events::PointerEventProxyComponent> Slider;
  Platform::Ref<Platform::GameObject> EnabledShowerCollider;
  Platform::Ref<Platform::GameObject> AssignedCheckMark;
  Platform::Ref<BathroomMixerLambHierarchy> HotLamb;
  Platform::Ref<BathroomMixerLambHierarchy> ColdLamb;
  Platform::Ref<Platform::AudioSource> WaterSound;
  Platform::Ref<Platform::AudioSource> SteamSound;
  Platform::Ref<Platform::AudioClip> OpenLambClip;
  Platform::Ref<Platform::GameObject> HintArrows;
  Platform::Ref<BathroomLevelItemDescription> ShowerItem;
};

class BathroomLocationHierarchy final : public Platform::MonoBehaviour {
 public:
  // The avatar's parent.
  Platform::Ref<Platform::Transform> AvatarPositionAnchor;
  Platform::Ref<BathroomShowerHierarchy> Shower;
  Platform::Ref<Platform::Transform> ItemsRoot;
  Platform::Ref<BathroomConveyorHierarchy> ConveyorHierarchy;
  // Shown while the conveyor stage runs.
  Platform::Ref<Platform::GameObject> LockItemsObject;
  Platform::Ref<Platform::GameObject> TutorialClickHand;
};

class BathroomWindowHierarchy final : public Platform::MonoBehaviour {
 public:
  Platform::Ref<Platform::Button> BackButton;
  // Hidden when the window is created.
  Platform::Ref<Platform::GameObject> WinPanel;
};

}  // namespace Velmoor::App::Wordvale

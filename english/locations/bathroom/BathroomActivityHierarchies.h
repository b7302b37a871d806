#pragma once
// The scene components of the wash, hair and tooth-cleaning activity templates. Plain data set by
// the templates; their own animations and scene events call SetEnabled (and the hair's SetWet).
//
// What an activity template must hold:
// - wash: a BathroomWashActivityHierarchy naming DirtyParts ("Head", "Body" or "All"), FoamFiller
//   and Dryer (BathroomFillerHierarchy tools whose ItemDescription is the sponge's and the
//   towel's item), Zone (a PolygonCollider2D over the washable area: the avatar's colliders on
//   its layer inside it are the body), FoamParticleSystem and DropsParticleSystem; the tids
//   default to "Say_Bathroom_LittleMore" and "Say_Bathroom_Wash";
// - hair: a BathroomHairMakeActivityHierarchy with the Comb tool and a Target
//   (BathroomHairMakeTargetHierarchy: AvatarBoneName, HairRoot holding the strands — each a
//   BathroomHairComponent with a MeshFilter, a MeshRenderer and its _sprite — and
//   CutZoneCollider2D over the hair);
// - teeth: a ToothCleaningActivityHierarchy with the Toothpaste tool and the Toothbrush
//   (BathroomToothbrushHierarchy: its ToothPaste object and BrushParticles); the description's
//   EmotionDirty template holds a SpriteRenderer with a readable dirt texture laid over the
//   teeth's uv, and the avatar's HeadMeshRenderer is a SkinnedMeshRenderer whose submesh 2 is
//   the teeth.

#include <string>

#include "base/Event.h"
#include "english/avatar/AvatarTypes.h"
#include "english/locations/bathroom/BathroomActivityHierarchy.h"
#include "english/locations/bathroom/BathroomHierarchies.h"
#include "platform/assets/InspectorEvent.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Object.h"

namespace Platform {
class GameObject;
class ParticleSystem;
class PolygonCollider2D;
class Transform;
}  // namespace Platform

namespace Velmoor::App::Wordvale {

class BathroomWashActivityHierarchy final : public BathroomActivityHierarchy {
 public:
  App::Wordvale::DirtyParts DirtyParts = App::Wordvale::DirtyParts::Unknown;
  Platform::Ref<BathroomFillerHierarchy> FoamFiller;
  // Only the location's first wash hierarchy's towel is used.
  Platform::Ref<BathroomFillerHierarchy> Dryer;
  // Only its bounds are used.
  Platform::Ref<Platform::PolygonCollider2D> Zone;
  Platform::Ref<Platform::ParticleSystem> FoamParticleSystem;
  Platform::Ref<Platform::ParticleSystem> DropsParticleSystem;
  Platform::InspectorEvent<> OnFoamed;
  Platform::InspectorEvent<> OnWet;
  Platform::InspectorEvent<> Completed;
  std::string NotFoamedYetTid = "Say_Bathroom_LittleMore";
  std::string LetsWashOffFoamTid = "Say_Bathroom_Wash";
};

class BathroomHairMakeTargetHierarchy final : public Platform::MonoBehaviour {
 public:
  // A bone path under the avatar's model root.
  std::string AvatarBoneName;
  Platform::Ref<Platform::Transform> HairRoot;
  Platform::Ref<Platform::PolygonCollider2D> CutZoneCollider2D;
};

class BathroomHairMakeActivityHierarchy final : public BathroomActivityHierarchy {
 public:
  // Does nothing when already wet; otherwise raises OnBecomeWet.
  void SetWet();
  Base::Event<>& OnBecomeWet() { return onBecomeWet_; }

  bool IsWet = false;
  Platform::Ref<BathroomFillerHierarchy> Comb;
  Platform::Ref<BathroomHairMakeTargetHierarchy> Target;

 private:
  Base::Event<> onBecomeWet_;
};

class BathroomToothbrushHierarchy final : public BathroomFillerHierarchy {
 public:
  // The paste on the brush.
  Platform::Ref<Platform::GameObject> ToothPaste;
  Platform::Ref<Platform::ParticleSystem> BrushParticles;
};

class ToothCleaningActivityHierarchy final : public BathroomActivityHierarchy {
 public:
  Platform::Ref<BathroomFillerHierarchy> Toothpaste;
  Platform::Ref<BathroomToothbrushHierarchy> Toothbrush;
};

// The same fields as ToothCleaningActivityHierarchy; kept for templates that carry it, read by
// no code.
class BathroomToothCleaningBathroomHierarchy final : public BathroomActivityHierarchy {
 public:
  Platform::Ref<BathroomFillerHierarchy> Toothpaste;
  Platform::Ref<BathroomToothbrushHierarchy> Toothbrush;
};

}  // namespace Velmoor::App::Wordvale

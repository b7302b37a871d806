/*
 * Describes the pencil painting types to a reflection module builder, so that they can be found by
 * string name. Scene components, an activity description and its overrides are listed with their
 * fields, each given as a name and a member pointer, while the controllers get just a name and a
 * base. The state goes through a shared helper instead of the builder chain. The one function
 * keeps no state of its own: what it declares goes into the builder passed in.
 */
#include "base/reflection/Builder.h"
#include "edition/english/detail/EnglishActivityParts.h"
#include "edition/english/pencil_painting/MarwenPencilPaintingActivity.h"
#include "edition/kit/MarwenActivityStateRegistration.h"
#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "platform/animation/Animator.h"
#include "platform/animation/SkeletonRenderer.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/2d/PolygonCollider2D.h"
#include "platform/render/Material.h"
#include "platform/render/SortingGroup.h"
#include "platform/render/SpriteRenderer.h"

namespace Velmoor::FV::Marwen::detail {

void RegisterMarwenPencilPaintingTypes(Base::Reflection::ModuleBuilder& m) {
  using namespace Velmoor::Marwen::Core;
  using namespace Velmoor::Marwen::Core::Activities::PencilPainting;
  // The prefix ends in a dot, so ns + "PencilHierarchy" gives
  // "Velmoor.Marwen.Core.Activities.PencilPainting.PencilHierarchy". The compiler checks the
  // member pointers but not these strings: a renamed C++ member keeps its old registered name
  // until the string is changed too.
  const std::string ns = "Velmoor.Marwen.Core.Activities.PencilPainting.";
  // Declared as a struct, with neither a base nor a default constructor entry, unlike the
  // components below.
  m.Struct<AtlasMaterialOverride>(ns + "AtlasMaterialOverride")
      .Field("overrideDisabled", &AtlasMaterialOverride::overrideDisabled)
      .Field("originalMaterial", &AtlasMaterialOverride::originalMaterial)
      .Field("replacementMaterial", &AtlasMaterialOverride::replacementMaterial);
  m.Class<SkeletonRendererCustomMaterials>(ns + "SkeletonRendererCustomMaterials")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("skeletonRenderer", &SkeletonRendererCustomMaterials::skeletonRenderer)
      .Field("customMaterialOverrides", &SkeletonRendererCustomMaterials::customMaterialOverrides);
  // Adds no fields here; its entry links it to the base registered just above, where the renderer
  // and override fields are declared.
  m.Class<ManagedSkeletonRendererCustomMaterials>(ns + "ManagedSkeletonRendererCustomMaterials")
      .Base<SkeletonRendererCustomMaterials>()
      .DefaultConstructor();
  m.Class<PencilHierarchy>(ns + "PencilHierarchy")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("Color", &PencilHierarchy::Color)
      .Field("SimpleDraggableBehaviour", &PencilHierarchy::SimpleDraggableBehaviour)
      .Field("SortingGroup", &PencilHierarchy::SortingGroup)
      .Field("SpriteRenderer", &PencilHierarchy::SpriteRenderer);
  using Common = MarwenPaintObjectWithPencilCommonHierarchy;
  // The alias shortens the member pointers only. The registered name is spelled out in full, so
  // renaming the alias changes nothing for lookups by name.
  m.Class<Common>(ns + "MarwenPaintObjectWithPencilCommonHierarchy")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("Mask", &Common::Mask)
      .Field("MinSize", &Common::MinSize)
      .Field("Distance", &Common::Distance)
      .Field("TutorialHand", &Common::TutorialHand)
      .Field("Lumo", &Common::Lumo)
      .Field("Pencils", &Common::Pencils)
      .Field("AudioSource", &Common::AudioSource)
      .Field("TakePencilClip", &Common::TakePencilClip)
      .Field("MovePencilClip", &Common::MovePencilClip)
      .Field("MoveBackPencilClip", &Common::MoveBackPencilClip)
      .Field("ObjectDisappearanceClip", &Common::ObjectDisappearanceClip)
      .Field("DrawAudioSource", &Common::DrawAudioSource);
  m.Class<ItemHierarchy>(ns + "ItemHierarchy")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("Area", &ItemHierarchy::Area)
      .Field("White", &ItemHierarchy::White)
      .Field("Animator", &ItemHierarchy::Animator)
      .Field("CustomMaterials", &ItemHierarchy::CustomMaterials)
      .Field("ColoredSpriteRenderer", &ItemHierarchy::ColoredSpriteRenderer)
      .Field("SimpleDraggableBehaviour", &ItemHierarchy::SimpleDraggableBehaviour)
      .Field("Target", &ItemHierarchy::Target)
      .Field("SpeakerButtonHierarchy", &ItemHierarchy::SpeakerButtonHierarchy);
  // "Common" here is a data member of this hierarchy, not the local alias used above.
  m.Class<MarwenPaintObjectWithPencilHierarchy>(ns + "MarwenPaintObjectWithPencilHierarchy")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("Common", &MarwenPaintObjectWithPencilHierarchy::Common)
      .Field("Items", &MarwenPaintObjectWithPencilHierarchy::Items);
  // The base is the activity description type rather than a component, and only the fields this
  // activity adds are listed.
  m.Class<MarwenPaintObjectWithPencilActivity>(ns + "MarwenPaintObjectWithPencilActivity")
      .Base<MarwenActivityDescription>()
      .DefaultConstructor()
      .Field("LetterConversation", &MarwenPaintObjectWithPencilActivity::LetterConversation)
      .Field("EnvironmentPrefab", &MarwenPaintObjectWithPencilActivity::EnvironmentPrefab)
      .Field("ObjectPrefabs", &MarwenPaintObjectWithPencilActivity::ObjectPrefabs)
      .Field("Target", &MarwenPaintObjectWithPencilActivity::Target);
  DeclareMarwenActivityState<MarwenPaintObjectWithPencilActivityState>(
      m, ns + "MarwenPaintObjectWithPencilActivityState");
  // Neither a default constructor nor fields are declared for the controllers, so these entries
  // carry just type, name and base.
  m.Class<MarwenPaintObjectWithPencilController>(ns + "MarwenPaintObjectWithPencilController")
      .Base<MarwenActivityController<MarwenPaintObjectWithPencilActivity>>();
  m.Class<PencilController>(ns + "PencilController").Base<Quarn::Disposable::DisposableBase>();
  m.Class<ItemController>(ns + "ItemController").Base<Quarn::Disposable::DisposableBase>();
}

}  // namespace Velmoor::FV::Marwen::detail

/*
 * Registers the bucket-painting classes with the reflection module under dotted names, each tied
 * to its pencil-painting counterpart as base where one is given. Only the bucket component lists
 * fields; the activity description adds none and the controllers get no constructor entry.
 */
#include "base/reflection/Builder.h"
#include "edition/english/detail/EnglishActivityParts.h"
#include "edition/english/paint_object_with_bucket/MarwenPaintObjectWithBucket.h"
#include "edition/kit/MarwenActivityStateRegistration.h"
#include "platform/engine/Transform.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"

namespace Velmoor::FV::Marwen::detail {

void RegisterMarwenPaintObjectWithBucketTypes(Base::Reflection::ModuleBuilder& m) {
  using namespace Velmoor::Marwen::Core;
  using namespace Velmoor::Marwen::Core::Activities::PaintObjectWithBucket;
  // Joined with each class name, so BucketHierarchy becomes
  // Velmoor.Marwen.Core.Activities.PaintObjectWithBucket.BucketHierarchy.
  const std::string ns = "Velmoor.Marwen.Core.Activities.PaintObjectWithBucket.";
  // Only the fields a bucket adds to a pencil are listed; colour and front sprite, which the
  // bucket code also uses, are not among them.
  m.Class<BucketHierarchy>(ns + "BucketHierarchy")
      .Base<PencilHierarchy>()
      .DefaultConstructor()
      .Field("BackSpriteRenderer", &BucketHierarchy::BackSpriteRenderer)
      .Field("FlowParticleSystem", &BucketHierarchy::FlowParticleSystem)
      .Field("OutParticleSystem", &BucketHierarchy::OutParticleSystem)
      .Field("PaintPointTransform", &BucketHierarchy::PaintPointTransform)
      .Field("Root", &BucketHierarchy::Root);
  m.Class<MarwenPaintObjectWithBucketActivity>(ns + "MarwenPaintObjectWithBucketActivity")
      .Base<Activities::PencilPainting::MarwenPaintObjectWithPencilActivity>()
      .DefaultConstructor();
  DeclareMarwenActivityState<MarwenPaintObjectWithBucketActivityState>(
      m, ns + "MarwenPaintObjectWithBucketActivityState");
  m.Class<MarwenPaintObjectWithBucketController>(ns + "MarwenPaintObjectWithBucketController")
      .Base<Activities::PencilPainting::MarwenPaintObjectWithPencilController>();
  // The base named here must be the class BucketController really derives from, which is
  // PencilController.
  m.Class<BucketController>(ns + "BucketController").Base<PencilController>();
}

}  // namespace Velmoor::FV::Marwen::detail

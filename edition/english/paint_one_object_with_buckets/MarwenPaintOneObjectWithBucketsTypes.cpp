/*
 * Registers this activity's scene components, its description, its state and its controllers with
 * a reflection module, all under one namespace prefix. The components and the description get a
 * default constructor and named fields, so they can be created and filled by name. The controllers
 * are declared with their base class alone, without constructor or fields.
 */
#include "base/reflection/Builder.h"
#include "edition/english/detail/EnglishActivityParts.h"
#include "edition/english/paint_one_object_with_buckets/MarwenPaintOneObjectWithBuckets.h"
#include "edition/kit/MarwenActivityStateRegistration.h"
#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "platform/animation/Animator.h"
#include "platform/physics/2d/Collider2D.h"
#include "platform/render/Renderer.h"

namespace Velmoor::FV::Marwen::detail {

void RegisterMarwenPaintOneObjectWithBucketsTypes(Base::Reflection::ModuleBuilder& m) {
  using namespace Velmoor::Marwen::Core;
  using namespace Velmoor::Marwen::Core::Activities::PaintOneObjectWithBuckets;
  // Ends in a dot, so that ns + "MarwenPaintOneObjectActivity" gives the full dotted name in one
  // step.
  const std::string ns = "Velmoor.Marwen.Core.Activities.PaintOneObjectWithBuckets.";
  // Each field name is a string apart from its member pointer, so renaming the C++ member leaves
  // the registered name unchanged.
  m.Class<MarwenPaintOneObjectItemHierarchy>(ns + "MarwenPaintOneObjectItemHierarchy")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("Zone", &MarwenPaintOneObjectItemHierarchy::Zone)
      .Field("SimpleDraggableBehaviour",
             &MarwenPaintOneObjectItemHierarchy::SimpleDraggableBehaviour)
      .Field("MeshRenderer", &MarwenPaintOneObjectItemHierarchy::MeshRenderer);
  m.Class<MarwenPaintOneObjectHierarchy>(ns + "MarwenPaintOneObjectHierarchy")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("Common", &MarwenPaintOneObjectHierarchy::Common)
      .Field("ObjectAnimator", &MarwenPaintOneObjectHierarchy::ObjectAnimator)
      .Field("SpeakerButtonHierarchy", &MarwenPaintOneObjectHierarchy::SpeakerButtonHierarchy)
      .Field("Items", &MarwenPaintOneObjectHierarchy::Items);
  m.Class<MarwenPaintOneObjectActivity>(ns + "MarwenPaintOneObjectActivity")
      .Base<MarwenActivityDescription>()
      .DefaultConstructor()
      .Field("EnvironmentPrefab", &MarwenPaintOneObjectActivity::EnvironmentPrefab)
      .Field("ObjectPrefabs", &MarwenPaintOneObjectActivity::ObjectPrefabs)
      .Field("Target", &MarwenPaintOneObjectActivity::Target);
  DeclareMarwenActivityState<MarwenPaintOneObjectWithBucketActivityState>(
      m, ns + "MarwenPaintOneObjectWithBucketActivityState");
  m.Class<MarwenPaintOneObjectWithBucketController>(ns + "MarwenPaintOneObjectWithBucketController")
      .Base<MarwenActivityController<MarwenPaintOneObjectActivity>>();
  m.Class<BucketWithoutMaskController>(ns + "BucketWithoutMaskController").Base<BucketController>();
  // Only the DisposableBase side is declared; the second base of the class, IPencilTarget, is not
  // part of this registration.
  m.Class<MarwenPaintOneObjectWithBucketItemController>(
       ns + "MarwenPaintOneObjectWithBucketItemController")
      .Base<Quarn::Disposable::DisposableBase>();
}

}  // namespace Velmoor::FV::Marwen::detail

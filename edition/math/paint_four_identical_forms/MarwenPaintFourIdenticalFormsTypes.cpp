/*
 * Registers the activity's component, description, state and controller types with the reflection
 * module, so they can be found by name. The component types and their nested data struct come
 * first, with their fields, followed by the description, the state and the controllers. One call
 * per module builder does the whole job and keeps no state.
 */
#include "base/reflection/Builder.h"
#include "edition/kit/MarwenActivityStateRegistration.h"
#include "edition/math/detail/MathActivityParts.h"
#include "edition/math/paint_four_identical_forms/MarwenPaintFourIdenticalForms.h"
#include "platform/animation/Animator.h"
#include "platform/assets/Sprite.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/2d/Collider2D.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SortingGroup.h"
#include "platform/render/SpriteRenderer.h"

namespace Velmoor::FV::Marwen::detail {

// The using directives in the body are needed because this function lives in
// Velmoor::FV::Marwen::detail, outside the namespaces that declare the types.
void RegisterMarwenPaintFourIdenticalFormsTypes(Base::Reflection::ModuleBuilder& module) {
  using namespace Velmoor::Marwen::Core;
  using namespace Velmoor::Marwen::Core::Activities;
  using namespace Velmoor::Marwen::Core::Activities::PaintFourIdenticalForms;
  // Builds the full dotted name: named("MarwenFormPainterHierarchy") gives
  // "Velmoor.Marwen.Core.Activities.PaintFourIdenticalForms.MarwenFormPainterHierarchy". The names
  // are plain strings, so renaming a C++ class does not change them.
  auto named = [](const char* name) {
    return std::string("Velmoor.Marwen.Core.Activities.PaintFourIdenticalForms.") + name;
  };
  using Item = MarwenPaint4IdenticalFormsItemHierarchy;
  // A nested type joins its outer type's name with '+' instead of a dot. It is registered ahead of
  // the item hierarchy, whose FormFill field is a vector of it.
  module.Struct<Item::FormFillData>(named("MarwenPaint4IdenticalFormsItemHierarchy+FormFillData"))
      .DefaultConstructor()
      .Field("ColorIndex", &Item::FormFillData::ColorIndex)
      .Field("FillingSprite", &Item::FormFillData::FillingSprite)
      .Field("FullFillSprite", &Item::FormFillData::FullFillSprite);
  module.Class<Item>(named("MarwenPaint4IdenticalFormsItemHierarchy"))
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("Form", &Item::Form)
      .Field("PainterPosition", &Item::PainterPosition)
      .Field("FillZone", &Item::FillZone)
      .Field("FillingSpriteRenderer", &Item::FillingSpriteRenderer)
      .Field("FullFillSpriteRenderer", &Item::FullFillSpriteRenderer)
      .Field("FormFill", &Item::FormFill)
      .Field("MinY", &Item::MinY)
      .Field("MaxY", &Item::MaxY);
  using Group = MarwenPaint4IdenticalFormsGroupHierarchy;
  module.Class<Group>(named("MarwenPaint4IdenticalFormsGroupHierarchy"))
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("Target", &Group::Target)
      .Field("ItemPositions", &Group::ItemPositions);
  using Root = MarwenPaint4IdenticalFormsHierarchy;
  module.Class<Root>(named("MarwenPaint4IdenticalFormsHierarchy"))
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("TutorialHand", &Root::TutorialHand)
      .Field("Groups", &Root::Groups)
      .Field("ItemPrefabs", &Root::ItemPrefabs)
      .Field("MoldTake", &Root::MoldTake);
  using Painter = MarwenFormPainterHierarchy;
  module.Class<Painter>(named("MarwenFormPainterHierarchy"))
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("ColorIndex", &Painter::ColorIndex)
      .Field("Color", &Painter::Color)
      .Field("Ps", &Painter::Ps)
      .Field("DraggableBehaviour", &Painter::DraggableBehaviour)
      .Field("SortingGroup", &Painter::SortingGroup)
      .Field("Animator", &Painter::Animator)
      .Field("TakeSound", &Painter::TakeSound);
  // No fields are listed because the class adds none; EnvironmentPrefab, ObjectPrefabs and
  // TargetCount come from the base named here.
  module.Class<MarwenPaint4IdenticalForms>(named("MarwenPaint4IdenticalForms"))
      .Base<PaintObjects::MarwenPaintObjectsActivity>()
      .DefaultConstructor();
  DeclareMarwenActivityState<MarwenPaint4IdenticalFormsActivityState>(
      module, named("MarwenPaint4IdenticalFormsActivityState"));
  // The controllers are registered with a base alone: their constructors take arguments, so there
  // is no DefaultConstructor to declare, and their members are runtime state rather than template
  // data.
  module.Class<MarwenPaint4IdenticalFormsController>(named("MarwenPaint4IdenticalFormsController"))
      .Base<MarwenActivityController<MarwenPaint4IdenticalForms>>();
  module
      .Class<MarwenPaint4IdenticalFormsItemController>(
          named("MarwenPaint4IdenticalFormsItemController"))
      .Base<Quarn::Disposable::DisposableBase>();
  module.Class<MarwenFormPainterController>(named("MarwenFormPainterController"))
      .Base<Quarn::Disposable::DisposableBase>();
}

}  // namespace Velmoor::FV::Marwen::detail

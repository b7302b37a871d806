/*
 * Registers the colouring activity's types with the reflection module, under full names and with
 * their fields reachable by string. The description and the authored components get a default
 * constructor and a field list, the state goes through DeclareMarwenActivityState, and the
 * controllers are declared with a base class alone. The field strings are a contract of their own:
 * they do not follow a renamed C++ member, and three of them already differ from it.
 */
#include "base/reflection/Builder.h"
#include "edition/kit/MarwenActivityStateRegistration.h"
#include "edition/math/color_by_number/MarwenColorByNumber.h"
#include "edition/math/detail/MathActivityParts.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/2d/Collider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/text/RichTextWorld.h"

namespace Velmoor::FV::Marwen::detail {

// The using directives are spelled from Velmoor down because a plain Marwen would resolve to the
// namespace this function is in.
void RegisterMarwenColorByNumberTypes(Base::Reflection::ModuleBuilder& module) {
  using namespace Velmoor::Marwen::Core;
  using namespace Velmoor::Marwen::Core::Activities::ColorByNumber;
  // Puts the namespace in front, with dots instead of colons. The returned string is a temporary
  // that lives to the end of the full statement, so it outlasts the whole chain of builder calls.
  auto named = [](const char* name) {
    return std::string("Velmoor.Marwen.Core.Activities.ColorByNumber.") + name;
  };
  module.Class<MarwenColorByNumberActivity>(named("MarwenColorByNumberActivity"))
      .Base<MarwenActivityDescription>()
      .DefaultConstructor()
      .Field("EnvironmentPrefab", &MarwenColorByNumberActivity::EnvironmentPrefab)
      .Field("ObjectPrefabs", &MarwenColorByNumberActivity::ObjectPrefabs)
      .Field("Numbers", &MarwenColorByNumberActivity::Numbers);
  using Item = MarwenColorByNumberItemHierarchy;
  module.Class<Item>(named("MarwenColorByNumberItemHierarchy"))
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("Number", &Item::Number)
      .Field("SpriteRenderers", &Item::SpriteRenderers)
      .Field("Collider2D", &Item::Collider2D)
      .Field("Labels", &Item::Labels);
  using Painter = MarwenColorByNumberPainterHierarchy;
  // "Color" and "Animator" stand for PainterColor and PainterAnimator.
  module.Class<Painter>(named("MarwenColorByNumberPainterHierarchy"))
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("Number", &Painter::Number)
      .Field("Label", &Painter::Label)
      .Field("Color", &Painter::PainterColor)
      .Field("SimpleDraggableBehaviour", &Painter::SimpleDraggableBehaviour)
      .Field("Animator", &Painter::PainterAnimator)
      .Field("DropSpriteRenderer", &Painter::DropSpriteRenderer)
      .Field("SelectAudioSource", &Painter::SelectAudioSource);
  using Picture = MarwenColorByNumberHierarchy;
  // "AudioSource" stands for PictureAudioSource.
  module.Class<Picture>(named("MarwenColorByNumberHierarchy"))
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("Items", &Picture::Items)
      .Field("Painters", &Picture::Painters)
      .Field("DrawZone", &Picture::DrawZone)
      .Field("ColoredObject", &Picture::ColoredObject)
      .Field("TutorialHand", &Picture::TutorialHand)
      .Field("AudioSource", &Picture::PictureAudioSource)
      .Field("DrawCorrectAudioClip", &Picture::DrawCorrectAudioClip)
      .Field("DrawIncorrectAudioClip", &Picture::DrawIncorrectAudioClip);
  DeclareMarwenActivityState<MarwenColorByNumberActivityState>(
      module, named("MarwenColorByNumberActivityState"));
  // The three controllers get no DefaultConstructor, since their constructors need an argument: an
  // object template here, an authored component for the other two.
  module.Class<MarwenColorByNumberController>(named("MarwenColorByNumberController"))
      .Base<MarwenActivityController<MarwenColorByNumberActivity>>();
  module.Class<MarwenColorByNumberItemController>(named("MarwenColorByNumberItemController"))
      .Base<Quarn::Disposable::DisposableBase>();
  module.Class<MarwenColorByNumberPainterController>(named("MarwenColorByNumberPainterController"))
      .Base<Quarn::Disposable::DisposableBase>();
}

}  // namespace Velmoor::FV::Marwen::detail

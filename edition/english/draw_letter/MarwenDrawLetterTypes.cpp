/*
 * Declares the draw-letter types to the reflection module builder under one dotted namespace
 * prefix. The word object and the activity description get default constructors, and Conversation
 * is the one field listed here.
 */
#include "base/reflection/Builder.h"
#include "edition/english/detail/EnglishActivityParts.h"
#include "edition/english/draw_letter/MarwenDrawLetterActivity.h"
#include "edition/kit/MarwenActivityStateRegistration.h"

namespace Velmoor::FV::Marwen::detail {

void RegisterMarwenDrawLetterTypes(Base::Reflection::ModuleBuilder& m) {
  using namespace Velmoor::Marwen::Core;
  using namespace Velmoor::Marwen::Core::Activities;
  const std::string ns = "Velmoor.Marwen.Core.Activities.DrawLetter.";
  m.Class<DrawLetter::DrawLetterObjectHierarchy>(ns + "DrawLetterObjectHierarchy")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("Conversation", &DrawLetter::DrawLetterObjectHierarchy::Conversation);
  m.Class<DrawLetter::MarwenDrawLetterActivity>(ns + "MarwenDrawLetterActivity")
      .Base<DrawObject::MarwenDrawObjectActivityBase>()
      .DefaultConstructor();
  DeclareMarwenActivityState<DrawLetter::MarwenDrawLetterActivityState>(
      m, ns + "MarwenDrawLetterActivityState");
  // Declared without a default constructor: the state builds the controller itself, from a loaded
  // template and the next-level timeout.
  m.Class<DrawLetter::MarwenDrawLetterController>(ns + "MarwenDrawLetterController")
      .Base<DrawObject::MarwenDrawObjectControllerBase>();
}

}  // namespace Velmoor::FV::Marwen::detail

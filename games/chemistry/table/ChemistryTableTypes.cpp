/*
 * Describes the element table's view and its two item types to the reflection module, so that they
 * can be created and have their fields set by name. Each entry ties a string to a member pointer,
 * with the base type and a default constructor. State the classes build at run time is left out.
 */
#include "base/reflection/Builder.h"
#include "games/chemistry/detail/ChemistryTypeParts.h"
#include "games/chemistry/table/ChemistryCharacterScrollItem.h"
#include "games/chemistry/table/ChemistryElementMenuInformer.h"
#include "games/chemistry/table/ChemistryElementScrollItem.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/controls/ScrollRect.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/text/RichTextUI.h"
#include "shell/app/widgets/mentor/BubbleMentorController.h"

namespace Velmoor::App::Chemistry::detail {

void RegisterChemistryTableTypes(Base::Reflection::ModuleBuilder& module) {
  using Menu = ChemistryElementMenuInformer;
  // The strings are independent of the C++ identifiers: renaming a member leaves its registered
  // name as it was, and data that uses the name depends on the string. OnBackClick is the one
  // method registered here.
  module.Class<Menu>("Velmoor.App.Chemistry.ChemistryElementMenuInformer")
      .Base<MonoInformerBase>()
      .DefaultConstructor()
      .Field("_bubbleMentorController", &Menu::_bubbleMentorController)
      .Field("_mentorNamingDelay", &Menu::_mentorNamingDelay)
      .Field("_elementCharacterPrefab", &Menu::_elementCharacterPrefab)
      .Field("_elementCharacterScroll", &Menu::_elementCharacterScroll)
      .Field("_elementPrefab", &Menu::_elementPrefab)
      .Field("_elementItemScroll", &Menu::_elementItemScroll)
      .Method("OnBackClick", &Menu::OnBackClick);
  using Character = ChemistryCharacterScrollItem;
  // The animator is not listed because SetLevel finds it in the cloned character.
  module.Class<Character>("Velmoor.App.Chemistry.ChemistryCharacterScrollItem")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("_characterPosition", &Character::_characterPosition)
      .Field("_question", &Character::_question)
      .Field("_standardColor", &Character::_standardColor)
      .Field("_disabledColor", &Character::_disabledColor);
  using Cell = ChemistryElementScrollItem;
  // The level is not listed, since SetLevel supplies it.
  module.Class<Cell>("Velmoor.App.Chemistry.ChemistryElementScrollItem")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("_elementIndex", &Cell::_elementIndex)
      .Field("_shortName", &Cell::_shortName)
      .Field("_backFill", &Cell::_backFill)
      .Field("_question", &Cell::_question)
      .Field("_progress", &Cell::_progress);
}

}  // namespace Velmoor::App::Chemistry::detail

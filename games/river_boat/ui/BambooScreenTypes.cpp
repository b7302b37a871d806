/*
 * Registers the screen's view class with the reflection module under a string name, with its base,
 * a default constructor and its fields. Each string is tied to a member pointer, so code that
 * looks a field up by name reaches the member itself.
 */
#include "base/reflection/Builder.h"
#include "games/river_boat/detail/BambooTypeParts.h"
#include "games/river_boat/ui/BambooViewInformer.h"
#include "shell/app/ui/MonoInformerBase.h"

namespace Velmoor::App::Bamboo::detail {

void RegisterBambooScreenTypes(Base::Reflection::ModuleBuilder& module) {
  using View = BambooViewInformer;
  // These strings do not follow a rename in C++: changing a member leaves its string as it was,
  // and changing a string breaks every lookup by the old name.
  module.Class<View>("Velmoor.App.Bamboo.BambooViewInformer")
      .Base<MonoInformerBase>()
      .DefaultConstructor()
      .Field("BackButton", &View::BackButton)
      .Field("HelpButton", &View::HelpButton)
      .Field("OutlinePanel", &View::OutlinePanel)
      .Field("ContainerOutline", &View::ContainerOutline)
      .Field("ContainerOutlineMask", &View::ContainerOutlineMask)
      .Field("CargoOutline", &View::CargoOutline)
      .Field("CargoOutlineMask", &View::CargoOutlineMask)
      .Field("GoButton", &View::GoButton)
      .Field("GoButtonTrigger", &View::GoButtonTrigger)
      .Field("HandHint", &View::HandHint)
      .Field("DragHandHint", &View::DragHandHint)
      .Field("EndGamePanel", &View::EndGamePanel)
      .Field("ResetButton", &View::ResetButton)
      .Field("ExitButton", &View::ExitButton)
      .Field("StandartPanelAlphaGroup", &View::StandartPanelAlphaGroup)
      .Field("EndGamePanelShowDelay", &View::EndGamePanelShowDelay);
}

}  // namespace Velmoor::App::Bamboo::detail

/*
 * Registers the edition's host types with the reflection module under their full names; the
 * content descriptor also gets its base, attribute, default constructor and three configuration
 * fields.
 */
#include "base/reflection/Builder.h"
#include "edition/core/data/MarwenDescriptions.h"
#include "edition/detail/MarwenTypeParts.h"
#include "edition/host/FunvaleMarwenApplicationSpecificContext.h"
#include "edition/host/MarwenGameContent.h"
#include "framework/engine/assets/AssetRegistration.h"
#include "shell/app/context/GameContentAttribute.h"

namespace Velmoor::FV::Marwen::detail {

void RegisterMarwenHostTypes(Base::Reflection::ModuleBuilder& m) {
  // The three fields registered below have this reference type.
  Quarn::Engine::RegisterAssetReference<Velmoor::Marwen::Core::MarwenConfig>(m);
  m.Class<MarwenGameContent>("Velmoor.FV.Marwen.MarwenGameContent")
      .Base<Velmoor::App::BundledGameContent>()
      .Attr<Velmoor::App::GameContentAttribute>()
      .DefaultConstructor()
      .Field("_mathConfig", &MarwenGameContent::_mathConfig)
      .Field("_englishConfig", &MarwenGameContent::_englishConfig)
      .Field("_config", &MarwenGameContent::_config);
  // This type and the next are registered by name alone, without a constructor or fields, so
  // reflection has no default constructor here to create them with.
  m.Class<FunvaleMarwenApplicationSpecificContext>(
      "Velmoor.FV.Marwen.FunvaleMarwenApplicationSpecificContext");
  m.Class<MarwenSettingsAccessor>("Velmoor.FV.Marwen.MarwenSettingsAccessor");
}

}  // namespace Velmoor::FV::Marwen::detail

/*
 * Registers the wipe's argument struct and a test component with the reflection module. The struct
 * has no base, while the component derives from MonoBehaviour, and both are default constructible.
 * Fields are reached through the given strings, which stay as they are when a C++ member is
 * renamed.
 */
#include "base/reflection/Builder.h"
#include "games/river_boat/detail/BambooTypeParts.h"
#include "games/river_boat/wipe/DissaperanceInitArgs.h"
#include "games/river_boat/wipe/TestDissapearanceController.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Shader.h"

namespace Velmoor::App::Bamboo::detail {

void RegisterBambooWipeTypes(Base::Reflection::ModuleBuilder& module) {
  using Args = DissaperanceInitArgs;
  module.Struct<Args>("Velmoor.App.Bamboo.DissaperanceInitArgs")
      .DefaultConstructor()
      .Field("Duration", &Args::Duration)
      .Field("ParticleSystemTemplate", &Args::ParticleSystemTemplate)
      .Field("ParticleSystemWidth", &Args::ParticleSystemWidth)
      .Field("MaskBorderWidth", &Args::MaskBorderWidth)
      .Field("MaskPrefab", &Args::MaskPrefab)
      .Field("SpriteMaskedShader", &Args::SpriteMaskedShader)
      .Field("SkeletonMaskedShader", &Args::SkeletonMaskedShader);
  using Test = TestDissapearanceController;
  // The last field's string differs from its member: "DissaperanceInitArgs" leads to _initArgs,
  // while the other two strings repeat the member's name.
  module.Class<Test>("Velmoor.App.Bamboo.TestDissapearanceController")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("_sourceGameObject", &Test::_sourceGameObject)
      .Field("_destinationGameObject", &Test::_destinationGameObject)
      .Field("DissaperanceInitArgs", &Test::_initArgs);
}

}  // namespace Velmoor::App::Bamboo::detail

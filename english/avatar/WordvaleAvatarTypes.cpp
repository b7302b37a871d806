/*
 * Makes the avatar's enums, description assets, scene components and customization service known
 * to the reflection module by name, and defines the shader that the avatar's parts are drawn with.
 * RegisterWordvaleAvatarTypes is the one entry point and runs the other functions in turn. The
 * registered names are plain strings beside the C++ members, so renaming a member leaves its
 * string as it was, and a new member stays unknown to reflection until it gets a line here. The
 * shader shares its name and its dirt property with AvatarPartController, through that class's
 * constants.
 */
#include "base/reflection/Builder.h"
#include "english/avatar/AvatarDescription.h"
#include "english/avatar/AvatarHierarchy.h"
#include "english/avatar/AvatarPartChangers.h"
#include "english/avatar/AvatarPartController.h"
#include "english/avatar/CustomizationModel.h"
#include "english/detail/WordvaleTypeParts.h"
#include "framework/core/services/ServiceBase.h"
#include "framework/engine/assets/AssetRegistration.h"
#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "platform/animation/Animator.h"
#include "platform/assets/Sprite.h"
#include "platform/engine/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/render/Shader.h"

namespace Velmoor::App::Wordvale::detail {

namespace {

// Both lists are written out by hand: a value added to either enum is not registered until it is
// added here as well. The registered name of a value is whatever ToString gives for it, so
// changing that text changes the reflected name too.
void RegisterEnums(Base::Reflection::ModuleBuilder& m) {
  auto part = m.Enum<AvatarPart>("Velmoor.App.Wordvale.AvatarPartDescription.AvatarPart");
  for (const AvatarPart value : {AvatarPart::None, AvatarPart::Hat, AvatarPart::Head,
                                 AvatarPart::Body, AvatarPart::Items, AvatarPart::Howerboard})
    part.Value(value, ToString(value));
  auto state = m.Enum<PartState>("Velmoor.App.Wordvale.PartState");
  for (const PartState value :
       {PartState::Blocked, PartState::Award, PartState::OpenedNew, PartState::Opened})
    state.Value(value, ToString(value));
}

// Covers the data side of the avatar: the part descriptions, the category that collects them, the
// levels with their awards, the border colours, and the two kinds of changer. Both changers are
// registered under IAvatarPartChanger, so a further kind needs its own entry with that interface
// to be found the same way.
void RegisterDescriptions(Base::Reflection::ModuleBuilder& m) {
  m.Interface<IAvatarPartChanger>("Velmoor.App.Wordvale.IAvatarPartChanger");
  m.Interface<IAvatarPartChangeInfo>("Velmoor.App.Wordvale.IAvatarPartChangeInfo");
  Quarn::Engine::RegisterChildAssetProperty<IAvatarPartChanger>(m);
  m.Class<AvatarPartDescription>("Velmoor.App.Wordvale.AvatarPartDescription")
      .Base<Quarn::Engine::ScriptableObjectWithChildren>()
      .DefaultConstructor()
      .Field("_customName", &AvatarPartDescription::_customName)
      .Field("_part", &AvatarPartDescription::_part)
      .Field("_shopSprite", &AvatarPartDescription::_shopSprite)
      .Field("_logic", &AvatarPartDescription::_logic);
  using Collected = AvatarPartCategory::Collected;
  // Registered without a name of its own, as the base that AvatarPartCategory names below. Its
  // three fields come from accessor functions instead of member pointers, and the category adds
  // none of its own.
  m.Class<Collected>()
      .Base<Quarn::Engine::ScriptableObjectLocationAware>()
      .Field("_subFolder", Collected::SubFolderField())
      .Field("_searchOption", Collected::SearchOptionField())
      .Field("_assets", Collected::AssetsField());
  m.Class<AvatarPartCategory>("Velmoor.App.Wordvale.AvatarPartCategory")
      .Base<Collected>()
      .DefaultConstructor();
  m.Struct<AvatarLevel>("Velmoor.App.Wordvale.AvatarLevel")
      .DefaultConstructor()
      .Field("Level", &AvatarLevel::Level)
      .Field("Experience", &AvatarLevel::Experience)
      .Field("Awards", &AvatarLevel::Awards);
  // One border colour for one part kind. AwardView searches these entries for the kind of each
  // awarded item and leaves out an item whose kind has no entry, so a new part kind needs an entry
  // before its awards can be shown.
  m.Struct<AvatarPartColors>("Velmoor.App.Wordvale.AvatarPartColors")
      .DefaultConstructor()
      .Field("Part", &AvatarPartColors::Part)
      .Field("BorderColor", &AvatarPartColors::BorderColor);
  m.Class<AvatarDescription>("Velmoor.App.Wordvale.AvatarDescription")
      .Base<Platform::ScriptableObject>()
      .DefaultConstructor()
      .Field("AvatarGameObject", &AvatarDescription::AvatarGameObject)
      .Field("AvatarLevels", &AvatarDescription::AvatarLevels)
      .Field("PartsCustomizations", &AvatarDescription::PartsCustomizations)
      .Field("PartColors", &AvatarDescription::PartColors);

  Quarn::Engine::RegisterAssetReference<Platform::Material>(m);
  m.Class<AvatarPartMaterialChanger>("Velmoor.App.Wordvale.AvatarPartMaterialChanger")
      .Base<Platform::ScriptableObject>()
      .Interface<IAvatarPartChanger>()
      .DefaultConstructor()
      .Field("_materialToReplace", &AvatarPartMaterialChanger::_materialToReplace)
      .Field("_material", &AvatarPartMaterialChanger::_material);
  m.Class<AvatarPartPrefabChanger>("Velmoor.App.Wordvale.AvatarPartPrefabChanger")
      .Base<Platform::ScriptableObject>()
      .Interface<IAvatarPartChanger>()
      .DefaultConstructor()
      .Field("_partRenderToTurnOff", &AvatarPartPrefabChanger::_partRenderToTurnOff)
      .Field("_slotName", &AvatarPartPrefabChanger::_slotName)
      .Field("_prefab", &AvatarPartPrefabChanger::_prefab);
}

// These are the components that sit on scene objects, all based on MonoBehaviour, while the
// descriptions above are assets.
void RegisterComponents(Base::Reflection::ModuleBuilder& m) {
  m.Class<AvatarHierarchy>("Velmoor.App.Wordvale.AvatarHierarchy")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("EmotionAnimator", &AvatarHierarchy::EmotionAnimator)
      .Field("Animators", &AvatarHierarchy::Animators)
      .Field("ModelRoot", &AvatarHierarchy::ModelRoot)
      .Field("HeadMeshRenderer", &AvatarHierarchy::HeadMeshRenderer)
      .Field("PointerEvent", &AvatarHierarchy::PointerEvent)
      .Field("PartsCustomizations", &AvatarHierarchy::PartsCustomizations);
  m.Class<AvatarCustomPartMeshBehaviour>("Velmoor.App.Wordvale.AvatarCustomPartMeshBehaviour")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("_part", &AvatarCustomPartMeshBehaviour::_part);
  m.Class<AvatarCustomPartSlotBehaviour>("Velmoor.App.Wordvale.AvatarCustomPartSlotBehaviour")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("_slotName", &AvatarCustomPartSlotBehaviour::_slotName);
  // Its Animator is the one SimpleAvatarController drives; left empty, that controller's gestures
  // do nothing.
  m.Class<SimpleAvatarHierarchy>("Velmoor.App.Wordvale.SimpleAvatarHierarchy")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("Animator", &SimpleAvatarHierarchy::Animator);
}

// The avatar's parts draw as sprites; their materials also carry the dirt overlay's colour,
// which the part controllers fade: its alpha is how dirty the part looks, its colour tints the
// mud.
constexpr const char* kAvatarProgram = R"(
uniform vec4 _Color;
uniform vec4 _RendererColor;
uniform vec4 _DetailColor;
// One of about a third of the picture's small cells is a speck of mud.
float Speck(vec2 uv) {
  vec2 cell = floor(uv * 28.0);
  return step(0.62, fract(sin(dot(cell, vec2(12.9898, 78.233))) * 43758.5453));
}
void main() {
  vec4 picture = texture(_MainTex, v_uv) * v_color * _Color * _RendererColor;
  vec3 mud = vec3(0.42, 0.3, 0.18) * _DetailColor.rgb;
  float dirt = 0.85 * Speck(v_uv) * clamp(_DetailColor.a, 0.0, 1.0);
  Emit(vec4(mix(picture.rgb, mud, dirt), picture.a));
}
)";

void DefineAvatarShader() {
  using Platform::ShaderPropertyType;
  Platform::Shader::Define(
      {AvatarPartController::ShaderName,
       {{"_MainTex", ShaderPropertyType::Texture, {}},
        {"_Color", ShaderPropertyType::Color, {1, 1, 1, 1}},
        {"_RendererColor", ShaderPropertyType::Color, {1, 1, 1, 1}},
        {AvatarPartController::DetailColorProperty, ShaderPropertyType::Color, {1, 1, 1, 0}}},
       Platform::RenderQueue::Transparent,
       Platform::ShaderBlend::Alpha},
      {}, kAvatarProgram);
}

}  // namespace

// The shader is defined before any type is registered. CustomizationModel is registered with its
// base alone, with no constructor or fields, so reflection learns its type but not how to build it
// or what it holds.
void RegisterWordvaleAvatarTypes(Base::Reflection::ModuleBuilder& module) {
  DefineAvatarShader();
  RegisterEnums(module);
  RegisterDescriptions(module);
  RegisterComponents(module);
  module.Class<CustomizationModel>("Velmoor.App.Wordvale.CustomizationModel")
      .Base<Quarn::Service::ServiceBase>();
}

}  // namespace Velmoor::App::Wordvale::detail

/*
 * Describes the asset classes and their enums to the reflection registry, then fills the tables
 * that work beside it: the handle types, the JSON converters and the built-in loaders. One
 * function does it all in a fixed order, engine types first. The field names given here are the
 * ones reflection finds the private members by, so code that looks fields up by name, as the
 * document loader does, depends on them.
 */
#include "platform/assets/AssetTypes.h"

#include "base/reflection/Builder.h"
#include "platform/PlatformTypes.h"
#include "platform/assets/AssetBundle.h"
#include "platform/assets/AssetJson.h"
#include "platform/assets/InspectorEvent.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/SpriteAtlas.h"
#include "platform/assets/TextAsset.h"
#include "platform/assets/detail/BuiltinLoaders.h"
#include "platform/assets/detail/Handles.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"

namespace Platform {

void RegisterAssetTypes(Base::Reflection::Registry& registry) {
  using namespace Base::Reflection;
  RegisterPlatformTypes(registry);
  // This one type stands for the whole module: when the registry has it, everything below is
  // skipped, handles and loaders included. The test comes after RegisterPlatformTypes, which
  // therefore runs on each call.
  if (registry.FindType("Platform.TextAsset") != nullptr) return;
  ModuleBuilder m = registry.AddModule({.fullName = "Platform", .references = {"Base"}});

  // These strings are also how documents can write a value: DocumentLoader reads plain values with
  // enumNames on, so a field of this type can be given as "RGBA32".
  m.Enum<TextureFormat>("Platform.TextureFormat")
      .Value(TextureFormat::Alpha8, "Alpha8")
      .Value(TextureFormat::RGB24, "RGB24")
      .Value(TextureFormat::RGBA32, "RGBA32");
  m.Enum<FilterMode>("Platform.FilterMode")
      .Value(FilterMode::Point, "Point")
      .Value(FilterMode::Bilinear, "Bilinear")
      .Value(FilterMode::Trilinear, "Trilinear");
  m.Enum<TextureWrapMode>("Platform.TextureWrapMode")
      .Value(TextureWrapMode::Repeat, "Repeat")
      .Value(TextureWrapMode::Clamp, "Clamp")
      .Value(TextureWrapMode::Mirror, "Mirror")
      .Value(TextureWrapMode::MirrorOnce, "MirrorOnce");
  m.Enum<SpriteMeshType>("Platform.SpriteMeshType")
      .Value(SpriteMeshType::FullRect, "FullRect")
      .Value(SpriteMeshType::Tight, "Tight");
  m.Enum<PersistentListenerMode>("Platform.PersistentListenerMode")
      .Value(PersistentListenerMode::EventDefined, "EventDefined")
      .Value(PersistentListenerMode::Void, "Void")
      .Value(PersistentListenerMode::Object, "Object")
      .Value(PersistentListenerMode::Int, "Int")
      .Value(PersistentListenerMode::Float, "Float")
      .Value(PersistentListenerMode::String, "String")
      .Value(PersistentListenerMode::Bool, "Bool");

  // The private fields are the assets' state: cloning an asset copies them.
  m.Class<TextAsset>("Platform.TextAsset")
      .Base<Object>()
      .DefaultConstructor()
      .Field("m_Data", &TextAsset::data_)
      .Private();
  // Texture2D names this type as its base, so the filter and wrap fields are declared here once
  // and found from there by walking up the bases.
  m.Class<Texture>("Platform.Texture")
      .Base<Object>()
      .Abstract()
      .Field("m_FilterMode", &Texture::filterMode_)
      .Private()
      .Field("m_WrapMode", &Texture::wrapMode_)
      .Private();
  m.Class<Texture2D>("Platform.Texture2D")
      .Base<Texture>()
      .DefaultConstructor()
      .Field("m_Width", &Texture2D::width_)
      .Private()
      .Field("m_Height", &Texture2D::height_)
      .Private()
      .Field("m_Format", &Texture2D::format_)
      .Private()
      .Field("m_IsReadable", &Texture2D::readable_)
      .Private()
      .Field("m_Pixels", &Texture2D::pixels_)
      .Private();
  m.Class<Sprite>("Platform.Sprite")
      .Base<Object>()
      .DefaultConstructor()
      .Field("m_Texture", &Sprite::texture_)
      .Private()
      .Field("m_Rect", &Sprite::rect_)
      .Private()
      .Field("m_Pivot", &Sprite::pivot_)
      .Private()
      .Field("m_Border", &Sprite::border_)
      .Private()
      .Field("m_PixelsPerUnit", &Sprite::pixelsPerUnit_)
      .Private();
  // Being abstract, the bare type is refused as the "type" of a configuration asset; a registered
  // class derived from it is needed.
  m.Class<ScriptableObject>("Platform.ScriptableObject").Base<Object>().Abstract();
  // No default constructor and no fields: reflection knows the name and the base, but has nothing
  // to create a bundle with and no state of it to copy.
  m.Class<AssetBundle>("Platform.AssetBundle").Base<Object>();
  m.Class<SpriteAtlas>("Platform.SpriteAtlas")
      .Base<Object>()
      .DefaultConstructor()
      .Field("m_PackedSprites", &SpriteAtlas::sprites_)
      .Private();

  // Object arguments of inspector events are passed as these handles.
  detail::NoteHandleOps(Base::detail::OpsOf<Ref<Object>>());
  // Each handle is a C++ type of its own with its own operations, so Ref<Sprite> has to be noted
  // apart from Ref<Object> although a sprite is an Object.
  detail::NoteHandleOps(Base::detail::OpsOf<Ref<GameObject>>());
  detail::NoteHandleOps(Base::detail::OpsOf<Ref<Component>>());
  detail::NoteHandleOps(Base::detail::OpsOf<Ref<Transform>>());
  detail::NoteHandleOps(Base::detail::OpsOf<Ref<RectTransform>>());
  detail::NoteHandleOps(Base::detail::OpsOf<Ref<Texture>>());
  detail::NoteHandleOps(Base::detail::OpsOf<Ref<Texture2D>>());
  detail::NoteHandleOps(Base::detail::OpsOf<Ref<Sprite>>());
  detail::NoteHandleOps(Base::detail::OpsOf<Ref<SpriteAtlas>>());
  detail::NoteHandleOps(Base::detail::OpsOf<Ref<TextAsset>>());
  detail::NoteHandleOps(Base::detail::OpsOf<Ref<ScriptableObject>>());

  // These three calls take no registry, so what they set up is kept elsewhere; they run again if
  // this function is given another registry that lacks the types.
  RegisterAssetJsonConverters();
  detail::RegisterBuiltinLoaders();
  detail::RegisterSpriteAtlasLoader();
}

}  // namespace Platform

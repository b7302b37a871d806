#pragma once
// Shaders by name. The program itself belongs to the backend; here a shader is what the rest of
// the engine needs to know: its name, its properties with their kinds and defaults, its render
// queue and how it blends. The built-in shaders ("Sprites/Default", "UI/Default", "Unlit/...",
// "Standard", the particle shaders) are known from the start; content adds its own with Define.
// Find of an unknown name gives a stand-in that draws nothing useful and logs a warning once, as
// the engine's error shader does.
//
// Property ids (PropertyToID) are stable for the life of the process and shared by all engines.
// Global textures (SetGlobalTexture) belong to the current engine: a shader samples one by its
// property name when neither the renderer's block nor the material gives that name a texture.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/math/Vector4.h"

namespace Base::Reflection {
class Registry;
}

namespace Platform {

class Texture;

enum class ShaderPropertyType { Color = 0, Vector = 1, Float = 2, Range = 3, Texture = 4, Int = 5 };

// How the backend combines a shader's output with what is already drawn.
enum class ShaderBlend { Opaque = 0, Alpha = 1, Additive = 2 };

struct ShaderProperty {
  std::string name;
  ShaderPropertyType type = ShaderPropertyType::Float;
  // Float, Range and Int use x; Color and Vector all four.
  Vector4 defaultValue;
};

struct ShaderDefinition {
  std::string name;
  std::vector<ShaderProperty> properties;
  int renderQueue = 2000;
  ShaderBlend blend = ShaderBlend::Opaque;
};

// Name and value pairs (a camera's replacement shader draws the objects whose shader carries its
// tag).
using ShaderTags = std::vector<std::pair<std::string, std::string>>;

namespace RenderQueue {
inline constexpr int Background = 1000;
inline constexpr int Geometry = 2000;
inline constexpr int AlphaTest = 2450;
inline constexpr int GeometryLast = 2500;  // the last queue drawn as opaque
inline constexpr int Transparent = 3000;
inline constexpr int Overlay = 4000;
}  // namespace RenderQueue

class Shader final : public Object {
 public:
  // The shader of that name for the current engine; an unknown name gives the stand-in (see
  // above). Never none.
  static Ref<Shader> Find(std::string_view name);
  // Adds or replaces a known shader for every engine from now on. An empty name, an empty or
  // repeated property name throws Base::ArgumentException. Shader objects already handed out
  // keep the definition they were made with.
  //
  // `program` is the body of the shader's fragment program for the GPU renderer, in its GLSL
  // ES 3.00 dialect: after the renderer's prelude (`v_uv`, `v_color`, `_MainTex` and
  // `Emit(color)`, which clips and writes the fragment), with uniforms named as the shader's
  // properties ("uniform vec4 _Color;"), which the renderer fills from the material. Without
  // one (and on a renderer without programs) the shader draws as "Sprites/Default" does.
  static void Define(ShaderDefinition definition, ShaderTags tags = {}, std::string program = {});
  static int PropertyToID(std::string_view name);
  // The name of an id made by PropertyToID; "" for others.
  static std::string IDToPropertyName(int id);

  static void SetGlobalTexture(std::string_view name, Ref<Texture> texture) {
    SetGlobalTexture(PropertyToID(name), std::move(texture));
  }
  static void SetGlobalTexture(int nameId, Ref<Texture> texture);
  // None when unset (or destroyed).
  static Ref<Texture> GetGlobalTexture(std::string_view name) {
    return GetGlobalTexture(PropertyToID(name));
  }
  static Ref<Texture> GetGlobalTexture(int nameId);

  explicit Shader(ShaderDefinition definition, bool supported = true, ShaderTags tags = {},
                  std::string program = {});

  // False for the stand-in of an unknown name.
  bool IsSupported() const noexcept { return supported_; }
  int RenderQueue() const noexcept { return definition_.renderQueue; }
  ShaderBlend Blend() const noexcept { return definition_.blend; }
  int GetPropertyCount() const { return static_cast<int>(definition_.properties.size()); }
  // Index in 0 .. GetPropertyCount() - 1; IndexOutOfRangeException otherwise.
  const ShaderProperty& GetProperty(int index) const;
  // -1 when the shader has no such property.
  int FindPropertyIndex(std::string_view name) const;
  int FindPropertyIndex(int nameId) const;
  const std::vector<ShaderProperty>& Properties() const noexcept { return definition_.properties; }
  // The value of the tag `name`; "" when the shader has none.
  std::string_view GetTag(std::string_view name) const;
  const ShaderTags& Tags() const noexcept { return tags_; }
  // Its fragment program's body, as Define was given it ("" for none).
  const std::string& Program() const noexcept { return program_; }

 private:
  friend void RegisterRenderTypes(Base::Reflection::Registry& registry);
  ShaderDefinition definition_;
  ShaderTags tags_;
  std::string program_;
  // PropertyToID of each property: materials look their values up by id on every draw.
  std::vector<int> propertyIds_;
  bool supported_ = true;
};

}  // namespace Platform

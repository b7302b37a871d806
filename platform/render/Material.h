#pragma once
// A material: a shader and the values of named properties (floats, ints, colours, vectors,
// textures with offset and scale), shader keywords and a render queue.
//
// Values can be set for any name; HasProperty answers whether the shader declares the name. A
// getter returns the value set, else the shader's default, else zero (a texture: none). Ints are
// kept as floats (GetInt reads a float back). `Color()` and `MainTexture()` are "_Color" and
// "_MainTex".

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/Object.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector4.h"
#include "platform/render/Shader.h"

namespace Platform {

class Texture;

// One stored value. Serialized by name; the id is derived.
struct MaterialProperty {
  std::string name;
  ShaderPropertyType type = ShaderPropertyType::Float;
  Vector4 value;  // Float and Int use x
  Ref<Platform::Texture> texture;
  Vector2 textureOffset;
  Vector2 textureScale{1.0f, 1.0f};
  mutable int id = 0;  // PropertyToID(name), filled on first use
};

class Material final : public Object {
 public:
  Material();  // without a shader, for cloning; use Create
  explicit Material(Ref<Platform::Shader> shader);

  // A shader of none gets the stand-in of "Hidden/InternalErrorShader".
  static Ref<Material> Create(Ref<Platform::Shader> shader);
  // A copy of `source` (shader, values, keywords, queue and name); none when source is none.
  static Ref<Material> Create(const Ref<Material>& source);
  // The texture an asset reference in a material document names ({"asset": ..}, as a document's
  // field holds one), given the reference and where it stands ("properties/_MainTex"); throws
  // Base::FormatException for a bad one.
  using TextureLoader =
      std::function<Ref<Platform::Texture>(const nlohmann::json& reference, const std::string&)>;

  // A material asset from a document (".mat"), named `assetName`:
  //   {"shader": "Stencil/Stroke", "properties": {"_Color": [1, 0, 0, 1], "_StencilMask": 0,
  //       "_MainTex": {"texture": {"asset": "Sprites/Brush"}, "offset": [0, 0], "scale": [2, 1]}},
  //    "keywords": ["GLOW"], "renderQueue": 3000}
  // A number sets a float (an int when the shader declares one), four numbers a colour (a
  // vector when the shader declares one), an object a texture with its offset and scale (each
  // optional; a texture needs `textures` to load it). Base::FormatException naming
  // `documentName` for bad input.
  static Ref<Material> FromJson(const nlohmann::json& document, std::string_view assetName,
                                std::string_view documentName = {},
                                const TextureLoader& textures = {});

  Ref<Platform::Shader> Shader() const noexcept { return shader_; }
  // Keeps the values already set.
  void SetShader(Ref<Platform::Shader> shader);

  bool HasProperty(std::string_view name) const;
  bool HasProperty(int nameId) const;

  float GetFloat(std::string_view name) const {
    return GetFloat(Platform::Shader::PropertyToID(name));
  }
  float GetFloat(int nameId) const;
  void SetFloat(std::string_view name, float value) {
    SetFloat(Platform::Shader::PropertyToID(name), value);
  }
  void SetFloat(int nameId, float value);
  int GetInt(std::string_view name) const { return GetInt(Platform::Shader::PropertyToID(name)); }
  int GetInt(int nameId) const;
  void SetInt(std::string_view name, int value) {
    SetInt(Platform::Shader::PropertyToID(name), value);
  }
  void SetInt(int nameId, int value);
  Platform::Color GetColor(std::string_view name) const {
    return GetColor(Platform::Shader::PropertyToID(name));
  }
  Platform::Color GetColor(int nameId) const;
  void SetColor(std::string_view name, const Platform::Color& value) {
    SetColor(Platform::Shader::PropertyToID(name), value);
  }
  void SetColor(int nameId, const Platform::Color& value);
  Vector4 GetVector(std::string_view name) const {
    return GetVector(Platform::Shader::PropertyToID(name));
  }
  Vector4 GetVector(int nameId) const;
  void SetVector(std::string_view name, const Vector4& value) {
    SetVector(Platform::Shader::PropertyToID(name), value);
  }
  void SetVector(int nameId, const Vector4& value);
  Ref<Platform::Texture> GetTexture(std::string_view name) const {
    return GetTexture(Platform::Shader::PropertyToID(name));
  }
  Ref<Platform::Texture> GetTexture(int nameId) const;
  void SetTexture(std::string_view name, Ref<Platform::Texture> value) {
    SetTexture(Platform::Shader::PropertyToID(name), std::move(value));
  }
  void SetTexture(int nameId, Ref<Platform::Texture> value);
  Vector2 GetTextureOffset(std::string_view name) const;
  void SetTextureOffset(std::string_view name, const Vector2& offset);
  Vector2 GetTextureScale(std::string_view name) const;
  void SetTextureScale(std::string_view name, const Vector2& scale);

  Platform::Color Color() const { return GetColor("_Color"); }
  void SetColor(const Platform::Color& color) { SetColor("_Color", color); }
  Ref<Platform::Texture> MainTexture() const { return GetTexture("_MainTex"); }
  void SetMainTexture(Ref<Platform::Texture> texture) {
    SetTexture("_MainTex", std::move(texture));
  }
  Vector2 MainTextureOffset() const { return GetTextureOffset("_MainTex"); }
  void SetMainTextureOffset(const Vector2& offset) { SetTextureOffset("_MainTex", offset); }
  Vector2 MainTextureScale() const { return GetTextureScale("_MainTex"); }
  void SetMainTextureScale(const Vector2& scale) { SetTextureScale("_MainTex", scale); }

  void EnableKeyword(std::string_view keyword);
  void DisableKeyword(std::string_view keyword);
  bool IsKeywordEnabled(std::string_view keyword) const;
  // In the order they were enabled.
  const std::vector<std::string>& ShaderKeywords() const noexcept { return keywords_; }
  void SetShaderKeywords(std::vector<std::string> keywords);

  // The shader's queue unless set; -1 goes back to the shader's.
  int RenderQueue() const;
  void SetRenderQueue(int queue);

  // Every value and keyword of `other` (the shader stays); the queue too.
  void CopyPropertiesFromMaterial(const Ref<Material>& other);
  // Colours, vectors and floats between start's and end's values at t (0..1); every other value
  // from start.
  void Lerp(const Ref<Material>& start, const Ref<Material>& end, float t);

  // Every value set on this material (for the backend).
  const std::vector<MaterialProperty>& StoredProperties() const noexcept { return properties_; }

 private:
  friend void RegisterRenderTypes(Base::Reflection::Registry& registry);

  const MaterialProperty* Find(int nameId) const;
  MaterialProperty& Store(int nameId, ShaderPropertyType type);
  // The shader's declared property with this id, or null.
  const ShaderProperty* Declared(int nameId) const;
  void CopyFrom(const Material& other);

  Ref<Platform::Shader> shader_;
  std::vector<MaterialProperty> properties_;
  std::vector<std::string> keywords_;
  int renderQueue_ = -1;
};

}  // namespace Platform

/*
 * Offers each value by name or by id, with the name forms turning the name into an id and calling
 * the id forms. Setters end in Store and getters in Find, so values_ is the only state, and a
 * caller can read it whole through Values.
 */
#pragma once
// Per-renderer overrides of material values without making material copies: a renderer given a
// block draws with the block's values in place of its materials' ones. A plain value; a renderer
// keeps its own copy.

#include <string_view>
#include <vector>

#include "platform/render/Material.h"

namespace Platform {

class MaterialPropertyBlock {
 public:
  bool IsEmpty() const noexcept { return values_.empty(); }
  void Clear() { values_.clear(); }
  bool HasProperty(std::string_view name) const { return HasProperty(Shader::PropertyToID(name)); }
  // True only for values set on this block, unlike Material::HasProperty, which asks what the
  // shader declares.
  bool HasProperty(int nameId) const { return Find(nameId) != nullptr; }

  void SetFloat(std::string_view name, float value) { SetFloat(Shader::PropertyToID(name), value); }
  void SetFloat(int nameId, float value);
  void SetInt(std::string_view name, int value) { SetInt(Shader::PropertyToID(name), value); }
  // Goes through SetFloat, so the entry's type is Float, not Int as in Material. Code reading
  // Values can't tell the two apart by type.
  void SetInt(int nameId, int value) { SetFloat(nameId, static_cast<float>(value)); }
  void SetColor(std::string_view name, const Color& value) {
    SetColor(Shader::PropertyToID(name), value);
  }
  void SetColor(int nameId, const Color& value);
  void SetVector(std::string_view name, const Vector4& value) {
    SetVector(Shader::PropertyToID(name), value);
  }
  void SetVector(int nameId, const Vector4& value);
  void SetTexture(std::string_view name, Ref<Texture> value) {
    SetTexture(Shader::PropertyToID(name), std::move(value));
  }
  void SetTexture(int nameId, Ref<Texture> value);

  // Zero (none) when not set.
  float GetFloat(std::string_view name) const { return GetFloat(Shader::PropertyToID(name)); }
  float GetFloat(int nameId) const;
  int GetInt(std::string_view name) const { return GetInt(Shader::PropertyToID(name)); }
  // Truncates toward zero, so a float set to 1.9 reads as 1.
  int GetInt(int nameId) const { return static_cast<int>(GetFloat(nameId)); }
  Color GetColor(std::string_view name) const { return GetColor(Shader::PropertyToID(name)); }
  Color GetColor(int nameId) const;
  Vector4 GetVector(std::string_view name) const { return GetVector(Shader::PropertyToID(name)); }
  Vector4 GetVector(int nameId) const;
  Ref<Texture> GetTexture(std::string_view name) const {
    return GetTexture(Shader::PropertyToID(name));
  }
  Ref<Texture> GetTexture(int nameId) const;

  const std::vector<MaterialProperty>& Values() const noexcept { return values_; }

 private:
  const MaterialProperty* Find(int nameId) const;
  MaterialProperty& Store(int nameId, ShaderPropertyType type);

  // Holds one entry per id, in the order the ids were first set.
  std::vector<MaterialProperty> values_;
};

}  // namespace Platform

/*
 * Stores override values in a list searched by id, in the same Find and Store pattern as Material
 * but without a shader to fall back on: an unset value reads as zero or none.
 */
#include "platform/render/MaterialPropertyBlock.h"

namespace Platform {

// Compares ids directly, without deriving them from names, because Store fills in the id of each
// entry it adds.
const MaterialProperty* MaterialPropertyBlock::Find(int nameId) const {
  for (const MaterialProperty& p : values_)
    if (p.id == nameId) return &p;
  return nullptr;
}

MaterialProperty& MaterialPropertyBlock::Store(int nameId, ShaderPropertyType type) {
  for (MaterialProperty& p : values_) {
    if (p.id == nameId) {
      // Setting an id again under another type retypes the single entry. Fields the new setter
      // doesn't write keep their old contents.
      p.type = type;
      return p;
    }
  }
  MaterialProperty p;
  p.name = Shader::IDToPropertyName(nameId);
  p.id = nameId;
  p.type = type;
  values_.push_back(std::move(p));
  // Valid until the next Store or Clear, since the list may reallocate.
  return values_.back();
}

void MaterialPropertyBlock::SetFloat(int nameId, float value) {
  Store(nameId, ShaderPropertyType::Float).value = {value, 0, 0, 0};
}

void MaterialPropertyBlock::SetColor(int nameId, const Color& value) {
  Store(nameId, ShaderPropertyType::Color).value = value;
}

void MaterialPropertyBlock::SetVector(int nameId, const Vector4& value) {
  Store(nameId, ShaderPropertyType::Vector).value = value;
}

void MaterialPropertyBlock::SetTexture(int nameId, Ref<Texture> value) {
  Store(nameId, ShaderPropertyType::Texture).texture = std::move(value);
}

float MaterialPropertyBlock::GetFloat(int nameId) const {
  const MaterialProperty* p = Find(nameId);
  return p != nullptr ? p->value.x : 0.0f;
}

Color MaterialPropertyBlock::GetColor(int nameId) const { return GetVector(nameId); }

Vector4 MaterialPropertyBlock::GetVector(int nameId) const {
  const MaterialProperty* p = Find(nameId);
  return p != nullptr ? p->value : Vector4::Zero();
}

Ref<Texture> MaterialPropertyBlock::GetTexture(int nameId) const {
  const MaterialProperty* p = Find(nameId);
  return p != nullptr ? p->texture : Ref<Texture>{};
}

}  // namespace Platform

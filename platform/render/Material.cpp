/*
 * Keeps a material's values in a flat list and reaches them by property id: getters search with
 * Find, setters write through Store, which reuses an entry or appends one. A getter that finds no
 * entry asks the shader through Declared and then falls back to zero, while textures, offsets and
 * scales skip the shader. FromJson builds a material by calling the same public setters, so the
 * shader has to be chosen first: its declared types decide how a JSON value is read. Copying and
 * Lerp work on the whole list and leave the target's shader alone.
 */
#include "platform/render/Material.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "base/Errors.h"
#include "platform/assets/Texture.h"

namespace Platform {

namespace {

// Loaded values arrive by name only.
int IdOf(const MaterialProperty& p) {
  // Zero marks an id not looked up yet. The result is cached in the mutable field, so even a const
  // lookup such as Find can write to the entry.
  if (p.id == 0) p.id = Platform::Shader::PropertyToID(p.name);
  return p.id;
}

}  // namespace

Material::Material() = default;

Material::Material(Ref<Platform::Shader> shader) : shader_(std::move(shader)) {
  // Covers both a null argument and a shader name that Find could not resolve in FromJson. It has
  // to come before the next line, which reads the name through shader_.
  if (!shader_) shader_ = Platform::Shader::Find("Hidden/InternalErrorShader");
  SetName(shader_->Name());
}

Ref<Material> Material::Create(Ref<Platform::Shader> shader) {
  return Object::CreateAsset<Material>(std::move(shader));
}

// Starts from a material without a shader and fills it, because CopyFrom carries over neither the
// shader nor the name; both are set separately here.
Ref<Material> Material::Create(const Ref<Material>& source) {
  if (!source) return {};
  Ref<Material> copy = Object::CreateAsset<Material>();
  copy->shader_ = source->shader_;
  copy->CopyFrom(*source);
  copy->SetName(source->Name());
  return copy;
}

Ref<Material> Material::FromJson(const nlohmann::json& document, std::string_view assetName,
                                 std::string_view documentName, const TextureLoader& textures) {
  const std::string where(documentName.empty() ? assetName : documentName);
  // Throws every time, so the code after a failed check can rely on the condition it tested.
  const auto fail = [&where](const std::string& what) -> void {
    throw Base::FormatException(where + ": " + what);
  };
  if (!document.is_object()) fail("a material document must be an object");
  // Unknown keys are errors rather than ignored, so a misspelt "keyword" is reported instead of
  // silently losing its values.
  for (const auto& [key, value] : document.items()) {
    if (key != "shader" && key != "properties" && key != "keywords" && key != "renderQueue")
      fail("unknown key '" + key + "'");
  }
  const auto shader = document.find("shader");
  if (shader == document.end() || !shader->is_string() || shader->get<std::string>().empty())
    fail("\"shader\" must name a shader");
  // Create puts in the fallback for a null shader, which is why shader_ is used below without a
  // null check. It also names the material after the shader, so the asset name is set afterwards.
  Ref<Material> material = Create(Platform::Shader::Find(shader->get<std::string>()));
  material->SetName(std::string(assetName));
  const auto number = [&fail](const nlohmann::json& v, const std::string& at) {
    if (!v.is_number() || !std::isfinite(v.get<double>())) fail(at + " must be a number");
    return v.get<float>();
  };
  if (const auto properties = document.find("properties"); properties != document.end()) {
    if (!properties->is_object()) fail("\"properties\" must map names to values");
    for (const auto& [name, value] : properties->items()) {
      // Names the shader doesn't declare are accepted; declared is then empty and the shape of the
      // JSON value alone picks the type.
      const int index = material->shader_->FindPropertyIndex(name);
      const std::optional<ShaderPropertyType> declared =
          index >= 0 ? std::optional(material->shader_->GetProperty(index).type) : std::nullopt;
      if (value.is_object()) {
        if (declared && declared != ShaderPropertyType::Texture)
          fail("'" + name + "' is not a texture of the shader");
        for (const auto& [key, item] : value.items())
          if (key != "texture" && key != "offset" && key != "scale")
            fail("'" + name + "': unknown key '" + key + "'");
        // A missing key yields the fallback, so {"scale": [2, 1]} stores offset (0, 0) and scale
        // (2, 1), and an empty object still creates a texture entry.
        const auto pair = [&](const char* key, Vector2 fallback) {
          const auto it = value.find(key);
          if (it == value.end()) return fallback;
          if (!it->is_array() || it->size() != 2)
            fail("'" + name + "': \"" + key + "\" must be two numbers");
          return Vector2(number((*it)[0], name), number((*it)[1], name));
        };
        material->SetTextureOffset(name, pair("offset", Vector2::Zero()));
        material->SetTextureScale(name, pair("scale", Vector2::One()));
        // A null texture counts as absent: offset and scale are stored and no loader is needed.
        if (const auto texture = value.find("texture");
            texture != value.end() && !texture->is_null()) {
          if (!textures) fail("'" + name + "': textures cannot be loaded here");
          material->SetTexture(name, textures(*texture, "properties/" + name));
        }
      } else if (value.is_array()) {
        if (value.size() != 4) fail("'" + name + "' must be a number or four numbers");
        const Vector4 v(number(value[0], name), number(value[1], name), number(value[2], name),
                        number(value[3], name));
        // Only a declared Vector is stored as one; an undeclared name with four numbers becomes a
        // colour.
        if (declared == ShaderPropertyType::Vector)
          material->SetVector(name, v);
        else
          material->SetColor(name, Platform::Color(v.x, v.y, v.z, v.w));
      } else if (declared == ShaderPropertyType::Int) {
        // Rounds to the nearest whole number with halves away from zero, so 2.5 is stored as 3,
        // whereas GetInt truncates.
        material->SetInt(name, static_cast<int>(std::lround(number(value, name))));
      } else {
        material->SetFloat(name, number(value, name));
      }
    }
  }
  if (const auto keywords = document.find("keywords"); keywords != document.end()) {
    if (!keywords->is_array()) fail("\"keywords\" must be a list of names");
    for (const nlohmann::json& keyword : *keywords) {
      if (!keyword.is_string()) fail("\"keywords\" must be a list of names");
      material->EnableKeyword(keyword.get<std::string>());
    }
  }
  if (const auto queue = document.find("renderQueue"); queue != document.end()) {
    if (!queue->is_number_integer()) fail("\"renderQueue\" must be a whole number");
    material->SetRenderQueue(queue->get<int>());
  }
  return material;
}

void Material::SetShader(Ref<Platform::Shader> shader) { shader_ = std::move(shader); }

// Replaces the lists outright, so values set only on this material are lost. A queue of -1 is
// copied as -1 and then follows this material's own shader, not the other's.
void Material::CopyFrom(const Material& other) {
  properties_ = other.properties_;
  keywords_ = other.keywords_;
  renderQueue_ = other.renderQueue_;
}

const MaterialProperty* Material::Find(int nameId) const {
  for (const MaterialProperty& p : properties_)
    if (IdOf(p) == nameId) return &p;
  return nullptr;
}

// Returns the entry for the id, creating it if needed. The reference points into properties_, so
// use it before the next Store call, which may reallocate the list.
MaterialProperty& Material::Store(int nameId, ShaderPropertyType type) {
  for (MaterialProperty& p : properties_) {
    if (IdOf(p) == nameId) {
      p.id = nameId;
      if (type != ShaderPropertyType::Texture) p.type = type;
      return p;
    }
  }
  MaterialProperty p;
  p.name = Platform::Shader::IDToPropertyName(nameId);
  p.type = type;
  p.id = nameId;
  // A new entry starts from the shader's default because getters stop at the first entry they
  // find. After SetTexture alone, GetVector on that id still returns the declared default instead
  // of zero.
  if (const ShaderProperty* declared = Declared(nameId)) p.value = declared->defaultValue;
  properties_.push_back(std::move(p));
  return properties_.back();
}

// The pointer refers to the shader's own property list, so don't keep it past a SetShader call.
// Null covers both a missing shader and an undeclared id.
const ShaderProperty* Material::Declared(int nameId) const {
  if (!shader_) return nullptr;
  const int index = shader_->FindPropertyIndex(nameId);
  return index >= 0 ? &shader_->Properties()[static_cast<std::size_t>(index)] : nullptr;
}

// Asks the shader only: a value set under an undeclared name can be read back although this
// returns false.
bool Material::HasProperty(std::string_view name) const {
  return shader_ && shader_->FindPropertyIndex(name) >= 0;
}

bool Material::HasProperty(int nameId) const { return Declared(nameId) != nullptr; }

float Material::GetFloat(int nameId) const {
  if (const MaterialProperty* p = Find(nameId)) return p->value.x;
  if (const ShaderProperty* d = Declared(nameId)) return d->defaultValue.x;
  return 0.0f;
}

void Material::SetFloat(int nameId, float value) {
  Store(nameId, ShaderPropertyType::Float).value = {value, 0, 0, 0};
}

// Drops the fraction toward zero: a stored 2.9 reads as 2 and -2.9 as -2.
int Material::GetInt(int nameId) const { return static_cast<int>(GetFloat(nameId)); }

void Material::SetInt(int nameId, int value) {
  // A float holds whole numbers exactly only up to 16777216; 16777217 would read back as 16777216.
  Store(nameId, ShaderPropertyType::Int).value = {static_cast<float>(value), 0, 0, 0};
}

Platform::Color Material::GetColor(int nameId) const { return GetVector(nameId); }

void Material::SetColor(int nameId, const Platform::Color& value) {
  Store(nameId, ShaderPropertyType::Color).value = value;
}

Vector4 Material::GetVector(int nameId) const {
  if (const MaterialProperty* p = Find(nameId)) return p->value;
  if (const ShaderProperty* d = Declared(nameId)) return d->defaultValue;
  return {};
}

void Material::SetVector(int nameId, const Vector4& value) {
  Store(nameId, ShaderPropertyType::Vector).value = value;
}

Ref<Platform::Texture> Material::GetTexture(int nameId) const {
  if (const MaterialProperty* p = Find(nameId)) return p->texture;
  return {};
}

void Material::SetTexture(int nameId, Ref<Platform::Texture> value) {
  MaterialProperty& p = Store(nameId, ShaderPropertyType::Texture);
  // Retypes the entry even if it held a number before. Lerp relies on the type to leave textures
  // out of the blending.
  p.type = ShaderPropertyType::Texture;
  p.texture = std::move(value);
}

Vector2 Material::GetTextureOffset(std::string_view name) const {
  const MaterialProperty* p = Find(Platform::Shader::PropertyToID(name));
  return p != nullptr ? p->textureOffset : Vector2::Zero();
}

void Material::SetTextureOffset(std::string_view name, const Vector2& offset) {
  MaterialProperty& p = Store(Platform::Shader::PropertyToID(name), ShaderPropertyType::Texture);
  p.type = ShaderPropertyType::Texture;
  p.textureOffset = offset;
}

Vector2 Material::GetTextureScale(std::string_view name) const {
  const MaterialProperty* p = Find(Platform::Shader::PropertyToID(name));
  return p != nullptr ? p->textureScale : Vector2::One();
}

void Material::SetTextureScale(std::string_view name, const Vector2& scale) {
  MaterialProperty& p = Store(Platform::Shader::PropertyToID(name), ShaderPropertyType::Texture);
  p.type = ShaderPropertyType::Texture;
  p.textureScale = scale;
}

void Material::EnableKeyword(std::string_view keyword) {
  if (!IsKeywordEnabled(keyword)) keywords_.emplace_back(keyword);
}

void Material::DisableKeyword(std::string_view keyword) {
  std::erase_if(keywords_, [&](const std::string& k) { return k == keyword; });
}

bool Material::IsKeywordEnabled(std::string_view keyword) const {
  return std::find(keywords_.begin(), keywords_.end(), keyword) != keywords_.end();
}

// Drops empty names and repeats and keeps first-seen order: "A", "", "B", "A" becomes "A", "B".
// The duplicate test runs before the move, while k still holds its text.
void Material::SetShaderKeywords(std::vector<std::string> keywords) {
  keywords_.clear();
  for (std::string& k : keywords)
    if (!k.empty() && !IsKeywordEnabled(k)) keywords_.push_back(std::move(k));
}

int Material::RenderQueue() const {
  if (renderQueue_ >= 0) return renderQueue_;
  return shader_ ? shader_->RenderQueue() : Platform::RenderQueue::Geometry;
}

// Folds every negative value into -1, the mark for using the shader's queue. Zero is a real queue
// and overrides the shader.
void Material::SetRenderQueue(int queue) { renderQueue_ = queue < 0 ? -1 : queue; }

void Material::CopyPropertiesFromMaterial(const Ref<Material>& other) {
  if (!other || other.Get() == this) return;
  CopyFrom(*other);
}

// Blends into a separate list and assigns it at the end, so start or end may be this material.
// Does nothing if either is none; shader and render queue keep their current values.
void Material::Lerp(const Ref<Material>& start, const Ref<Material>& end, float t) {
  if (!start || !end) return;
  t = Mathf::Clamp01(t);
  // Starting from a copy of start's list means that whatever the loop skips, such as textures,
  // ints and values end doesn't set, stays as start has it. A float of 2 in start and 6 in end
  // gives 3 at t = 0.25.
  std::vector<MaterialProperty> result = start->properties_;
  for (MaterialProperty& p : result) {
    if (p.type == ShaderPropertyType::Texture) continue;
    const MaterialProperty* other = end->Find(IdOf(p));
    if (other == nullptr || other->type == ShaderPropertyType::Texture) continue;
    if (p.type == ShaderPropertyType::Int) continue;
    p.value = Vector4::LerpUnclamped(p.value, other->value, t);
  }
  // Values only the end sets go from the shader's defaults toward them.
  for (const MaterialProperty& o : end->properties_) {
    if (o.type == ShaderPropertyType::Texture || o.type == ShaderPropertyType::Int) continue;
    if (start->Find(IdOf(o)) != nullptr) continue;
    MaterialProperty p = o;
    // GetVector finds no entry in start here, so it returns the default of start's shader, or zero
    // if undeclared. With a default of 1 and an end value of 5, t = 0.5 stores 3.
    p.value = Vector4::LerpUnclamped(start->GetVector(IdOf(o)), o.value, t);
    result.push_back(std::move(p));
  }
  properties_ = std::move(result);
  keywords_ = start->keywords_;
}

}  // namespace Platform

#include "platform/render/Shader.h"

#include <map>
#include <mutex>
#include <optional>
#include <unordered_map>

#include "base/Errors.h"
#include "platform/engine/Debug.h"
#include "platform/render/detail/RenderWorld.h"

namespace Platform {

namespace {

using Type = ShaderPropertyType;

const Vector4 kWhite{1, 1, 1, 1};

ShaderDefinition Def(std::string name, std::vector<ShaderProperty> properties, int queue,
                     ShaderBlend blend) {
  return {std::move(name), std::move(properties), queue, blend};
}

std::map<std::string, ShaderDefinition, std::less<>> BuiltIns() {
  std::map<std::string, ShaderDefinition, std::less<>> m;
  auto add = [&](ShaderDefinition d) { m.emplace(d.name, std::move(d)); };
  const ShaderProperty mainTex{"_MainTex", Type::Texture, {}};
  const ShaderProperty color{"_Color", Type::Color, kWhite};
  add(Def("Sprites/Default",
          {mainTex, color, {"_RendererColor", Type::Color, kWhite}, {"PixelSnap", Type::Float, {}}},
          3000, ShaderBlend::Alpha));
  add(Def("Sprites/Mask", {mainTex, {"_Cutoff", Type::Range, {0.2f, 0, 0, 0}}}, 3000,
          ShaderBlend::Alpha));
  add(Def("UI/Default",
          {mainTex,
           color,
           {"_StencilComp", Type::Float, {8, 0, 0, 0}},
           {"_Stencil", Type::Float, {}},
           {"_StencilOp", Type::Float, {}},
           {"_StencilWriteMask", Type::Float, {255, 0, 0, 0}},
           {"_StencilReadMask", Type::Float, {255, 0, 0, 0}},
           {"_ColorMask", Type::Float, {15, 0, 0, 0}},
           {"_UseUIAlphaClip", Type::Float, {}},
           {"_ClipRect", Type::Vector, {-32767, -32767, 32767, 32767}}},
          3000, ShaderBlend::Alpha));
  add(Def("Unlit/Texture", {mainTex}, 2000, ShaderBlend::Opaque));
  add(Def("Unlit/Color", {color}, 2000, ShaderBlend::Opaque));
  add(Def("Unlit/Transparent", {mainTex}, 3000, ShaderBlend::Alpha));
  add(Def("Standard",
          {color,
           mainTex,
           {"_Glossiness", Type::Range, {0.5f, 0, 0, 0}},
           {"_Metallic", Type::Range, {}},
           {"_BumpMap", Type::Texture, {}},
           {"_EmissionColor", Type::Color, {0, 0, 0, 1}}},
          2000, ShaderBlend::Opaque));
  add(Def("Particles/Standard Unlit", {mainTex, color}, 3000, ShaderBlend::Alpha));
  add(Def("Legacy Shaders/Particles/Alpha Blended",
          {{"_TintColor", Type::Color, {0.5f, 0.5f, 0.5f, 0.5f}},
           mainTex,
           {"_InvFade", Type::Range, {1, 0, 0, 0}}},
          3000, ShaderBlend::Alpha));
  add(Def("Legacy Shaders/Particles/Additive",
          {{"_TintColor", Type::Color, {0.5f, 0.5f, 0.5f, 0.5f}}, mainTex}, 3000,
          ShaderBlend::Additive));
  return m;
}

struct Registry {
  std::mutex mutex;
  std::map<std::string, ShaderDefinition, std::less<>> definitions = BuiltIns();
  std::unordered_map<std::string, int> ids;
  std::vector<std::string> names{""};  // index = id
};

Registry& Known() {
  static Registry registry;
  return registry;
}

}  // namespace

Shader::Shader(ShaderDefinition definition, bool supported)
    : definition_(std::move(definition)), supported_(supported) {
  SetName(definition_.name);
  propertyIds_.reserve(definition_.properties.size());
  for (const ShaderProperty& p : definition_.properties)
    propertyIds_.push_back(PropertyToID(p.name));
}

Ref<Shader> Shader::Find(std::string_view name) {
  detail::RenderWorld& world = detail::RenderWorld::Current();
  if (auto it = world.shaders.find(name); it != world.shaders.end() && it->second)
    return it->second;
  std::optional<ShaderDefinition> definition;
  {
    Registry& known = Known();
    std::lock_guard lock(known.mutex);
    if (auto it = known.definitions.find(name); it != known.definitions.end())
      definition = it->second;
  }
  Ref<Shader> shader;
  if (definition) {
    shader = Object::CreateAsset<Shader>(std::move(*definition), true);
  } else {
    Debug::LogWarning("Shader '" + std::string(name) + "' is not known; using the error shader.");
    ShaderDefinition standIn{std::string(name), {}, 2000, ShaderBlend::Opaque};
    shader = Object::CreateAsset<Shader>(std::move(standIn), false);
  }
  world.shaders.insert_or_assign(std::string(name), shader);
  return shader;
}

void Shader::Define(ShaderDefinition definition) {
  if (definition.name.empty())
    throw Base::ArgumentException("A shader needs a name.", "definition");
  for (std::size_t i = 0; i < definition.properties.size(); ++i) {
    const std::string& p = definition.properties[i].name;
    if (p.empty())
      throw Base::ArgumentException("Shader '" + definition.name + "' has a nameless property.",
                                    "definition");
    for (std::size_t j = 0; j < i; ++j)
      if (definition.properties[j].name == p)
        throw Base::ArgumentException(
            "Shader '" + definition.name + "' lists the property '" + p + "' twice.", "definition");
  }
  Registry& known = Known();
  std::lock_guard lock(known.mutex);
  std::string name = definition.name;
  known.definitions.insert_or_assign(std::move(name), std::move(definition));
}

int Shader::PropertyToID(std::string_view name) {
  Registry& known = Known();
  std::lock_guard lock(known.mutex);
  auto [it, inserted] = known.ids.try_emplace(std::string(name), 0);
  if (inserted) {
    it->second = static_cast<int>(known.names.size());
    known.names.emplace_back(name);
  }
  return it->second;
}

std::string Shader::IDToPropertyName(int id) {
  Registry& known = Known();
  std::lock_guard lock(known.mutex);
  if (id <= 0 || id >= static_cast<int>(known.names.size())) return "";
  return known.names[static_cast<std::size_t>(id)];
}

const ShaderProperty& Shader::GetProperty(int index) const {
  if (index < 0 || index >= GetPropertyCount())
    throw Base::IndexOutOfRangeException("Shader property index out of range.");
  return definition_.properties[static_cast<std::size_t>(index)];
}

int Shader::FindPropertyIndex(std::string_view name) const {
  for (std::size_t i = 0; i < definition_.properties.size(); ++i)
    if (definition_.properties[i].name == name) return static_cast<int>(i);
  return -1;
}

int Shader::FindPropertyIndex(int nameId) const {
  for (std::size_t i = 0; i < propertyIds_.size(); ++i)
    if (propertyIds_[i] == nameId) return static_cast<int>(i);
  return -1;
}

}  // namespace Platform

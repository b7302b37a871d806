/*
 * Holds the table of known shader definitions and turns them into Shader assets. The table is
 * shared by the whole process behind one mutex, together with tags, programs and the two-way
 * mapping between property names and ids. Find copies an entry out of it, builds an asset and
 * caches that in the current RenderWorld, so each world has its own shader objects while ids mean
 * the same in all of them. Define adds or replaces table entries; a shader already cached in a
 * world keeps the definition it was built from. Global textures live in the world, keyed by
 * property id.
 */
#include "platform/render/Shader.h"

#include <map>
#include <mutex>
#include <optional>
#include <unordered_map>

#include "base/Errors.h"
#include "platform/assets/Texture.h"
#include "platform/engine/Debug.h"
#include "platform/render/detail/RenderWorld.h"

namespace Platform {

namespace {

using Type = ShaderPropertyType;

const Vector4 kWhite{1, 1, 1, 1};

// The braced list fills ShaderDefinition by position, so the arguments must follow the order of
// its members.
ShaderDefinition Def(std::string name, std::vector<ShaderProperty> properties, int queue,
                     ShaderBlend blend) {
  return {std::move(name), std::move(properties), queue, blend};
}

// The transparent comparator std::less<> lets Find look up a string_view without building a
// std::string first.
std::map<std::string, ShaderDefinition, std::less<>> BuiltIns() {
  std::map<std::string, ShaderDefinition, std::less<>> m;
  // The key is copied from d.name before d is moved into the value, as a pair builds its first
  // member first. emplace keeps the earlier entry if a name is added twice.
  auto add = [&](ShaderDefinition d) { m.emplace(d.name, std::move(d)); };
  const ShaderProperty mainTex{"_MainTex", Type::Texture, {}};
  const ShaderProperty color{"_Color", Type::Color, kWhite};
  add(Def("Sprites/Default",
          {mainTex, color, {"_RendererColor", Type::Color, kWhite}, {"PixelSnap", Type::Float, {}}},
          3000, ShaderBlend::Alpha));
  // Scalar defaults sit in the first component of the Vector4: "_Cutoff" starts at 0.2 and the
  // other three are filler.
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
  // A sky for RenderSettings: the stand-in renderers fill the sky with its tint.
  add(Def(
      "Skybox/Cubemap",
      {{"_Tint", Type::Color, {0.5f, 0.5f, 0.5f, 0.5f}}, {"_Exposure", Type::Range, {1, 0, 0, 0}}},
      1000, ShaderBlend::Opaque));
  add(Def("Legacy Shaders/Particles/Alpha Blended",
          {{"_TintColor", Type::Color, {0.5f, 0.5f, 0.5f, 0.5f}},
           mainTex,
           {"_InvFade", Type::Range, {1, 0, 0, 0}}},
          3000, ShaderBlend::Alpha));
  add(Def("Legacy Shaders/Particles/Additive",
          {{"_TintColor", Type::Color, {0.5f, 0.5f, 0.5f, 0.5f}}, mainTex}, 3000,
          ShaderBlend::Additive));
  // Draws with opaque blending, yet its queue of 2450 lies between the 2000 of the other opaque
  // "Unlit" shaders and the 3000 of the blended ones.
  add(Def("Unlit/Transparent Cutout", {mainTex, {"_Cutoff", Type::Range, {0.5f, 0, 0, 0}}}, 2450,
          ShaderBlend::Opaque));
  // Stencil users: a masked sprite or skeleton draws where the stencil holds its "_Stencil"; a
  // stencil fill writes its "_StencilMask" where it covers (drawing no colour), and a stencil
  // stroke draws where the stencil holds its "_StencilMask".
  const ShaderProperty stencil{"_Stencil", Type::Float, {}};
  add(Def("Sprites/Masked", {mainTex, color, {"_RendererColor", Type::Color, kWhite}, stencil},
          3000, ShaderBlend::Alpha));
  add(Def("Skeleton/Masked", {mainTex, color, stencil}, 3000, ShaderBlend::Alpha));
  add(Def("Stencil/Fill", {mainTex, {"_StencilMask", Type::Int, {255, 0, 0, 0}}}, 3000,
          ShaderBlend::Alpha));
  add(Def("Stencil/Stroke", {mainTex, color, {"_StencilMask", Type::Int, {}}}, 3000,
          ShaderBlend::Alpha));
  // A picture that turns from a flat silhouette (0) into itself (1).
  add(Def("Sprites/Silhouette",
          {mainTex,
           color,
           {"_SilhouetteLerp", Type::Range, {}},
           {"_SilhouetteColor", Type::Color, {0, 0, 0, 1}}},
          3000, ShaderBlend::Alpha));
  // Glow: the replacement shader draws tagged objects in their "_GlowColor"; the blur's pass 0
  // runs along x and pass 1 along y, "_BlurSize" apart; the composite adds the blurred glow
  // outside the sharp one, from the global textures "_GlowPrePassTex" and "_GlowBlurredTex".
  add(Def("Hidden/GlowReplace", {mainTex, {"_GlowColor", Type::Color, {}}}, 3000,
          ShaderBlend::Alpha));
  add(Def("Hidden/Blur", {mainTex, {"_BlurSize", Type::Vector, {}}}, 3000, ShaderBlend::Opaque));
  add(Def("Hidden/GlowComposite", {}, 3000, ShaderBlend::Additive));
  return m;
}

// Every access after construction must hold the mutex. Tags and programs have maps of their own,
// in which the built-ins have no entry, so Find gives those shaders empty ones. ids and names are
// inverses of each other and only ever grow, which keeps an id valid for the rest of the run.
struct Registry {
  std::mutex mutex;
  std::map<std::string, ShaderDefinition, std::less<>> definitions = BuiltIns();
  std::map<std::string, ShaderTags, std::less<>> tags;
  std::map<std::string, std::string, std::less<>> programs;
  std::unordered_map<std::string, int> ids;
  // The blank first entry takes index 0, so real ids start at 1 and 0 never names a property.
  std::vector<std::string> names{""};  // index = id
};

// A function-local static is built on first use, under the language's own locking, so this also
// works when called from another static's initializer.
Registry& Known() {
  static Registry registry;
  return registry;
}

}  // namespace

// Must not run while the registry mutex is held: PropertyToID locks it for each property, and
// std::mutex cannot be locked twice by one thread.
Shader::Shader(ShaderDefinition definition, bool supported, ShaderTags tags, std::string program)
    : definition_(std::move(definition)),
      tags_(std::move(tags)),
      program_(std::move(program)),
      supported_(supported) {
  // Reads the member, since the parameter has been moved from by now.
  SetName(definition_.name);
  propertyIds_.reserve(definition_.properties.size());
  // propertyIds_ runs parallel to definition_.properties; FindPropertyIndex(int) relies on both
  // using the same index.
  for (const ShaderProperty& p : definition_.properties)
    propertyIds_.push_back(PropertyToID(p.name));
}

Ref<Shader> Shader::Find(std::string_view name) {
  detail::RenderWorld& world = detail::RenderWorld::Current();
  // An entry whose reference tests as empty counts as missing, and the shader is built anew.
  if (auto it = world.shaders.find(name); it != world.shaders.end() && it->second)
    return it->second;
  std::optional<ShaderDefinition> definition;
  ShaderTags tags;
  std::string program;
  {
    // The entry is copied out and the lock released at the end of this block, because creating the
    // asset below runs the constructor, which takes the same mutex.
    Registry& known = Known();
    std::lock_guard lock(known.mutex);
    if (auto it = known.definitions.find(name); it != known.definitions.end())
      definition = it->second;
    if (auto it = known.tags.find(name); it != known.tags.end()) tags = it->second;
    if (auto it = known.programs.find(name); it != known.programs.end()) program = it->second;
  }
  Ref<Shader> shader;
  if (definition) {
    shader = Object::CreateAsset<Shader>(std::move(*definition), true, std::move(tags),
                                         std::move(program));
  } else {
    Debug::LogWarning("Shader '" + std::string(name) + "' is not known; using the error shader.");
    ShaderDefinition standIn{std::string(name), {}, 2000, ShaderBlend::Opaque};
    shader = Object::CreateAsset<Shader>(std::move(standIn), false);
  }
  world.shaders.insert_or_assign(std::string(name), shader);
  return shader;
}

// All checks come before the lock and the first write, so a rejected definition leaves the
// registry as it was.
void Shader::Define(ShaderDefinition definition, ShaderTags tags, std::string program) {
  if (definition.name.empty())
    throw Base::ArgumentException("A shader needs a name.", "definition");
  for (std::size_t i = 0; i < definition.properties.size(); ++i) {
    const std::string& p = definition.properties[i].name;
    if (p.empty())
      throw Base::ArgumentException("Shader '" + definition.name + "' has a nameless property.",
                                    "definition");
    // Comparing with earlier properties only is enough to test each pair once: for A, B, A the
    // third entry meets the first and throws.
    for (std::size_t j = 0; j < i; ++j)
      if (definition.properties[j].name == p)
        throw Base::ArgumentException(
            "Shader '" + definition.name + "' lists the property '" + p + "' twice.", "definition");
  }
  Registry& known = Known();
  std::lock_guard lock(known.mutex);
  // Written even when empty, so that redefining a shader without tags or a program drops the old
  // ones.
  known.tags.insert_or_assign(definition.name, std::move(tags));
  known.programs.insert_or_assign(definition.name, std::move(program));
  // The key gets its own copy of the name, as the definition that holds it is moved in the same
  // call.
  std::string name = definition.name;
  known.definitions.insert_or_assign(std::move(name), std::move(definition));
}

void Shader::SetGlobalTexture(int nameId, Ref<Texture> texture) {
  detail::RenderWorld& world = detail::RenderWorld::Current();
  // Setting a null texture removes the entry, so the map holds no empty references from here.
  if (texture) {
    world.globalTextures.insert_or_assign(nameId, std::move(texture));
  } else {
    world.globalTextures.erase(nameId);
  }
}

Ref<Texture> Shader::GetGlobalTexture(int nameId) {
  const detail::RenderWorld* world = detail::RenderWorld::Existing();
  if (world == nullptr) return {};
  const auto found = world->globalTextures.find(nameId);
  return found == world->globalTextures.end() ? Ref<Texture>{} : found->second;
}

// A missing tag and a tag with an empty value look the same to the caller. Do not keep the view
// longer than the shader.
std::string_view Shader::GetTag(std::string_view name) const {
  for (const auto& [tag, value] : tags_)
    if (tag == name) return value;
  return {};
}

// Ids follow the order in which names are first asked for, so they can differ between runs; store
// the name, not the id. With only the blank entry present, "_MainTex" gets 1, the next new name
// gets 2, and asking for "_MainTex" again returns 1.
int Shader::PropertyToID(std::string_view name) {
  Registry& known = Known();
  std::lock_guard lock(known.mutex);
  auto [it, inserted] = known.ids.try_emplace(std::string(name), 0);
  if (inserted) {
    // The size before the append is the index the name is about to take.
    it->second = static_cast<int>(known.names.size());
    known.names.emplace_back(name);
  }
  return it->second;
}

std::string Shader::IDToPropertyName(int id) {
  Registry& known = Known();
  std::lock_guard lock(known.mutex);
  if (id <= 0 || id >= static_cast<int>(known.names.size())) return "";
  // Returned by value: a reference into names could dangle once another thread's PropertyToID
  // makes the vector grow.
  return known.names[static_cast<std::size_t>(id)];
}

const ShaderProperty& Shader::GetProperty(int index) const {
  // The sign is tested before the cast, which would turn -1 into a huge index.
  if (index < 0 || index >= GetPropertyCount())
    throw Base::IndexOutOfRangeException("Shader property index out of range.");
  return definition_.properties[static_cast<std::size_t>(index)];
}

int Shader::FindPropertyIndex(std::string_view name) const {
  for (std::size_t i = 0; i < definition_.properties.size(); ++i)
    if (definition_.properties[i].name == name) return static_cast<int>(i);
  return -1;
}

// Compares integers without touching the registry or its lock, so it suits repeated lookups better
// than going by name.
int Shader::FindPropertyIndex(int nameId) const {
  for (std::size_t i = 0; i < propertyIds_.size(); ++i)
    if (propertyIds_[i] == nameId) return static_cast<int>(i);
  return -1;
}

}  // namespace Platform

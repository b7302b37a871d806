/*
 * Describes the render module to the rest of the engine: which asset files load as materials,
 * shaders and meshes, which sprite renderer values animation may drive, and which types and fields
 * reflection knows. RegisterRenderTypes is the entry point; it calls the helpers, then fills the
 * registry. The loaders run later, when an asset of their extension is read: each turns bytes into
 * JSON and JSON into one object, and reports malformed JSON with the asset's location in front.
 * Field entries pair a reflected name with a member pointer, so the two can differ.
 */
#include "platform/render/RenderTypes.h"

#include <string_view>

#include "base/Json.h"
#include "base/reflection/Builder.h"
#include "platform/animation/AnimationBindings.h"
#include "platform/assets/AssetLoaders.h"
#include "platform/assets/DocumentLoader.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/Texture.h"
#include "platform/engine/ExecutionOrder.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/render/BezierCurve.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraFollow2D.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/ParticleSystemRenderer.h"
#include "platform/render/PathComponent.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Shader.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/SortingGroup.h"
#include "platform/render/SpriteMask.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TrailRenderer.h"

namespace Platform {

namespace {

// Registers the loader for .mat files. Parsing happens inside the try so that syntax errors gain
// the location; building the material happens outside it, and Material::FromJson is handed the
// location itself.
void RegisterMaterialLoader() {
  AssetLoaders::Register(".mat", Base::Reflection::TypeOf<Material>(), [](const AssetSource& s) {
    // A view over the source's own bytes, without a copy, so it is valid only as long as they are.
    // The length is passed because the bytes need not end in a zero.
    const std::string_view text(reinterpret_cast<const char*>(s.bytes.data()), s.bytes.size());
    nlohmann::json document;
    try {
      document = Base::Json::Parse(text);
    } catch (const Base::FormatException& e) {
      // The parser sees only text and cannot say which asset it came from, so the error is thrown
      // again with the location in front.
      throw Base::FormatException(s.location + ": " + e.Message());
    }
    // A material's textures are named as a document's fields name assets.
    const auto textures = [&s](const nlohmann::json& reference, const std::string& where) {
      // The expected type is the base class Texture, so a reference may name an asset of a class
      // derived from it. The lambda captures s by reference and must therefore not be kept after
      // this load returns.
      return DocumentLoader::LoadAssetReference(reference, Base::Reflection::TypeOf<Texture>(),
                                                s.location, where)
          .As<Texture>();
    };
    // A loader returns a list of objects; a .mat file yields exactly one.
    return std::vector<Ref<Object>>{Material::FromJson(document, s.name, s.location, textures)};
  });
}

// A shader asset names a known shader: {"shader": "Sprites/Masked"}. The bundle gets its own copy
// of the definition (its name included, which the backends draw by), so that unloading the bundle
// leaves the engine's shader alone.
void RegisterShaderLoader() {
  // Registers the loader for .shader files. The file holds only a name: the definition, tags and
  // program all come from the shader that Shader::Find returns for it.
  AssetLoaders::Register(".shader", Base::Reflection::TypeOf<Shader>(), [](const AssetSource& s) {
    const std::string_view text(reinterpret_cast<const char*>(s.bytes.data()), s.bytes.size());
    nlohmann::json document;
    try {
      document = Base::Json::Parse(text);
    } catch (const Base::FormatException& e) {
      throw Base::FormatException(s.location + ": " + e.Message());
    }
    const auto name = document.find("shader");
    // find gives end() on a JSON value that is not an object, so a file holding just a list or a
    // number reaches this test without trouble. The string test must stay last, because it
    // dereferences the iterator that the test before it has checked.
    if (!document.is_object() || name == document.end() || !name->is_string())
      throw Base::FormatException(s.location + ": a shader asset needs {\"shader\": name}");
    const Ref<Shader> known = Shader::Find(name->get<std::string>());
    // The name is taken from the shader found, not from the file's text, so the copy carries the
    // name the engine's shader reports.
    ShaderDefinition definition{known->Name(), known->Properties(), known->RenderQueue(),
                                known->Blend()};
    // Support, tags and program are not part of the definition and are passed beside it. Leaving
    // one out would give a copy that differs from the engine's shader, for example one that a
    // camera's replacement tag no longer matches.
    return std::vector<Ref<Object>>{Object::CreateAsset<Shader>(
        std::move(definition), known->IsSupported(), known->Tags(), known->Program())};
  });
}

// A mesh asset: {"vertices": [[x, y, z], ...], "triangles": [a, b, c, ...]} with optional "uv"
// ([[u, v], ...]), "colors" ([[r, g, b, a], ...], tinting the vertices) and "normals"
// (recalculated when absent), each as long as the vertices; "submeshes" ([[a, b, c, ...], ...],
// one triangle list per sub-mesh) in place of "triangles".
std::vector<float> Numbers(const nlohmann::json& value, std::size_t count,
                           const std::string& what) {
  // The count must match exactly; nothing is padded or cut. With a count of 3, [1, 2] is refused,
  // and so is [1, 2, 3, 4].
  if (!value.is_array() || value.size() != count)
    throw Base::FormatException(what + " needs " + std::to_string(count) + " numbers");
  std::vector<float> numbers;
  for (const auto& number : value) {
    // is_number accepts whole numbers as well as fractions, so 1 and 1.0 both read as 1.0f. A
    // string or null inside the list is refused here.
    if (!number.is_number()) throw Base::FormatException(what + " needs numbers");
    numbers.push_back(number.get<float>());
  }
  return numbers;
}

// Reads a list of N-number entries into vectors of type T. An absent optional list comes back
// empty, which MeshFromJson takes to mean not given. The required flag also marks the list that
// sets the vertex count, so its own length is not compared with anything.
template <class T, std::size_t N>
std::vector<T> VectorList(const nlohmann::json& document, const char* key, std::size_t vertices,
                          bool required) {
  std::vector<T> list;
  const auto found = document.find(key);
  if (found == document.end()) {
    if (required) throw Base::FormatException(std::string("a mesh needs \"") + key + "\"");
    return list;
  }
  // For an optional list the length must equal the vertex count: with 4 vertices, a "uv" of 3
  // entries throws. For the required list the vertices argument is not used and any length passes,
  // an empty one included.
  if (!found->is_array() || (!required && found->size() != vertices))
    throw Base::FormatException(std::string("\"") + key + "\" needs one entry per vertex");
  for (const auto& entry : *found) {
    const std::vector<float> n = Numbers(entry, N, std::string("an entry of \"") + key + "\"");
    // The choice is made at compile time because a branch that does not fit T must not be
    // compiled: a two-number vector cannot be built from four arguments. Numbers has already made
    // sure that n holds N values, so the indexing stays in range.
    if constexpr (N == 4)
      list.emplace_back(n[0], n[1], n[2], n[3]);
    else if constexpr (N == 3)
      list.emplace_back(n[0], n[1], n[2]);
    else
      list.emplace_back(n[0], n[1]);
  }
  return list;
}

// Builds a mesh in two phases: first the whole document is read and checked, then the mesh is
// created and filled. Bad input therefore throws before a Mesh object exists. The messages carry
// no location; the loader that calls this adds it.
Ref<Mesh> MeshFromJson(const nlohmann::json& document, const std::string& name) {
  if (!document.is_object()) throw Base::FormatException("a mesh is an object");
  // Read first, because the optional lists are measured against its length and the triangle
  // indices are checked against it.
  const auto vertices = VectorList<Vector3, 3>(document, "vertices", 0, true);
  const auto uv = VectorList<Vector2, 2>(document, "uv", vertices.size(), false);
  const auto normals = VectorList<Vector3, 3>(document, "normals", vertices.size(), false);
  const auto colors = VectorList<Color, 4>(document, "colors", vertices.size(), false);
  // Turns one JSON list into triangle indices. Besides the type, it checks that the length is a
  // multiple of three and that each index names a vertex. An empty list passes, since 0 % 3 is 0,
  // and gives a sub-mesh without triangles.
  auto indices = [&vertices](const nlohmann::json& list) {
    if (!list.is_array() || list.size() % 3 != 0)
      throw Base::FormatException("a mesh needs \"triangles\", three indices each");
    std::vector<int> triangles;
    for (const auto& index : list) {
      // Compared as long long, before the value is narrowed to int: 4294967296 is refused as too
      // large, where an int could have wrapped to 0 and passed. With 4 vertices the valid indices
      // are 0 to 3. A fraction, even 1.0, is not an integer to the JSON library and is refused
      // too.
      if (!index.is_number_integer() || index.get<long long>() < 0 ||
          index.get<long long>() >= static_cast<long long>(vertices.size()))
        throw Base::FormatException("a triangle index is not one of the vertices");
      triangles.push_back(index.get<int>());
    }
    return triangles;
  };
  // "submeshes" (one triangle list per sub-mesh) stands in place of "triangles".
  std::vector<std::vector<int>> submeshes;
  // "submeshes" wins when both keys are there; "triangles" is then not even looked at, so errors
  // in it go unreported.
  if (const auto found = document.find("submeshes"); found != document.end()) {
    // The outer list needs at least one entry, so the mesh built below has one sub-mesh or more.
    if (!found->is_array() || found->empty())
      throw Base::FormatException("\"submeshes\" needs one triangle list per sub-mesh");
    for (const auto& list : *found) submeshes.push_back(indices(list));
  } else {
    const auto triangles = document.find("triangles");
    if (triangles == document.end())
      throw Base::FormatException("a mesh needs \"triangles\", three indices each");
    // A plain triangle list becomes a single sub-mesh, so that the code below has one path for
    // both forms.
    submeshes.push_back(indices(*triangles));
  }
  Ref<Mesh> mesh = Mesh::Create();
  mesh->SetName(name);
  mesh->SetVertices(vertices);
  // Empty means that the key was absent, or that the mesh has no vertices; in both cases there is
  // nothing to set.
  if (!uv.empty()) mesh->SetUv(uv);
  if (!colors.empty()) mesh->SetColors(colors);
  // The count is set before the loop, so that each index i the loop passes to SetTriangles names a
  // sub-mesh that exists. Two lists give a count of 2 and the indices 0 and 1.
  mesh->SetSubMeshCount(static_cast<int>(submeshes.size()));
  for (std::size_t i = 0; i < submeshes.size(); ++i)
    mesh->SetTriangles(submeshes[i], static_cast<int>(i));
  // This comes after the triangles because normals are worked out from the faces: recalculating
  // earlier would find no faces to use. Normals given in the file are taken as they stand and are
  // not normalised here.
  if (normals.empty())
    mesh->RecalculateNormals();
  else
    mesh->SetNormals(normals);
  return mesh;
}

// Registers the loader for .mesh files. Unlike the other two loaders, its try covers the
// conversion as well as the parsing, so a bad index or a missing key also gets the asset's
// location in front of its message.
void RegisterMeshLoader() {
  AssetLoaders::Register(".mesh", Base::Reflection::TypeOf<Mesh>(), [](const AssetSource& s) {
    const std::string_view text(reinterpret_cast<const char*>(s.bytes.data()), s.bytes.size());
    try {
      return std::vector<Ref<Object>>{MeshFromJson(Base::Json::Parse(text), s.name)};
    } catch (const Base::FormatException& e) {
      throw Base::FormatException(s.location + ": " + e.Message());
    }
  });
}

// What animation clips may animate on the render components.
void RegisterRenderAnimationBindings() {
  // Binds the sprite tint as four floats. The order of the suffixes is the order of v in both
  // functions: v[0] is r and v[3] is a. Adding or moving a suffix means changing the getter and
  // the setter with it.
  AnimationBindings::RegisterComponent<SpriteRenderer>(
      "SpriteRenderer", "m_Color", {"r", "g", "b", "a"}, false,
      [](const SpriteRenderer& r, float* v) {
        const Color c = r.Color();
        v[0] = c.r;
        v[1] = c.g;
        v[2] = c.b;
        v[3] = c.a;
      },
      [](SpriteRenderer& r, const float* v) { r.SetColor(Color(v[0], v[1], v[2], v[3])); });
  // Enabled has no suffixes and uses v[0] alone. The getter gives exactly 1 or 0; the setter
  // switches at one half, so an in-between value still has a clear meaning: 0.49 disables the
  // renderer and 0.5 enables it.
  AnimationBindings::RegisterComponent<SpriteRenderer>(
      "SpriteRenderer", "m_Enabled", {}, true,
      [](const SpriteRenderer& r, float* v) { v[0] = r.Enabled() ? 1.0f : 0.0f; },
      [](SpriteRenderer& r, const float* v) { r.SetEnabled(v[0] >= 0.5f); });
}

}  // namespace

// Registers everything at once. It is a friend of classes such as RenderTexture, which is what
// lets it take pointers to their private members; the helpers above have no such access from this
// friendship and go through public functions.
void RegisterRenderTypes(Base::Reflection::Registry& registry) {
  using namespace Base::Reflection;
  // Platform.Camera stands for the whole set: when the registry already has it, a repeated call
  // returns before the loaders, the bindings or the module are registered again.
  if (registry.FindType("Platform.Camera") != nullptr) return;
  RegisterRenderAnimationBindings();
  RegisterMaterialLoader();
  RegisterShaderLoader();
  RegisterMeshLoader();
  // Every enumeration, struct and class below goes into this one module. It names Base as a
  // reference.
  ModuleBuilder m = registry.AddModule({.fullName = "Platform", .references = {"Base"}});

  // ---- enumerations ----
  m.Enum<CameraClearFlags>("Platform.CameraClearFlags")
      .Value(CameraClearFlags::Skybox, "Skybox")
      .Value(CameraClearFlags::SolidColor, "SolidColor")
      .Value(CameraClearFlags::Depth, "Depth")
      .Value(CameraClearFlags::Nothing, "Nothing");
  m.Enum<SpriteDrawMode>("Platform.SpriteDrawMode")
      .Value(SpriteDrawMode::Simple, "Simple")
      .Value(SpriteDrawMode::Sliced, "Sliced")
      .Value(SpriteDrawMode::Tiled, "Tiled");
  m.Enum<SpriteMaskInteraction>("Platform.SpriteMaskInteraction")
      .Value(SpriteMaskInteraction::None, "None")
      .Value(SpriteMaskInteraction::VisibleInsideMask, "VisibleInsideMask")
      .Value(SpriteMaskInteraction::VisibleOutsideMask, "VisibleOutsideMask");
  m.Enum<ShaderPropertyType>("Platform.ShaderPropertyType")
      .Value(ShaderPropertyType::Color, "Color")
      .Value(ShaderPropertyType::Vector, "Vector")
      .Value(ShaderPropertyType::Float, "Float")
      .Value(ShaderPropertyType::Range, "Range")
      .Value(ShaderPropertyType::Texture, "Texture")
      .Value(ShaderPropertyType::Int, "Int");
  m.Enum<IndexFormat>("Platform.IndexFormat")
      .Value(IndexFormat::UInt16, "UInt16")
      .Value(IndexFormat::UInt32, "UInt32");
  m.Enum<LineAlignment>("Platform.LineAlignment")
      .Value(LineAlignment::View, "View")
      .Value(LineAlignment::TransformZ, "TransformZ");
  m.Enum<LineTextureMode>("Platform.LineTextureMode")
      .Value(LineTextureMode::Stretch, "Stretch")
      .Value(LineTextureMode::Tile, "Tile");
  m.Enum<GradientMode>("Platform.GradientMode")
      .Value(GradientMode::Blend, "Blend")
      .Value(GradientMode::Fixed, "Fixed");
  // The constants are not consecutive (0, 1, 2, 7 and 11), so each name is tied to its constant
  // and not to its place in this list.
  m.Enum<RenderTextureFormat>("Platform.RenderTextureFormat")
      .Value(RenderTextureFormat::ARGB32, "ARGB32")
      .Value(RenderTextureFormat::Depth, "Depth")
      .Value(RenderTextureFormat::ARGBHalf, "ARGBHalf")
      .Value(RenderTextureFormat::Default, "Default")
      .Value(RenderTextureFormat::ARGBFloat, "ARGBFloat");
  m.Enum<ParticleSystemCurveMode>("Platform.ParticleSystemCurveMode")
      .Value(ParticleSystemCurveMode::Constant, "Constant")
      .Value(ParticleSystemCurveMode::Curve, "Curve")
      .Value(ParticleSystemCurveMode::TwoCurves, "TwoCurves")
      .Value(ParticleSystemCurveMode::TwoConstants, "TwoConstants");
  m.Enum<ParticleSystemGradientMode>("Platform.ParticleSystemGradientMode")
      .Value(ParticleSystemGradientMode::Color, "Color")
      .Value(ParticleSystemGradientMode::Gradient, "Gradient")
      .Value(ParticleSystemGradientMode::TwoColors, "TwoColors")
      .Value(ParticleSystemGradientMode::TwoGradients, "TwoGradients")
      .Value(ParticleSystemGradientMode::RandomColor, "RandomColor");
  m.Enum<ParticleSystemSimulationSpace>("Platform.ParticleSystemSimulationSpace")
      .Value(ParticleSystemSimulationSpace::Local, "Local")
      .Value(ParticleSystemSimulationSpace::World, "World");
  m.Enum<ParticleSystemStopBehavior>("Platform.ParticleSystemStopBehavior")
      .Value(ParticleSystemStopBehavior::StopEmittingAndClear, "StopEmittingAndClear")
      .Value(ParticleSystemStopBehavior::StopEmitting, "StopEmitting");
  m.Enum<ParticleSystemStopAction>("Platform.ParticleSystemStopAction")
      .Value(ParticleSystemStopAction::None, "None")
      .Value(ParticleSystemStopAction::Disable, "Disable")
      .Value(ParticleSystemStopAction::Destroy, "Destroy")
      .Value(ParticleSystemStopAction::Callback, "Callback");
  m.Enum<ParticleSystemShapeType>("Platform.ParticleSystemShapeType")
      .Value(ParticleSystemShapeType::Sphere, "Sphere")
      .Value(ParticleSystemShapeType::Hemisphere, "Hemisphere")
      .Value(ParticleSystemShapeType::Cone, "Cone")
      .Value(ParticleSystemShapeType::Box, "Box")
      .Value(ParticleSystemShapeType::Circle, "Circle")
      .Value(ParticleSystemShapeType::SingleSidedEdge, "SingleSidedEdge")
      .Value(ParticleSystemShapeType::Rectangle, "Rectangle")
      .Value(ParticleSystemShapeType::Sprite, "Sprite")
      .Value(ParticleSystemShapeType::SpriteRenderer, "SpriteRenderer");
  m.Enum<ParticleSystemAnimationMode>("Platform.ParticleSystemAnimationMode")
      .Value(ParticleSystemAnimationMode::Grid, "Grid")
      .Value(ParticleSystemAnimationMode::Sprites, "Sprites");
  m.Enum<ParticleSystemRenderMode>("Platform.ParticleSystemRenderMode")
      .Value(ParticleSystemRenderMode::Billboard, "Billboard")
      .Value(ParticleSystemRenderMode::Stretch, "Stretch")
      .Value(ParticleSystemRenderMode::HorizontalBillboard, "HorizontalBillboard")
      .Value(ParticleSystemRenderMode::VerticalBillboard, "VerticalBillboard")
      .Value(ParticleSystemRenderMode::Mesh, "Mesh")
      .Value(ParticleSystemRenderMode::None, "None");

  // ---- value records ----
  m.Struct<GradientColorKey>("Platform.GradientColorKey")
      .Field("color", &GradientColorKey::color)
      .Field("time", &GradientColorKey::time);
  m.Struct<GradientAlphaKey>("Platform.GradientAlphaKey")
      .Field("alpha", &GradientAlphaKey::alpha)
      .Field("time", &GradientAlphaKey::time);
  // Colour and alpha have separate key lists, each key with its own time, so the two lists may
  // differ in length and in the times they use.
  m.Struct<Gradient>("Platform.Gradient")
      .Field("colorKeys", &Gradient::colorKeys)
      .Field("alphaKeys", &Gradient::alphaKeys)
      .Field("mode", &Gradient::mode);
  m.Struct<CurveKey>("Platform.CurveKey")
      .Field("time", &CurveKey::time)
      .Field("value", &CurveKey::value);
  m.Struct<MinMaxCurve>("Platform.MinMaxCurve")
      .Field("mode", &MinMaxCurve::mode)
      .Field("constantMin", &MinMaxCurve::constantMin)
      .Field("constantMax", &MinMaxCurve::constantMax)
      .Field("curveMin", &MinMaxCurve::curveMin)
      .Field("curveMax", &MinMaxCurve::curveMax)
      .Field("curveMultiplier", &MinMaxCurve::curveMultiplier);
  m.Struct<MinMaxGradient>("Platform.MinMaxGradient")
      .Field("mode", &MinMaxGradient::mode)
      .Field("colorMin", &MinMaxGradient::colorMin)
      .Field("colorMax", &MinMaxGradient::colorMax)
      .Field("gradientMin", &MinMaxGradient::gradientMin)
      .Field("gradientMax", &MinMaxGradient::gradientMax);
  // A sub-mesh is described as a run of indices: a start of 6 and a count of 3 cover the indices
  // at 6, 7 and 8, which is one triangle.
  m.Struct<SubMeshDescriptor>("Platform.SubMeshDescriptor")
      .Field("indexStart", &SubMeshDescriptor::indexStart)
      .Field("indexCount", &SubMeshDescriptor::indexCount);
  // One record serves every kind of property: the type stands beside both a value and a texture
  // with its offset and scale, so a reader must look at the type first.
  m.Struct<MaterialProperty>("Platform.MaterialProperty")
      .Field("name", &MaterialProperty::name)
      .Field("type", &MaterialProperty::type)
      .Field("value", &MaterialProperty::value)
      .Field("texture", &MaterialProperty::texture)
      .Field("textureOffset", &MaterialProperty::textureOffset)
      .Field("textureScale", &MaterialProperty::textureScale);
  m.Struct<ParticleSystemBurst>("Platform.ParticleSystemBurst")
      .Field("time", &ParticleSystemBurst::time)
      .Field("count", &ParticleSystemBurst::count)
      .Field("cycleCount", &ParticleSystemBurst::cycleCount)
      .Field("repeatInterval", &ParticleSystemBurst::repeatInterval)
      .Field("probability", &ParticleSystemBurst::probability);
  using Main = ParticleSystemMainModule;
  // The module structs have public members, so their fields are registered without the Private
  // mark that follows most of the class fields further down. The alias only shortens the member
  // pointers.
  m.Struct<Main>("Platform.ParticleSystemMainModule")
      .Field("duration", &Main::duration)
      .Field("loop", &Main::loop)
      .Field("startDelay", &Main::startDelay)
      .Field("startLifetime", &Main::startLifetime)
      .Field("startSpeed", &Main::startSpeed)
      .Field("startSize", &Main::startSize)
      .Field("startRotation", &Main::startRotation)
      .Field("startColor", &Main::startColor)
      .Field("gravityModifier", &Main::gravityModifier)
      .Field("simulationSpace", &Main::simulationSpace)
      .Field("simulationSpeed", &Main::simulationSpeed)
      .Field("useUnscaledTime", &Main::useUnscaledTime)
      .Field("playOnAwake", &Main::playOnAwake)
      .Field("maxParticles", &Main::maxParticles)
      .Field("stopAction", &Main::stopAction);
  using Emission = ParticleSystemEmissionModule;
  m.Struct<Emission>("Platform.ParticleSystemEmissionModule")
      .Field("enabled", &Emission::enabled)
      .Field("rateOverTime", &Emission::rateOverTime)
      .Field("bursts", &Emission::bursts);
  using Shape = ParticleSystemShapeModule;
  m.Struct<Shape>("Platform.ParticleSystemShapeModule")
      .Field("enabled", &Shape::enabled)
      .Field("shapeType", &Shape::shapeType)
      .Field("radius", &Shape::radius)
      .Field("angle", &Shape::angle)
      .Field("arc", &Shape::arc)
      .Field("position", &Shape::position)
      .Field("rotation", &Shape::rotation)
      .Field("scale", &Shape::scale)
      .Field("sprite", &Shape::sprite)
      .Field("spriteRenderer", &Shape::spriteRenderer);
  using ColorOverLifetime = ParticleSystemColorOverLifetimeModule;
  m.Struct<ColorOverLifetime>("Platform.ParticleSystemColorOverLifetimeModule")
      .Field("enabled", &ColorOverLifetime::enabled)
      .Field("color", &ColorOverLifetime::color);
  using SizeOverLifetime = ParticleSystemSizeOverLifetimeModule;
  m.Struct<SizeOverLifetime>("Platform.ParticleSystemSizeOverLifetimeModule")
      .Field("enabled", &SizeOverLifetime::enabled)
      .Field("size", &SizeOverLifetime::size);
  using Trails = ParticleSystemTrailModule;
  m.Struct<Trails>("Platform.ParticleSystemTrailModule")
      .Field("enabled", &Trails::enabled)
      .Field("ratio", &Trails::ratio)
      .Field("lifetime", &Trails::lifetime)
      .Field("colorOverLifetime", &Trails::colorOverLifetime)
      .Field("colorOverTrail", &Trails::colorOverTrail)
      .Field("widthOverTrail", &Trails::widthOverTrail);
  using Sheet = ParticleSystemTextureSheetAnimationModule;
  m.Struct<Sheet>("Platform.ParticleSystemTextureSheetAnimationModule")
      .Field("enabled", &Sheet::enabled)
      .Field("mode", &Sheet::mode)
      .Field("numTilesX", &Sheet::numTilesX)
      .Field("numTilesY", &Sheet::numTilesY)
      .Field("frameOverTime", &Sheet::frameOverTime)
      .Field("startFrame", &Sheet::startFrame)
      .Field("cycleCount", &Sheet::cycleCount)
      .Field("sprites", &Sheet::sprites);
  // A particle is registered as a record of its own, but ParticleSystem below lists only its
  // modules as fields. Live particles are therefore not part of what reflection sees of a system.
  m.Struct<Particle>("Platform.Particle")
      .Field("position", &Particle::position)
      .Field("velocity", &Particle::velocity)
      .Field("startLifetime", &Particle::startLifetime)
      .Field("remainingLifetime", &Particle::remainingLifetime)
      .Field("startSize", &Particle::startSize)
      .Field("rotation", &Particle::rotation)
      .Field("angularVelocity", &Particle::angularVelocity)
      .Field("startColor", &Particle::startColor)
      .Field("randomSeed", &Particle::randomSeed);

  // ---- assets ----
  m.Class<Shader>("Platform.Shader").Base<Object>();
  // Private applies to the field named just before it, so the two calls must stay together when
  // fields are added or moved. Shader, above, has neither fields nor a default constructor here,
  // while a material can be made empty and then filled field by field.
  m.Class<Material>("Platform.Material")
      .Base<Object>()
      .DefaultConstructor()
      .Field("shader", &Material::shader_)
      .Private()
      .Field("properties", &Material::properties_)
      .Private()
      .Field("shaderKeywords", &Material::keywords_)
      .Private()
      .Field("renderQueue", &Material::renderQueue_)
      .Private();
  // The index list is one field and the sub-meshes another, so the two must be copied together: a
  // descriptor means nothing without the indices it points into.
  m.Class<Mesh>("Platform.Mesh")
      .Base<Object>()
      .DefaultConstructor()
      .Field("vertices", &Mesh::vertices_)
      .Private()
      .Field("normals", &Mesh::normals_)
      .Private()
      .Field("uv", &Mesh::uv_)
      .Private()
      .Field("uv2", &Mesh::uv2_)
      .Private()
      .Field("colors", &Mesh::colors_)
      .Private()
      .Field("indices", &Mesh::indices_)
      .Private()
      .Field("subMeshes", &Mesh::subMeshes_)
      .Private()
      .Field("bounds", &Mesh::bounds_)
      .Private()
      .Field("indexFormat", &Mesh::indexFormat_)
      .Private();
  // Only the description is registered. The created flag, the pixels and the version are left out,
  // so an object filled from these fields has a size but no pixels until Create or a first use
  // allocates them.
  m.Class<RenderTexture>("Platform.RenderTexture")
      .Base<Texture>()
      .DefaultConstructor()
      .Field("width", &RenderTexture::width_)
      .Private()
      .Field("height", &RenderTexture::height_)
      .Private()
      .Field("depth", &RenderTexture::depth_)
      .Private()
      .Field("format", &RenderTexture::format_)
      .Private();

  // ---- components ----
  m.Class<Camera>("Platform.Camera")
      .Base<Behaviour>()
      .DefaultConstructor()
      .Field("orthographic", &Camera::orthographic_)
      .Private()
      .Field("orthographicSize", &Camera::orthographicSize_)
      .Private()
      .Field("fieldOfView", &Camera::fieldOfView_)
      .Private()
      .Field("nearClipPlane", &Camera::nearClipPlane_)
      .Private()
      .Field("farClipPlane", &Camera::farClipPlane_)
      .Private()
      .Field("rect", &Camera::rect_)
      .Private()
      .Field("depth", &Camera::depth_)
      .Private()
      .Field("cullingMask", &Camera::cullingMask_)
      .Private()
      .Field("eventMask", &Camera::eventMask_)
      .Private()
      .Field("clearFlags", &Camera::clearFlags_)
      .Private()
      .Field("backgroundColor", &Camera::backgroundColor_)
      .Private()
      .Field("targetTexture", &Camera::targetTexture_)
      .Private();
  // Abstract, so it has no default constructor here. Its materials, sorting layer and order are
  // registered once and reach the renderer classes below through Base. The layer is registered by
  // name, not by its place in the sorting order.
  m.Class<Renderer>("Platform.Renderer")
      .Base<Behaviour>()
      .Abstract()
      .Field("materials", &Renderer::materials_)
      .Private()
      .Field("sortingLayerName", &Renderer::sortingLayerName_)
      .Private()
      .Field("sortingOrder", &Renderer::sortingOrder_)
      .Private();
  // Derives from Behaviour and not from Renderer, so it has to list its own sorting layer and
  // order under the same reflected names.
  m.Class<SortingGroup>("Platform.SortingGroup")
      .Base<Behaviour>()
      .DefaultConstructor()
      .Field("sortingLayerName", &SortingGroup::sortingLayerName_)
      .Private()
      .Field("sortingOrder", &SortingGroup::sortingOrder_)
      .Private();
  m.Class<CameraFollow2D>("Platform.CameraFollow2D")
      .Base<MonoBehaviour>()
      .DefaultConstructor()
      .Field("target", &CameraFollow2D::target_)
      .Private()
      .Field("smoothTime", &CameraFollow2D::smoothTime_)
      .Private()
      .Field("offset", &CameraFollow2D::offset_)
      .Private();
  // Sets the order for the type as a whole, not for one instance. The number lives in the class,
  // so change it there.
  ExecutionOrder::Set<CameraFollow2D>(CameraFollow2D::kExecutionOrder);
  // The reflected names are separate from those used by animation: the tint is "color" here and
  // "m_Color" in the bindings above, so renaming one leaves the other as it is.
  m.Class<SpriteRenderer>("Platform.SpriteRenderer")
      .Base<Renderer>()
      .DefaultConstructor()
      .Field("sprite", &SpriteRenderer::sprite_)
      .Private()
      .Field("color", &SpriteRenderer::color_)
      .Private()
      .Field("flipX", &SpriteRenderer::flipX_)
      .Private()
      .Field("flipY", &SpriteRenderer::flipY_)
      .Private()
      .Field("drawMode", &SpriteRenderer::drawMode_)
      .Private()
      .Field("size", &SpriteRenderer::size_)
      .Private()
      .Field("maskInteraction", &SpriteRenderer::maskInteraction_)
      .Private();
  // Front and back are each a layer name with an order. In the draw list the back end is left out
  // and the front end is included: within one layer, back order 0 and front order 2 mask the
  // orders 1 and 2 but not 0.
  m.Class<SpriteMask>("Platform.SpriteMask")
      .Base<Renderer>()
      .DefaultConstructor()
      .Field("sprite", &SpriteMask::sprite_)
      .Private()
      .Field("alphaCutoff", &SpriteMask::alphaCutoff_)
      .Private()
      .Field("isCustomRangeActive", &SpriteMask::isCustomRangeActive_)
      .Private()
      .Field("frontSortingLayerName", &SpriteMask::frontSortingLayerName_)
      .Private()
      .Field("frontSortingOrder", &SpriteMask::frontSortingOrder_)
      .Private()
      .Field("backSortingLayerName", &SpriteMask::backSortingLayerName_)
      .Private()
      .Field("backSortingOrder", &SpriteMask::backSortingOrder_)
      .Private();
  m.Class<MeshFilter>("Platform.MeshFilter")
      .Base<Component>()
      .DefaultConstructor()
      .Field("sharedMesh", &MeshFilter::mesh_)
      .Private();
  // Adds no fields of its own. The mesh reference belongs to MeshFilter, while SkinnedMeshRenderer
  // below holds its mesh itself; both reflect it as "sharedMesh", though the member is mesh_.
  m.Class<MeshRenderer>("Platform.MeshRenderer").Base<Renderer>().DefaultConstructor();
  m.Class<SkinnedMeshRenderer>("Platform.SkinnedMeshRenderer")
      .Base<Renderer>()
      .DefaultConstructor()
      .Field("sharedMesh", &SkinnedMeshRenderer::mesh_)
      .Private();
  m.Struct<BezierControlPoint>("Platform.BezierControlPoint")
      .Field("position", &BezierControlPoint::position)
      .Field("handle1", &BezierControlPoint::handle1)
      .Field("handle2", &BezierControlPoint::handle2);
  // These fields carry no Private mark, unlike those of PathComponent below, so reflection treats
  // them as public.
  m.Class<BezierCurve>("Platform.BezierCurve")
      .Base<MonoBehaviour>()
      .DefaultConstructor()
      .Field("points", &BezierCurve::points_)
      .Field("closed", &BezierCurve::closed_)
      .Field("resolution", &BezierCurve::resolution_);
  m.Enum<EndOfPathInstruction>("Platform.EndOfPathInstruction")
      .Value(EndOfPathInstruction::Loop, "Loop")
      .Value(EndOfPathInstruction::Reverse, "Reverse")
      .Value(EndOfPathInstruction::Stop, "Stop");
  m.Class<PathComponent>("Platform.PathComponent")
      .Base<MonoBehaviour>()
      .DefaultConstructor()
      .Field("points", &PathComponent::points_)
      .Private()
      .Field("closed", &PathComponent::closed_)
      .Private();
  m.Class<LineRenderer>("Platform.LineRenderer")
      .Base<Renderer>()
      .DefaultConstructor()
      .Field("positions", &LineRenderer::positions_)
      .Private()
      .Field("loop", &LineRenderer::loop_)
      .Private()
      .Field("useWorldSpace", &LineRenderer::useWorldSpace_)
      .Private()
      .Field("widthMultiplier", &LineRenderer::widthMultiplier_)
      .Private()
      .Field("startWidth", &LineRenderer::startWidth_)
      .Private()
      .Field("endWidth", &LineRenderer::endWidth_)
      .Private()
      .Field("colorGradient", &LineRenderer::colorGradient_)
      .Private()
      .Field("numCapVertices", &LineRenderer::numCapVertices_)
      .Private()
      .Field("numCornerVertices", &LineRenderer::numCornerVertices_)
      .Private()
      .Field("alignment", &LineRenderer::alignment_)
      .Private()
      .Field("textureMode", &LineRenderer::textureMode_)
      .Private();
  // Only settings are registered. Where LineRenderer above lists its positions, a trail lists
  // none, so the points it has gathered are not among its reflected fields.
  m.Class<TrailRenderer>("Platform.TrailRenderer")
      .Base<Renderer>()
      .DefaultConstructor()
      .Field("time", &TrailRenderer::time_)
      .Private()
      .Field("minVertexDistance", &TrailRenderer::minVertexDistance_)
      .Private()
      .Field("emitting", &TrailRenderer::emitting_)
      .Private()
      .Field("widthMultiplier", &TrailRenderer::widthMultiplier_)
      .Private()
      .Field("startWidth", &TrailRenderer::startWidth_)
      .Private()
      .Field("endWidth", &TrailRenderer::endWidth_)
      .Private()
      .Field("colorGradient", &TrailRenderer::colorGradient_)
      .Private()
      .Field("numCapVertices", &TrailRenderer::numCapVertices_)
      .Private();
  // Each module is one field holding a whole struct registered above, so a new setting is added to
  // the module's struct and needs no change here. How the particles are drawn is registered apart,
  // on ParticleSystemRenderer.
  m.Class<ParticleSystem>("Platform.ParticleSystem")
      .Base<Component>()
      .DefaultConstructor()
      .Field("main", &ParticleSystem::main_)
      .Private()
      .Field("emission", &ParticleSystem::emission_)
      .Private()
      .Field("shape", &ParticleSystem::shape_)
      .Private()
      .Field("colorOverLifetime", &ParticleSystem::colorOverLifetime_)
      .Private()
      .Field("sizeOverLifetime", &ParticleSystem::sizeOverLifetime_)
      .Private()
      .Field("trails", &ParticleSystem::trails_)
      .Private()
      .Field("textureSheetAnimation", &ParticleSystem::textureSheetAnimation_)
      .Private();
  m.Class<ParticleSystemRenderer>("Platform.ParticleSystemRenderer")
      .Base<Renderer>()
      .DefaultConstructor()
      .Field("renderMode", &ParticleSystemRenderer::renderMode_)
      .Private();
}

}  // namespace Platform

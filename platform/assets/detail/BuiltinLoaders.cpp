/*
 * Turns the bytes of text, picture, template and configuration files into engine assets, with one
 * loader function per kind of result. RegisterBuiltinLoaders ties each function to a file ending
 * and the asset type it yields; a loader then gets an AssetSource and returns a list of handles.
 * Pictures have two loaders that read the same JSON sidecar: the texture loader takes the sampling
 * modes from it, and the sprite loader first asks the source for the texture and then cuts sprites
 * from it. Bad input found here leaves as a FormatException that starts with the source's
 * location.
 */
#include "platform/assets/detail/BuiltinLoaders.h"

#include <string>

#include <nlohmann/json.hpp>

#include "base/Errors.h"
#include "base/Json.h"
#include "base/Reflection.h"
#include "platform/assets/AssetLoaders.h"
#include "platform/assets/DocumentLoader.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/TextAsset.h"
#include "platform/engine/AssetHost.h"
#include "platform/engine/GameObject.h"

namespace Platform::detail {

namespace {

using Base::FormatException;
using Base::Reflection::TypeOf;
using nlohmann::json;

// A view into source.bytes, not a copy, so it must not outlive them. LoadText therefore builds its
// own std::string from it.
std::string_view Text(const AssetSource& source) {
  return {reinterpret_cast<const char*>(source.bytes.data()), source.bytes.size()};
}

// Hands ownership to the asset host and returns a handle. The raw pointer is taken first because
// the shared_ptr is empty after the move.
template <class T>
Ref<T> Adopt(std::shared_ptr<T> asset, const std::string& name) {
  asset->SetName(name);
  T* raw = asset.get();
  AssetHost::Adopt(std::move(asset));
  return Ref<T>(raw);
}

// The sidecar "<name>.sprite.json" beside a picture, or an empty object.
json Sidecar(const AssetSource& source) {
  // A source that cannot look up neighbours and a picture without a sidecar both give an empty
  // object, so callers can search for keys without a special case.
  if (!source.sibling) return json::object();
  auto bytes = source.sibling(source.name + ".sprite.json");
  if (!bytes) return json::object();
  const std::string location = source.location + " (" + source.name + ".sprite.json)";
  json j;
  try {
    j = Base::Json::Parse(
        std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
  } catch (const FormatException& e) {
    throw FormatException(location + ": " + e.Message());
  }
  if (!j.is_object()) throw FormatException(location + ": expected an object");
  // Unknown keys are refused so that a misspelt one does not silently fall back to a default. Both
  // picture loaders run this check on the whole set, so a new key must be added here even if only
  // one of them reads it.
  for (const auto& [key, value] : j.items()) {
    if (key != "pixelsPerUnit" && key != "pivot" && key != "border" && key != "rect" &&
        key != "sprites" && key != "filterMode" && key != "wrapMode") {
      throw FormatException(location + ": unknown key '" + key + "'");
    }
  }
  return j;
}

// Converts one sidecar value, with enums written by name, and puts the location and the key in
// front of a conversion error so that the message points to the faulty entry.
template <class T>
T Read(const json& j, const std::string& location, std::string_view key) {
  try {
    return Base::Json::FromJson<T>(j, Base::Json::Options{.enumNames = true});
  } catch (const FormatException& e) {
    throw FormatException(location + ": \"" + std::string(key) + "\": " + e.Message());
  }
}

std::vector<Ref<Object>> LoadText(const AssetSource& source) {
  return {Adopt(std::make_shared<TextAsset>(std::string(Text(source))), source.name)};
}

std::vector<Ref<Object>> LoadTexture(const AssetSource& source) {
  auto texture = std::make_shared<Texture2D>();
  texture->SetName(source.name);
  // A failed decode becomes an exception here, before the sidecar is looked at; LoadImage itself
  // only returns false.
  if (!texture->LoadImage(source.bytes)) {
    throw FormatException(source.location + ": the picture cannot be decoded");
  }
  json sidecar = Sidecar(source);
  if (auto it = sidecar.find("filterMode"); it != sidecar.end())
    texture->SetFilterMode(Read<FilterMode>(*it, source.location, "filterMode"));
  if (auto it = sidecar.find("wrapMode"); it != sidecar.end())
    texture->SetWrapMode(Read<TextureWrapMode>(*it, source.location, "wrapMode"));
  return {Adopt(std::move(texture), source.name)};
}

// Builds sprites over the picture's texture: one sprite named after the source when the sidecar
// has no "sprites" list, otherwise one per entry in list order. An empty list gives no sprites.
std::vector<Ref<Object>> LoadSprites(const AssetSource& source) {
  // The texture is requested through the source instead of being decoded here, so filterMode and
  // wrapMode stay the texture loader's concern.
  std::vector<Ref<Object>> textures = source.loadAs(TypeOf<Texture2D>());
  Ref<Texture2D> texture = textures.empty() ? nullptr : textures.front().As<Texture2D>();
  if (!texture) throw FormatException(source.location + ": the picture cannot be decoded");
  const json sidecar = Sidecar(source);
  const std::string& at = source.location;
  // These defaults are replaced by the sidecar's top-level values, which in turn serve list
  // entries that leave a value out. With a top-level pixelsPerUnit of 32, an entry without its own
  // gets 32 and an entry saying 16 gets 16; with neither, it is 100.
  float ppu = 100.0f;
  Vector2 pivot(0.5f, 0.5f);
  Vector4 border;
  if (auto it = sidecar.find("pixelsPerUnit"); it != sidecar.end())
    ppu = Read<float>(*it, at, "pixelsPerUnit");
  if (auto it = sidecar.find("pivot"); it != sidecar.end()) pivot = Read<Vector2>(*it, at, "pivot");
  if (auto it = sidecar.find("border"); it != sidecar.end())
    border = Read<Vector4>(*it, at, "border");
  // Used when no "rect" is given: a 256 x 128 picture yields the rectangle 0, 0, 256, 128.
  const Rect whole(0, 0, static_cast<float>(texture->Width()),
                   static_cast<float>(texture->Height()));

  auto make = [&](const std::string& name, const Rect& rect, const Vector2& p, const Vector4& b,
                  float unit) -> Ref<Object> {
    Ref<Sprite> sprite = Sprite::Create(texture, rect, p, unit, 0, SpriteMeshType::Tight, b);
    // An empty handle from Create stops the whole load, so one bad rectangle in a list means none
    // of its sprites are returned.
    if (!sprite) throw FormatException(at + ": sprite '" + name + "' does not fit the picture");
    sprite->SetName(name);
    return sprite;
  };

  auto list = sidecar.find("sprites");
  if (list == sidecar.end()) {
    Rect rect = whole;
    if (auto it = sidecar.find("rect"); it != sidecar.end()) rect = Read<Rect>(*it, at, "rect");
    return {make(source.name, rect, pivot, border, ppu)};
  }
  // A top-level "rect" describes the single sprite only. Beside a list it would have no effect, so
  // it is an error.
  if (sidecar.contains("rect"))
    throw FormatException(at + ": \"rect\" and \"sprites\" exclude each other");
  if (!list->is_array()) throw FormatException(at + ": \"sprites\" must be an array");
  std::vector<Ref<Object>> sprites;
  for (const json& s : *list) {
    // The order of these tests matters: s is const, and operator[] on a const json object requires
    // the key to exist, so contains must come before s["name"].
    if (!s.is_object() || !s.contains("name") || !s["name"].is_string() || !s.contains("rect")) {
      throw FormatException(at + ": each sprite needs a \"name\" and a \"rect\"");
    }
    // Entries accept fewer keys than the sidecar itself: filterMode and wrapMode belong to the
    // texture that all the sprites share.
    for (const auto& [key, value] : s.items()) {
      if (key != "name" && key != "rect" && key != "pivot" && key != "border" &&
          key != "pixelsPerUnit") {
        throw FormatException(at + ": unknown sprite key '" + key + "'");
      }
    }
    const std::string name = s["name"];
    sprites.push_back(make(
        name, Read<Rect>(s["rect"], at, "rect"),
        s.contains("pivot") ? Read<Vector2>(s["pivot"], at, "pivot") : pivot,
        s.contains("border") ? Read<Vector4>(s["border"], at, "border") : border,
        s.contains("pixelsPerUnit") ? Read<float>(s["pixelsPerUnit"], at, "pixelsPerUnit") : ppu));
  }
  return sprites;
}

std::vector<Ref<Object>> LoadTemplate(const AssetSource& source) {
  return {DocumentLoader::LoadTemplate(Text(source), source.location, source.name)};
}

std::vector<Ref<Object>> LoadConfigAsset(const AssetSource& source) {
  return {DocumentLoader::LoadConfigAsset(Text(source), source.location, source.name)};
}

}  // namespace

// The same ending may appear with several types, and the requested type then selects the loader:
// ".png" gives a Texture2D through LoadTexture or sprites through LoadSprites.
void RegisterBuiltinLoaders() {
  for (const char* kind : {".txt", ".json", ".bytes", ".csv"})
    AssetLoaders::Register(kind, TypeOf<TextAsset>(), LoadText);
  AssetLoaders::Register(".png", TypeOf<Texture2D>(), LoadTexture);
  AssetLoaders::Register(".png", TypeOf<Sprite>(), LoadSprites);
  AssetLoaders::Register(".prefab.json", TypeOf<GameObject>(), LoadTemplate);
  AssetLoaders::Register(".asset.json", TypeOf<ScriptableObject>(), LoadConfigAsset);
}

}  // namespace Platform::detail

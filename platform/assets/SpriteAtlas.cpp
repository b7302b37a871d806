/*
 * Loads sprite atlases from their JSON lists and keeps track of which atlas is bound to which tag.
 * The loader gathers sprites through the source's sibling lookup and names the atlas, and that
 * name later serves as its tag. Register stores an atlas under the tag and announces it;
 * RequestAtlas looks there first and asks the listeners only on a miss. The bindings and both
 * events live in the current asset store, not in globals.
 */
#include "platform/assets/SpriteAtlas.h"

#include <algorithm>
#include <map>
#include <memory>

#include <nlohmann/json.hpp>

#include "base/Errors.h"
#include "base/Json.h"
#include "base/Reflection.h"
#include "platform/assets/AssetLoaders.h"
#include "platform/assets/detail/AssetStore.h"
#include "platform/engine/AssetHost.h"

namespace Platform {

Ref<Sprite> SpriteAtlas::GetSprite(std::string_view name) const {
  for (const Ref<Sprite>& sprite : sprites_)
    if (sprite && sprite->Name() == name) return sprite;
  return nullptr;
}

bool SpriteAtlas::CanBindTo(const Ref<Sprite>& sprite) const {
  // The null test keeps an empty Ref from matching a destroyed sprite still in the list.
  return sprite && std::find(sprites_.begin(), sprites_.end(), sprite) != sprites_.end();
}

namespace SpriteAtlasManager {

namespace {

// The binding state of the current engine's world, kept with its asset store.
struct Bindings {
  // The transparent comparator lets find take a string_view without building a string.
  std::map<std::string, Ref<SpriteAtlas>, std::less<>> atlases;
  Base::Event<const std::string&, const BindAtlas&> requested;
  Base::Event<const Ref<SpriteAtlas>&> registered;
};

// Creates the state on first use. The store holds it as an untyped pointer, so the cast is right
// only while nothing but a Bindings is put in that slot.
Bindings& Current() {
  detail::AssetStore& store = detail::AssetStore::Current();
  if (!store.atlasBindings) store.atlasBindings = std::make_shared<Bindings>();
  return *std::static_pointer_cast<Bindings>(store.atlasBindings);
}

}  // namespace

Base::Event<const std::string&, const BindAtlas&>& AtlasRequested() { return Current().requested; }

Base::Event<const Ref<SpriteAtlas>&>& AtlasRegistered() { return Current().registered; }

Ref<SpriteAtlas> BoundAtlas(std::string_view tag) {
  Bindings& bindings = Current();
  auto found = bindings.atlases.find(tag);
  // An entry whose atlas was destroyed stays in the map but counts as unbound.
  return found != bindings.atlases.end() && found->second ? found->second : nullptr;
}

void Register(const Ref<SpriteAtlas>& atlas) {
  if (!atlas) return;
  Bindings& bindings = Current();
  // Stored before the event is raised, so a listener that asks for the tag already finds the new
  // atlas.
  bindings.atlases[atlas->Tag()] = atlas;
  bindings.registered.Raise(atlas);
}

Ref<SpriteAtlas> RequestAtlas(std::string_view tag) {
  if (Ref<SpriteAtlas> bound = BoundAtlas(tag)) return bound;
  const std::string name(tag);
  // The callback outlives nothing it binds: a world that went away binds nothing.
  const BindAtlas bind = [](const Ref<SpriteAtlas>& atlas) { Register(atlas); };
  Current().requested.Raise(name, bind);
  // Looks again because listeners may have called `bind` during Raise. One that binds later leaves
  // this result empty, but the next request finds its atlas. An atlas registered under a different
  // tag is not returned here.
  return BoundAtlas(tag);
}

}  // namespace SpriteAtlasManager

namespace detail {

namespace {

// Any problem in the file throws before the atlas is made, so no partly filled atlas is adopted.
// An empty "packables" list is accepted and gives an atlas without sprites.
std::vector<Ref<Object>> LoadAtlas(const AssetSource& source) {
  nlohmann::json j;
  try {
    j = Base::Json::Parse(
        std::string_view(reinterpret_cast<const char*>(source.bytes.data()), source.bytes.size()));
  } catch (const Base::FormatException& e) {
    // Rethrown with the file's location in front, which the parser does not know.
    throw Base::FormatException(source.location + ": " + e.Message());
  }
  if (!j.is_object() || !j.contains("packables") || !j["packables"].is_array())
    throw Base::FormatException(source.location + ": expected {\"packables\": [file names]}");
  for (const auto& [key, value] : j.items()) {
    if (key != "packables")
      throw Base::FormatException(source.location + ": unknown key '" + key + "'");
  }
  std::vector<Ref<Sprite>> sprites;
  for (const nlohmann::json& item : j["packables"]) {
    if (!item.is_string())
      throw Base::FormatException(source.location + ": each packable is a file name");
    const std::string file = item.get<std::string>();
    // A source without a sibling lookup counts as finding nothing, so a listed file then fails
    // below.
    std::vector<Ref<Object>> found =
        source.loadSibling ? source.loadSibling(file, Base::Reflection::TypeOf<Sprite>())
                           : std::vector<Ref<Object>>();
    // Counted per file, so one missing picture is reported by name even when others gave sprites.
    std::size_t added = 0;
    for (const Ref<Object>& asset : found) {
      if (Ref<Sprite> sprite = asset.As<Sprite>()) {
        sprites.push_back(sprite);
        ++added;
      }
    }
    if (added == 0)
      throw Base::FormatException(source.location + ": '" + file + "' gives no sprite");
  }
  auto atlas = std::make_shared<SpriteAtlas>();
  atlas->SetName(source.name);
  atlas->SetSprites(std::move(sprites));
  SpriteAtlas* raw = atlas.get();
  AssetHost::Adopt(std::move(atlas));
  return {Ref<Object>(raw)};
}

}  // namespace

void RegisterSpriteAtlasLoader() {
  AssetLoaders::Register(".spriteatlas", Base::Reflection::TypeOf<SpriteAtlas>(), LoadAtlas);
}

}  // namespace detail

}  // namespace Platform

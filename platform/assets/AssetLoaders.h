#pragma once
// The registry of asset loaders by file kind and asset type, shared by Resources and bundles. A
// module that decodes a kind of file registers its loader at start-up, e.g. the audio module:
//   AssetLoaders::Register(".wav", TypeOf<AudioClip>(), [](const AssetSource& s) { ... });
// Built in (RegisterAssetTypes): ".png" → Texture2D and Sprite, ".txt" ".json" ".bytes" ".csv"
// → TextAsset, ".prefab.json" → GameObject templates, ".asset.json" → ScriptableObject. The
// audio module (RegisterAudioTypes) adds AudioClip for every kind libsndfile reads (".wav",
// ".ogg", ".flac", ".aiff", ".mp3", ...) and AudioMixer for ".mixer"; the animation module
// (RegisterAnimationTypes) ".controller", ".anim" and skeleton ".json". ".spriteatlas" →
// SpriteAtlas (SpriteAtlas.h).
//
// A file's kind is its extension in lower case; the document kinds (".prefab.json",
// ".asset.json", ".scene.json", ".sprite.json") count as one extension, so "Bell.png" is the
// asset "Bell" of kind ".png" and "Confirm.prefab.json" the asset "Confirm" of kind
// ".prefab.json". ".sprite.json" files are sidecars, not assets.

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Object.h"

namespace Base::Reflection {
class Type;
}

namespace Platform {

// One file offered to a loader.
struct AssetSource {
  std::string name;      // the asset name: the file name without its kind
  std::string kind;      // ".png", ".prefab.json", ...
  std::string location;  // where it comes from, for messages
  std::span<const std::uint8_t> bytes;
  // A file beside this one by file name ("Bell.sprite.json"); nullopt when there is none.
  std::function<std::optional<std::vector<std::uint8_t>>(std::string_view fileName)> sibling;
  // The assets this same file gives as another type, through the same cache (a sprite loader
  // takes its texture so).
  std::function<std::vector<Ref<Object>>(const Base::Reflection::Type* type)> loadAs;
  // The assets a file beside this one gives as a type, through the same cache (a sprite atlas
  // takes its pictures' sprites so); empty when there is no such file or nothing fits.
  std::function<std::vector<Ref<Object>>(std::string_view fileName,
                                         const Base::Reflection::Type* type)>
      loadSibling;
};

// The assets a file gives (main asset first, then sub-assets such as an atlas's sprites). An
// error is thrown with a message; the caller logs it and gives none.
using AssetLoader = std::function<std::vector<Ref<Object>>(const AssetSource& source)>;

namespace AssetLoaders {

// Replaces a loader registered for the same kind and type.
void Register(std::string kind, const Base::Reflection::Type* type, AssetLoader loader);

struct Entry {
  std::string kind;
  const Base::Reflection::Type* type;
  AssetLoader loader;
};
// The loaders of a kind that may give a `type` (theirs derives from it, or it from theirs), in
// registration order.
std::vector<Entry> Find(std::string_view kind, const Base::Reflection::Type* type);

// The kind and asset name of a file name ("Confirm.prefab.json" → ".prefab.json", "Confirm").
std::pair<std::string, std::string> SplitFileName(std::string_view fileName);

}  // namespace AssetLoaders
}  // namespace Platform

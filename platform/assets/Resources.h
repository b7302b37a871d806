#pragma once
// The app's built-in resources: files below the resources folder (content/Resources by
// default), addressed by their path without extension ("UI/Views/Confirm" for
// UI/Views/Confirm.prefab.json, "Sprites/Bell" for Sprites/Bell.png). What a file gives is up to
// the loaders registered for its kind (AssetLoaders.h). A template loaded as a component type
// gives that component of the template's root.
//
// Loaded assets are kept by path and type until unloaded: loading again gives the same object.
// A missing resource is none, silently. Paths are outside input: a path that leaves the folder
// (".." or absolute) logs an error and gives none, as does a file its loader cannot read.

#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "base/reflection/TypeOf.h"
#include "platform/assets/AssetRequest.h"
#include "platform/engine/Object.h"

namespace Platform {

namespace Resources {

// The resources folder of the current engine (default: Application::DataPath() / "Resources").
// Setting it drops the folders added after it, and applies the project's layer tables when the
// folder holds them (LayerTables.h).
void SetRoot(std::filesystem::path folder);
std::filesystem::path Root();
// A further folder searched after the root and those added before (files the build makes, such
// as packed bundles, beside the authored ones); a file in an earlier folder hides the same path
// in later ones.
void AddRoot(std::filesystem::path folder);

Ref<Object> Load(std::string_view path, const Base::Reflection::Type* type);
template <class T>
Ref<T> Load(std::string_view path) {
  return Load(path, Base::Reflection::TypeOf<T>()).template As<T>();
}

// Every asset of that type in the folder and its sub-folders (files in path order), or, when
// the path names a file, that file's assets (an atlas's sprites).
std::vector<Ref<Object>> LoadAll(std::string_view path, const Base::Reflection::Type* type);
template <class T>
std::vector<Ref<T>> LoadAll(std::string_view path) {
  std::vector<Ref<T>> result;
  for (const Ref<Object>& asset : LoadAll(path, Base::Reflection::TypeOf<T>()))
    if (Ref<T> typed = asset.template As<T>()) result.push_back(typed);
  return result;
}

// Loads in a later frame; the request then holds the asset (none when nothing was found).
std::shared_ptr<ResourceRequest> LoadAsync(std::string_view path,
                                           const Base::Reflection::Type* type);
template <class T>
std::shared_ptr<ResourceRequest> LoadAsync(std::string_view path) {
  return LoadAsync(path, Base::Reflection::TypeOf<T>());
}

// Destroys a loaded asset and forgets it (the next Load reads the file again). Templates,
// components and bundles are refused with an error: only a standalone asset can go on its own
// (a bundle goes with AssetBundle::Unload).
void UnloadAsset(const Ref<Object>& asset);
// Forgets the cached entries whose assets were destroyed; completes in a later frame. Assets
// still alive stay: nothing here knows who uses them.
std::shared_ptr<AssetAsyncOperation> UnloadUnusedAssets();

}  // namespace Resources
}  // namespace Platform

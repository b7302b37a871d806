#pragma once
// What is done with one catalogue entry's bundle: load its file (a downloaded file, or the
// bundle the app ships in its resources) into memory, registering the loader of its sprite
// atlases; unload it; delete its downloaded files; load assets from it, from several entries, or
// from a level's bundle; and clone assets that references point at. Failures are logged through
// the asset manager's name and leave the entry as it was; nothing throws to the caller. Stateless;
// main thread only.

#include <optional>
#include <vector>

#include "framework/engine/EngineUtil.h"
#include "framework/engine/assets/AssetProvider.h"
#include "framework/engine/assets/AssetReference.h"
#include "platform/engine/Transform.h"
#include "shell/content/IContentWithBundles.h"
#include "shell/content/bundles/AssetBundleStorageDataEntry.h"

namespace Velmoor::App {
class SelectableLevel;
}

namespace Brisola::Funvale::AssetBundles {

struct AssetBundleStorageDataEntryUtil {
  using Entry = AssetBundleStorageDataEntry;
  using Ptr = Entry::Ptr;

  // LoadFromFile with logging when no bundle is loaded.
  static void LoadIfNeed(const Ptr& entry);
  // Unloads a bundle of the same name already in memory (with its objects), loads the file
  // (Cached) or the shipped resource "EmbededBundles/<name>" (otherwise), hands its atlases to the
  // sprite-atlas service and marks the entry Loaded.
  static void LoadFromFile(const Ptr& entry, bool omitLogging);
  // Disposes the atlas loader (whether or not the bundle is loaded) and unloads the bundle with
  // its objects; State stays.
  static void Unload(const Ptr& entry, bool omitLogging);
  // A Cached entry's bundle file and the same path without ".bundle", where they exist.
  static void DeleteFiles(const Entry& entry);
  static bool IsApproved(const Entry& entry) { return entry.IsApproved.value_or(false); }

  // The reference's path (full) from the entry, quietly.
  static Platform::Ref<Platform::Object> LoadFromBundle(const Quarn::Engine::AssetReference<>& reference,
                                                        const Ptr& entry, bool checkDependencies);
  template <class T>
  static Platform::Ref<T> LoadFromBundle(const Quarn::Engine::AssetReference<>& reference,
                                         const Ptr& entry, bool checkDependencies,
                                         bool supressWarning) {
    return entry->LoadAsset<T>(reference.Path(), true, supressWarning, checkDependencies);
  }
  // The first entry with the asset: a quiet pass, then one that warns per miss. None (logged)
  // without a list.
  static Platform::Ref<Platform::Object> LoadFromBundles(
      const Quarn::Engine::AssetReference<>& reference, const std::vector<Ptr>* entries,
      const Base::Reflection::Type* type);
  template <class T>
  static Platform::Ref<T> LoadFromBundles(const Quarn::Engine::AssetReference<>& reference,
                                          const std::vector<Ptr>* entries) {
    return LoadFromBundles(reference, entries, Base::Reflection::TypeOf<T>()).template As<T>();
  }
  // The quiet pass only.
  static Platform::Ref<Platform::Object> TryLoadFromBundles(
      const Quarn::Engine::AssetReference<>& reference, const std::vector<Ptr>& entries,
      const Base::Reflection::Type* type);
  // From the level's bundle and its dependencies that the content's level filter accepts.
  static Platform::Ref<Platform::Object> LoadFromContentBundle(
      const Quarn::Engine::AssetReference<>& reference, const Velmoor::App::SelectableLevel& level,
      Velmoor::App::IContentWithBundles* contentWithBundles, const Base::Reflection::Type* type);

  // A copy of the asset the reference points at (through the asset provider), under the parent
  // when it lives, else at the scene root; none when the asset is missing.
  static Platform::Ref<Platform::Object> Clone(const Quarn::Engine::AssetReference<>& reference,
                                               const Platform::Ref<Platform::Transform>& parent);
  template <class T>
  static Platform::Ref<T> Clone(Quarn::Engine::AssetReference<T>& reference,
                                const Platform::Ref<Platform::Transform>& parent) {
    Platform::Ref<T> asset = Quarn::Engine::AssetProvider::Get(reference);
    if (!asset) return nullptr;
    return parent ? Platform::Object::Instantiate(asset, parent) : Platform::Object::Instantiate(asset);
  }
  template <class T>
  static Platform::Ref<T> CloneAtLocalPosition(Quarn::Engine::AssetReference<T>& reference,
                                               const Platform::Ref<Platform::Transform>& parent,
                                               const Platform::Vector3& localPosition,
                                               bool additive) {
    Platform::Ref<T> asset = Quarn::Engine::AssetProvider::Get(reference);
    if (!asset) return nullptr;
    Platform::Ref<T> copy = Clone(reference, parent);
    Platform::Ref<Platform::Transform> transform = copy->Transform();
    transform->SetLocalPosition(additive ? localPosition + asset->Transform()->LocalPosition()
                                         : localPosition);
    return copy;
  }
  // The template from the entry (warning when missing), copied under the parent.
  template <class T>
  static Platform::Ref<T> CloneFromBundle(const Quarn::Engine::AssetReference<>& reference,
                                          const Ptr& entry,
                                          const Platform::Ref<Platform::Transform>& parent,
                                          bool checkDependencies) {
    Platform::Ref<T> asset = LoadFromBundle<T>(reference, entry, checkDependencies, false);
    if (!asset) return nullptr;
    return Quarn::Engine::EngineUtil::Clone(asset, parent, false);
  }
};

}  // namespace Brisola::Funvale::AssetBundles

#pragma once
// A configuration asset that knows its own project path (written by the project's tooling), and
// the collectors built on it: assets that list the assets found in their own folder. The folder
// scan is tooling; at run time a collector hands out the list it was saved with. Main thread
// only.

#include <string>
#include <type_traits>
#include <vector>

#include "base/Sequence.h"
#include "framework/engine/EngineTypes.h"
#include "framework/engine/assets/AssetProvider.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/assets/TextAsset.h"
#include "platform/engine/GameObject.h"

namespace Quarn::Engine {

class ScriptableObjectLocationAware : public Platform::ScriptableObject {
 public:
  ScriptableObjectLocationAware() = default;

  const std::string& AssetPath() const noexcept { return _assetPath; }
  // Called whenever the asset is enabled; empty here.
  virtual void OnEnabled() {}

 protected:
  void OnEnable() override { OnEnabled(); }

 private:
  friend void Quarn::RegisterEngineTypes(Base::Reflection::ModuleBuilder& m);

  std::string _assetPath;
};

// Which folders a collector's scan covers.
enum class SearchOption { TopDirectoryOnly = 0, AllDirectories = 1 };

// Holds elements C and gives them as assets T: by default an element that is a T is itself,
// anything else none.
template <class T, class C = Platform::Ref<T>>
class AssetsFolderCollector : public ScriptableObjectLocationAware {
 public:
  using Collected = AssetsFolderCollector;

  AssetsFolderCollector() = default;

  // The stored list itself.
  const std::vector<C>& Items() const noexcept { return _assets; }
  void SetItems(std::vector<C> items) { _assets = std::move(items); }
  // The stored list mapped through GetItem, lazily (nothing once the collector is destroyed).
  virtual Base::Sequence<Platform::Ref<T>> Assets() const {
    const Platform::Ref<AssetsFolderCollector> self(const_cast<AssetsFolderCollector*>(this));
    return Base::Sequence<Platform::Ref<T>>([self]() -> Base::Generator<Platform::Ref<T>> {
      for (std::size_t i = 0; self && i < self->_assets.size(); ++i) {
        co_yield self->GetItem(self->_assets[i]);
      }
    });
  }
  virtual Platform::Ref<T> GetItem(const C& container) const {
    if constexpr (requires { container.template As<T>(); }) {
      return container.template As<T>();
    } else {
      return nullptr;
    }
  }

  const std::string& SubFolder() const noexcept { return _subFolder; }
  SearchOption GetSearchOption() const noexcept { return _searchOption; }
  // The stored members, for modules that declare collector kinds of their own.
  static constexpr auto SubFolderField() { return &AssetsFolderCollector::_subFolder; }
  static constexpr auto SearchOptionField() { return &AssetsFolderCollector::_searchOption; }
  static constexpr auto AssetsField() { return &AssetsFolderCollector::_assets; }

 private:
  friend void Quarn::RegisterEngineTypes(Base::Reflection::ModuleBuilder& m);

  std::string _subFolder;
  SearchOption _searchOption = SearchOption::TopDirectoryOnly;
  std::vector<C> _assets;
};

class GameObjectAssetCollector final
    : public AssetsFolderCollector<Platform::GameObject, Platform::Ref<Platform::GameObject>> {
 public:
  GameObjectAssetCollector() = default;
};

class ScriptableObjectAssetCollector final
    : public AssetsFolderCollector<Platform::ScriptableObject,
                                   Platform::Ref<Platform::ScriptableObject>> {
 public:
  ScriptableObjectAssetCollector() = default;
};

class TextAssetsCollector final
    : public AssetsFolderCollector<Platform::TextAsset, Platform::Ref<Platform::TextAsset>> {
 public:
  TextAssetsCollector() = default;
};

// References to assets; each resolves through the asset provider.
template <class T>
class ObjectReferenceAssetCollector : public AssetsFolderCollector<T, AssetReference<T>> {
 public:
  ObjectReferenceAssetCollector() = default;

  Platform::Ref<T> GetItem(const AssetReference<T>& container) const override {
    // The provider fills the reference's cache; the list owns the record.
    return AssetProvider::Get(const_cast<AssetReference<T>&>(container));
  }
};

}  // namespace Quarn::Engine

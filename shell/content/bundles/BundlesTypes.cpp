/*
 * Describes the content-delivery classes to the reflection module: each gets its registered name,
 * its base and, where it has them, interfaces, attributes and fields. The single function also
 * installs the JSON converter for bundle hashes, which is separate from the module builder passed
 * in.
 */
#include "shell/content/bundles/BundlesTypes.h"

#include "base/Json.h"
#include "base/reflection/Builder.h"
#include "framework/core/services/ServiceBase.h"
#include "framework/engine/CreateAssetMenuAttribute.h"
#include "platform/engine/MonoBehaviour.h"
#include "shell/content/BuildConfig.h"
#include "shell/content/BundleCatalog.h"
#include "shell/content/LocalizationConfig.h"
#include "shell/content/SelectableLevel.h"
#include "shell/content/bundles/AssetsManager.h"
#include "shell/content/bundles/FunvaleAssetProviderService.h"
#include "shell/content/bundles/FunvaleAssetsHelpService.h"
#include "shell/content/bundles/SpriteAtlasService.h"
#include "shell/content/bundles/WagonAutoLoader.h"
#include "shell/content/bundles/detail/BundleJson.h"
#include "shell/content/localization/CsvFromBundleLocalizatorTextsProvider.h"
#include "shell/content/localization/FVLocalizatorTextsVerifier.h"

namespace Brisola::Funvale::AssetBundles {

// The registered names are string literals, independent of the C++ identifiers. Renaming or moving
// a class leaves its string as it was, and changing a string changes the name under which the type
// is registered.
void RegisterBundlesTypes(Base::Reflection::ModuleBuilder& m) {
  using Quarn::Service::ServiceBase;
  namespace App = Velmoor::App;

  // Writing uses the hash's own text form, while reading goes through ReadHash, which takes any
  // JSON value. A change to the text form therefore has to be matched in ReadHash, or hashes
  // written earlier no longer read back the same.
  Base::Json::RegisterConverter<Platform::Hash128>(
      [](const Platform::Hash128& hash) { return nlohmann::json(hash.ToString()); },
      [](const nlohmann::json& j) { return detail::ReadHash(j); });

  // Registered under the catalogue interface as well as the service base, so the type description
  // links the interface to this implementation.
  m.Class<AssetsManager>("Brisola.Funvale.AssetBundles.AssetsManager")
      .Base<ServiceBase>()
      .Interface<App::IBundleCatalog>()
      .DefaultConstructor();
  // The host derives from the engine's behaviour class and not from ServiceBase, so it is
  // described apart from the manager it is named after.
  m.Class<AssetsManagerHost>("Brisola.Funvale.AssetBundles.AssetsManagerHost")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor();
  // An asset reference keeps the entry it was resolved from as its context.
  m.Class<AssetBundleStorageDataEntry>("Brisola.Funvale.AssetBundles.AssetBundleStorageDataEntry")
      .DefaultConstructor();
  m.Class<SpriteAtlasService>("Brisola.Funvale.AssetBundles.SpriteAtlasService")
      .Base<ServiceBase>()
      .DefaultConstructor();

  m.Class<FunvaleAssetProviderService>("Brisola.Funvale.AssetBundles.FunvaleAssetProviderService")
      .Base<ServiceBase>()
      .Interface<Quarn::Engine::IAssetProviderService>()
      .DefaultConstructor();
  // No default constructor is declared for this base, unlike the derived service below, which
  // names it as its base and can be default-constructed.
  m.Class<Velmoor::Rarerar::AssetBundles::AssetsHelpService>(
       "Velmoor.Rarerar.AssetBundles.AssetsHelpService")
      .Base<ServiceBase>();
  m.Class<FunvaleAssetsHelpService>("Brisola.Funvale.AssetBundles.FunvaleAssetsHelpService")
      .Base<Velmoor::Rarerar::AssetBundles::AssetsHelpService>()
      .DefaultConstructor();
  m.Class<WagonAutoLoader>("Brisola.Funvale.AssetBundles.WagonAutoLoader")
      .Base<ServiceBase>()
      .DefaultConstructor();

  // App is an alias local to this function, so the registered string spells out the full
  // namespace. The field string is paired with a member pointer, and the two have to be kept in
  // step by hand.
  m.Class<App::CsvFromBundleLocalizatorTextsProvider>(
       "Velmoor.App.CsvFromBundleLocalizatorTextsProvider")
      .Base<Quarn::Engine::Localization::CsvLocalizatorTextsProvider>()
      .DefaultConstructor()
      .Field("_embeddedText", &App::CsvFromBundleLocalizatorTextsProvider::_embeddedText);
  m.Class<App::FVLocalizatorTextsVerifier>("Velmoor.App.FVLocalizatorTextsVerifier")
      .Base<Platform::ScriptableObject>()
      .Interface<Quarn::Engine::Localization::ILocalizatorTextsVerifier>()
      .DefaultConstructor()
      .Field("_checkDuplicates", &App::FVLocalizatorTextsVerifier::_checkDuplicates);

  m.Class<App::Level>("Velmoor.App.Level")
      .Base<Platform::ScriptableObject>()
      .DefaultConstructor()
      .Field("_id", &App::Level::_id)
      .Field("_displayName", &App::Level::_displayName)
      .Field("_analyticsName", &App::Level::_analyticsName);
  // Lists just the four fields this class adds; _id, _displayName and _analyticsName are described
  // on Level, which is named as the base.
  m.Class<App::SelectableLevel>("Velmoor.App.SelectableLevel")
      .Base<App::Level>()
      .DefaultConstructor()
      .Field("_index", &App::SelectableLevel::_index)
      .Field("_isNew", &App::SelectableLevel::_isNew)
      .Field("_isComingSoon", &App::SelectableLevel::_isComingSoon)
      .Field("_isHidden", &App::SelectableLevel::_isHidden);
  // The menu attribute takes its text from BuildConfig::FileName, so the constant and the
  // attribute can't drift apart.
  m.Class<App::BuildConfig>("Velmoor.App.BuildConfig")
      .Base<Platform::ScriptableObject>()
      .Attr<Quarn::Engine::CreateAssetMenuAttribute>(std::string(App::BuildConfig::FileName))
      .DefaultConstructor()
      .Field("ImportantLanguages", &App::BuildConfig::ImportantLanguages)
      .Field("EmbeddedBundles", &App::BuildConfig::EmbeddedBundles);
  // The localisation configuration is declared with the content descriptors (ContentTypes.cpp).
}

}  // namespace Brisola::Funvale::AssetBundles

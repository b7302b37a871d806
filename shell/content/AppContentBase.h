#pragma once
// A content descriptor: a configuration asset that every game module supplies and the app
// configuration lists. It names the content (ID, AnalyticName), registers its save-data
// controllers with the account (RegisterContentData) and reaches them through the account's
// content registry. A content without a registered controller has no saved data.

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "framework/engine/assets/AssetReference.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/assets/Sprite.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/math/Color.h"
#include "shell/content/FunvaleConfig.h"
#include "shell/content/GameContentId.h"
#include "shell/content/IContentWithBundles.h"

namespace Velmoor::Rarerar::Data {
class IDataController;
}

namespace Velmoor::App {

class FunvaleAccount;

// One bookmark of a tile in the tiled menu.
struct BookmarkItem {
  std::string Text;
  Platform::Ref<Platform::Sprite> Icon;
};

// A content's tile in the tiled menu (stored inside the descriptor).
struct TiledItem {
  Platform::Ref<Platform::Sprite> Icon;
  Platform::Ref<Platform::Sprite> BigIcon;
  Platform::Color BackgroundColor;
  std::vector<BookmarkItem> BookmarkItems;
  bool New = false;         // show the mark for new content
  bool ComingSoon = false;  // a placeholder tile
};

class AppContentBase : public Platform::ScriptableObject {
 public:
  GameContentId ID() const noexcept { return _id; }
  const std::string& AnalyticName() const noexcept { return _analyticName; }
  // The content's wagon template in the train menu; empty: no wagon.
  const Quarn::Engine::AssetReference<Platform::GameObject>& MainMenuVisual() const noexcept {
    return _mainMenuVisual;
  }
  const TiledItem& TiledItemData() const noexcept { return _tiledItem; }
  // A content without one is not offered on the reset-progress screens.
  const Platform::Ref<Platform::Sprite>& ResetProgressIcon() const noexcept {
    return _resetProgressIcon;
  }
  // Set at run time when the content's bundles must be on the device; false while unset.
  bool IsNeededToBeDownloaded() const noexcept { return _isNeededToBeDownloaded.value_or(false); }
  void SetIsNeededToBeDownloaded(bool value) { _isNeededToBeDownloaded = value; }

  // Where the content registers its data controllers with the account; nothing here.
  virtual void RegisterContentData(FunvaleAccount& account);
  // The account's controllers registered for this descriptor's class; none without.
  virtual std::shared_ptr<Rarerar::Data::IDataController> GetContentData(FunvaleAccount& account);
  std::shared_ptr<Rarerar::Data::IDataController> GetContentLevelData(FunvaleAccount& account);
  // The save-data controller's, else the level-data controller's; false without either.
  virtual bool HasSavedData();
  // Clears the save-data and then the level-data controller, where present.
  virtual void ClearSavedData(FunvaleAccount& account);
  // The account's content languages for ID; the first is the one the content plays in.
  std::vector<std::optional<std::string>> GetContentLanguages();
  std::optional<std::string> GetContentLanguage();
  // A checker of the content's localised bundles: `isNeeded` (id, isEnglishIncludedByDefault,
  // languages) when given, else the id's own test whether this content needs it in `languages`
  // (none: the interface language).
  BundleChecker GetBundleCheckerForLocalized(bool isEnglishIncludedByDefault,
                                             std::optional<ContentLanguageList> languages,
                                             BundleNeedCheck isNeeded);

  // The app's account (none before it exists).
  static std::shared_ptr<FunvaleAccount> Account();
  // The first configured descriptor that is a T; none when there is none.
  template <class T>
  static Platform::Ref<T> GetAppContent();

  // The document's fields.
  GameContentId _id = GameContentId::Unknown;
  std::string _analyticName;
  Quarn::Engine::AssetReference<Platform::GameObject> _mainMenuVisual;
  TiledItem _tiledItem;
  Platform::Ref<Platform::Sprite> _resetProgressIcon;

 protected:
  AppContentBase() = default;

  // Registers T as this class's save-data (level-data) controller kind, stored at `path`.
  template <class T>
  void RegisterContentDataInternal(FunvaleAccount& account, const std::string& path);
  template <class T>
  void RegisterContentLevelDataInternal(FunvaleAccount& account, const std::string& path);

 private:
  std::optional<bool> _isNeededToBeDownloaded;
};

template <class T>
Platform::Ref<T> AppContentBase::GetAppContent() {
  static_assert(std::is_base_of_v<AppContentBase, T>, "a content descriptor");
  Platform::Ref<FunvaleConfig> config = FunvaleConfig::Instance();
  if (!config) return {};
  for (const Platform::Ref<AppContentBase>& content : config->AppContents())
    if (Platform::Ref<T> found = content.template As<T>()) return found;
  return {};
}

}  // namespace Velmoor::App

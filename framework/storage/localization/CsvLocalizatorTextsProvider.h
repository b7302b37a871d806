#pragma once
// The localiser's text provider over one CSV text table: the copy embedded in the app (a file
// among the streaming assets, or a text asset of the built-in resources) or, when there is one,
// the newer copy in the data folder, "Localization_" + Id + ".csv", which the update service
// writes.
//
// A table: a header row (the key column's header, KeyColumnName, then one language name per
// column; columns with an empty header, which may only follow them, are no languages), a row of
// locale tags, a row of right-to-left flags (empty is false, else true or false in any case) and
// one row per key. A key repeated in a table keeps its last row.
//
// The header-only load keeps the table's text for the next language load, so that it needs no
// second read. The task forms parse on worker threads. A cache file that is empty or does not
// read as a text table is moved aside (".corrupt") and the embedded copy is used instead.

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/DateTime.h"
#include "framework/engine/assets/AssetReference.h"
#include "framework/storage/localization/ILocalizatorTextsProvider.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/assets/TextAsset.h"

namespace Base::Reflection {
class ModuleBuilder;
}

namespace Quarn::Engine::Localization {

class CsvLocalizatorTextsProvider : public Platform::ScriptableObject,
                                    public ILocalizatorTextsProvider {
 public:
  using ProviderRef = Platform::Ref<ILocalizatorTextsProvider>;
  using LanguageList = std::vector<std::shared_ptr<LanguageInfo>>;

  CsvLocalizatorTextsProvider() = default;

  std::string Id() const override { return id_; }
  void SetId(std::string id) { id_ = std::move(id); }
  std::string StorageFilePath() const override;
  // The embedded copy's date, in local time; the smallest date when none is set (and that is
  // then stored), or, after a logged error, when the stored text is no round-trip date.
  Base::DateTime UpdateDate() override;
  void SetUpdateDate(const Base::DateTime& date);
  const std::string& KeyColumnName() const noexcept { return keyColumnName_; }
  void SetKeyColumnName(std::string name) { keyColumnName_ = std::move(name); }
  const AssetReference<Platform::TextAsset>& TextAssetReference() const noexcept {
    return textAssetReference_;
  }
  void SetTextAssetReference(AssetReference<Platform::TextAsset> reference) {
    textAssetReference_ = std::move(reference);
  }
  const std::string& StreamingAssetName() const noexcept { return streamingAssetName_; }
  void SetStreamingAssetName(std::string name) { streamingAssetName_ = std::move(name); }
  bool IsStreaming() const noexcept { return !streamingAssetName_.empty(); }
  bool StreamingAssetsNameIsNotEmpty() const noexcept { return !IsStreaming(); }
  std::string DownloadFilePath() const;
  const std::string& DownloadUrl() const noexcept { return downloadUrl_; }

  bool Load(bool onlyHeaders) override;
  Base::Future<void> LoadAsync(bool onlyHeaders) override;
  void LoadLanguage(const std::shared_ptr<LanguageInfo>& info) override;
  Base::Future<void> LoadLanguageAsync(const std::shared_ptr<LanguageInfo>& info) override;
  // The embedded copy replaces the cache file (written whole or not at all); without an
  // embedded copy the cache stays as it is.
  bool RewriteLocalizationFile() override;

  // The cache file's text when it is a readable table, otherwise the embedded copy.
  std::optional<std::string> LoadLocalizationFile();
  std::optional<std::string> LoadEmbeddedFile();
  // The same text; a cache file and a resource are read at once, a streaming asset completes on
  // the main thread.
  Base::Future<std::optional<std::string>> LoadLocalizationFileAsync();
  // The keys of the data rows, in row order.
  std::vector<std::string> GetAllTids();

  // Replaces the cache file `file` with the table, whole or not at all (its folder is made when
  // missing); a Base::IOException when it cannot be written.
  static void WriteTable(const std::string& file, std::string_view text);
  // Whether the text reads whole as a text table whose key column has that header.
  static bool IsTextTable(std::string_view text, std::string_view keyColumnName);

  static void LoadFromCsv(const std::string& keyColumnName, std::string localizationCsvText,
                          bool onlyHeaders, const ProviderRef& provider);
  // A Base::FormatException when the first name is not the key column's.
  static LanguageList LoadLanguageHeadersFromCsv(const std::string& keyColumnName,
                                                 const std::vector<std::string>& languageNames,
                                                 const std::vector<std::string>& isRightToLefts,
                                                 const std::vector<std::string>& tags,
                                                 const ProviderRef& provider);
  static void LoadLanguagesTexts(const LanguageList& languages,
                                 const std::vector<std::string>& cells,
                                 const ProviderRef& provider);
  static void LoadLanguageColumnFromCsv(const std::shared_ptr<LanguageInfo>& languageInfo,
                                        std::string localizationCsvText,
                                        const ProviderRef& provider);
  static void LoadSingleLanguageText(const std::shared_ptr<LanguageInfo>& languageInfo,
                                     std::vector<std::pair<std::string, std::string>> localizations,
                                     const ProviderRef& provider);

 private:
  friend void RegisterLocalizationTypes(Base::Reflection::ModuleBuilder& m);

  // What a worker needs to read the table without touching this asset.
  struct Source {
    std::string cacheFile;
    std::string streamingAssetName;
    std::string keyColumnName;
  };
  Source MakeSource() const;
  static std::optional<std::string> ReadCache(const Source& source);
  static std::optional<std::string> ReadStreaming(const Source& source);
  ProviderRef Self() { return ProviderRef(this); }

  // The table a header-only load keeps for the next language load; shared with the workers
  // that fill it, so that they never reach into the asset.
  struct KeptTable {
    std::mutex lock;
    std::optional<std::string> text;
    void Keep(std::string table);
    std::optional<std::string> Take();
  };

  std::string id_ = "Local";
  std::string updateDate_;
  std::string keyColumnName_ = "Key";
  AssetReference<Platform::TextAsset> textAssetReference_;
  std::string streamingAssetName_ = "Local";
  std::string downloadUrl_;
  bool isLoaded_ = false;
  std::shared_ptr<KeptTable> kept_ = std::make_shared<KeptTable>();
};

}  // namespace Quarn::Engine::Localization

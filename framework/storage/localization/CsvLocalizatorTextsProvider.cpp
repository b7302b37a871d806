/*
 * Supplies localized texts from a CSV table whose rows are a header, language tags, right-to-left
 * flags and then one row per key. Text comes from a cache file when that holds a valid table,
 * otherwise from the embedded copy, which is either a streaming asset or a text resource. Loads
 * parse it, register the languages with Localizator and fill them, or fill a single language
 * column. The asynchronous loads parse on a worker, and a headers-only load keeps the table text
 * so that the next asynchronous load can take it instead of reading again.
 */
#include "framework/storage/localization/CsvLocalizatorTextsProvider.h"

#include <algorithm>
#include <exception>
#include <filesystem>

#include "base/CultureInfo.h"
#include "base/Errors.h"
#include "base/Text.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/storage/AtomicFile.h"
#include "framework/storage/localization/LanguageInfo.h"
#include "framework/storage/localization/Localizator.h"
#include "framework/storage/localization/LocalizatorWorker.h"
#include "framework/storage/serialization/CsvReader.h"
#include "framework/storage/serialization/Loader.h"
#include "platform/engine/Application.h"

namespace Quarn::Engine::Localization {
namespace {

using Serialization::CsvReader;
using Serialization::Loader;

constexpr std::string_view kLogPrefix = "CsvLocalizatorTextsProvider";

// Empty is false; otherwise true or false in any letter case.
bool ParseFlag(const std::string& text) {
  const std::string trimmed = Base::Text::Trim(text);
  if (trimmed.empty()) return false;
  if (Base::Text::EqualsOrdinalIgnoreCase(trimmed, "true")) return true;
  if (Base::Text::EqualsOrdinalIgnoreCase(trimmed, "false")) return false;
  // IsTextTable relies on this exception to reject a table, so an unknown word must not quietly
  // become false.
  throw Base::FormatException("String '" + text + "' was not recognized as a valid Boolean.");
}

// Runs the job and completes the promise with its outcome.
template <class Job>
void Settle(Base::Promise<void>& promise, Job&& job) {
  // A throwing job must still complete the promise, or whoever waits on the future would wait
  // forever.
  try {
    job();
  } catch (...) {
    promise.SetException(std::current_exception());
    return;
  }
  promise.SetResult();
}

// Runs the job on a worker; the future completes when it has run.
Base::Future<void> OnWorker(std::function<void()> job) {
  Base::Promise<void> promise;
  // Captured by value, since the job may run after this function has returned.
  Localizator::Worker()->Run([promise, job = std::move(job)]() mutable { Settle(promise, job); });
  return promise.GetFuture();
}

// Once the table's text is there, the job runs on a worker with it.
Base::Future<void> OnWorkerWith(const Base::Future<std::optional<std::string>>& table,
                                std::function<void(std::optional<std::string>)> job) {
  Base::Promise<void> promise;
  table.OnCompleted([promise, job = std::move(job)](
                        const Base::Future<std::optional<std::string>>& done) mutable {
    // A failed read goes straight to the returned future and the job does not run.
    if (done.IsFaulted()) {
      promise.SetException(done.Error());
      return;
    }
    // A read that ended neither faulted nor successful becomes an absent text, which the job then
    // has to handle.
    std::optional<std::string> text = done.IsCompletedSuccessfully() ? done.Result() : std::nullopt;
    // The callback only hands over; parsing a large table here would hold up whichever thread
    // completed the read.
    Localizator::Worker()->Run([promise, job, text = std::move(text)]() mutable {
      Settle(promise, [&] { job(std::move(text)); });
    });
  });
  return promise.GetFuture();
}

// Returns a reference into the argument, so the optional must outlive its use. Callers run this
// inside a worker job, where the exception ends up in the future.
const std::string& Required(const std::optional<std::string>& text, const std::string& id) {
  if (!text || text->empty()) {
    throw Base::InvalidOperationException("The text provider " + id + " has no text table.");
  }
  return *text;
}

}  // namespace

// ---- the kept table -------------------------------------------------------------------------

void CsvLocalizatorTextsProvider::KeptTable::Keep(std::string table) {
  // The lock is needed because jobs on a worker keep the text while loads take it on the calling
  // thread.
  std::lock_guard guard(lock);
  text = std::move(table);
}

std::optional<std::string> CsvLocalizatorTextsProvider::KeptTable::Take() {
  std::lock_guard guard(lock);
  std::optional<std::string> taken = std::move(text);
  // A moved-from optional still counts as holding a value, so without the reset the next call
  // would hand out a leftover string instead of none.
  text.reset();
  return taken;
}

// ---- paths and dates ------------------------------------------------------------------------

std::string CsvLocalizatorTextsProvider::StorageFilePath() const {
  return (Platform::Application::PersistentDataPath() / ("Localization_" + Id() + ".csv")).string();
}

std::string CsvLocalizatorTextsProvider::DownloadFilePath() const {
  if (IsStreaming())
    return (std::filesystem::path("StreamingAssets") / streamingAssetName_).string();
  return textAssetReference_.Path();
}

Base::DateTime CsvLocalizatorTextsProvider::UpdateDate() {
  const Base::CultureInfo& invariant = Base::CultureInfo::InvariantCulture();
  // An unset date is filled in with the minimum date, so the parse below has text in the format it
  // expects.
  if (updateDate_.empty()) updateDate_ = Base::DateTime::MinValue().ToString("o", invariant);
  Base::DateTime date;
  try {
    // Format and culture must stay the same as in SetUpdateDate, otherwise dates already stored no
    // longer parse.
    date = Base::DateTime::ParseExact(updateDate_, "o", invariant,
                                      Base::DateTimeStyles::AssumeUniversal);
  } catch (const Base::FormatException&) {
    LogUtil::LogError("Can't parse " + updateDate_ + " for " +
                      Base::CultureInfo::CurrentCulture().Name());
    return Base::DateTime::MinValue();
  }
  return date.ToLocalTime();
}

void CsvLocalizatorTextsProvider::SetUpdateDate(const Base::DateTime& date) {
  updateDate_ = date.ToString("o", Base::CultureInfo::InvariantCulture());
}

// ---- reading the table ----------------------------------------------------------------------

CsvLocalizatorTextsProvider::Source CsvLocalizatorTextsProvider::MakeSource() const {
  // Copies what a worker job needs, so the job reads neither the provider's fields nor the
  // application's data path from another thread.
  return {StorageFilePath(), streamingAssetName_, keyColumnName_};
}

std::optional<std::string> CsvLocalizatorTextsProvider::ReadCache(const Source& source) {
  std::error_code error;
  // The overload with an error code does not throw; a check that fails counts as no cache file.
  if (!std::filesystem::exists(source.cacheFile, error)) return std::nullopt;
  std::optional<std::string> text;
  try {
    text = Loader::ReadAllText(source.cacheFile);
  } catch (const std::exception&) {
    // An unreadable file is handled like a broken one: with no text it fails the test below and is
    // moved aside.
    text.reset();
  }
  if (text && !text->empty() && IsTextTable(*text, source.keyColumnName)) return text;
  // Moved aside rather than read again or overwritten: the embedded copy serves meanwhile.
  const std::optional<std::filesystem::path> kept =
      Storage::AtomicFile::KeepCorrupt(source.cacheFile);
  LogUtil::LogErrorPrefix(kLogPrefix,
                          "The cache file " + source.cacheFile +
                              (text && text->empty() ? " is empty" : " is no text table") +
                              (kept ? "; kept as " + kept->string() : std::string()) +
                              "; the embedded table is used.");
  return std::nullopt;
}

std::optional<std::string> CsvLocalizatorTextsProvider::ReadStreaming(const Source& source) {
  return Loader::ReadFileFromStreamingAssets(source.streamingAssetName);
}

std::optional<std::string> CsvLocalizatorTextsProvider::LoadLocalizationFile() {
  // The cache comes first because it may hold a newer table than the one shipped with the app.
  if (std::optional<std::string> cache = ReadCache(MakeSource())) return cache;
  return LoadEmbeddedFile();
}

std::optional<std::string> CsvLocalizatorTextsProvider::LoadEmbeddedFile() {
  if (IsStreaming()) return ReadStreaming(MakeSource());
  if (textAssetReference_.IsNull()) return std::nullopt;
  const Platform::Ref<Platform::TextAsset> asset = textAssetReference_.LoadFromResources();
  if (!asset) return std::nullopt;
  return asset->Text();
}

// The cache is read and checked on the calling thread, so a usable cache gives an already
// completed future.
Base::Future<std::optional<std::string>> CsvLocalizatorTextsProvider::LoadLocalizationFileAsync() {
  using Result = Base::Future<std::optional<std::string>>;
  if (std::optional<std::string> cache = ReadCache(MakeSource())) return Result::FromResult(cache);
  if (IsStreaming()) return Loader::ReadFileFromStreamingAssetsAsync(streamingAssetName_);
  // A resource is read now: a lookup that waits for the load on the main thread would otherwise
  // hold up the very frame that completes an engine load.
  return Result::FromResult(LoadEmbeddedFile());
}

void CsvLocalizatorTextsProvider::WriteTable(const std::string& file, std::string_view text) {
  std::error_code ignored;
  // A failure to create the folder is dropped here, leaving the write that follows to deal with a
  // missing folder.
  std::filesystem::create_directories(std::filesystem::path(file).parent_path(), ignored);
  Storage::AtomicFile::WriteAllText(file, text);
}

bool CsvLocalizatorTextsProvider::IsTextTable(std::string_view text,
                                              std::string_view keyColumnName) {
  try {
    CsvReader reader{std::string(text)};
    // The first Read makes both the header and the first row after it available, so a table with a
    // header alone is rejected. The key column must come first, as LoadFromCsv demands too.
    if (!reader.Read() || reader.HeaderRecord().empty() ||
        reader.HeaderRecord().front() != keyColumnName) {
      return false;
    }
    // This is the flags row; a table that stops before it is not accepted.
    if (!reader.Read()) return false;
    // Cell 0 belongs to the key column and is not a flag. ParseFlag is called just for its
    // exception: an empty cell or "TRUE" passes, "yes" does not.
    for (std::size_t i = 1; i < reader.CurrentRecord().size(); ++i) {
      ParseFlag(reader.CurrentRecord()[i]);
    }
    // Reading to the end brings out a parse error in a late row now, before a load has registered
    // languages from the table.
    while (reader.Read()) {
    }
    return true;
  } catch (const Base::Exception&) {
    return false;
  }
}

std::vector<std::string> CsvLocalizatorTextsProvider::GetAllTids() {
  std::vector<std::string> keys;
  std::optional<std::string> text = LoadLocalizationFile();
  if (!text) return keys;
  CsvReader reader(std::move(*text));
  // Two reads step over the tags and flags rows, so the keys start with the third row after the
  // header. Keys are returned in table order, with duplicates kept.
  if (!reader.Read() || !reader.Read()) return keys;
  while (reader.Read()) {
    if (!reader.CurrentRecord().empty()) keys.push_back(reader.CurrentRecord().front());
  }
  return keys;
}

// ---- loads --------------------------------------------------------------------------------

bool CsvLocalizatorTextsProvider::Load(bool onlyHeaders) {
  std::optional<std::string> text = LoadLocalizationFile();
  // False means that there was no text; a table that fails to parse leaves through an exception
  // instead.
  if (!text || text->empty()) return false;
  // Must come before the next line, which moves the text away.
  if (onlyHeaders) kept_->Keep(*text);
  LoadFromCsv(keyColumnName_, std::move(*text), onlyHeaders, Self());
  return true;
}

Base::Future<void> CsvLocalizatorTextsProvider::LoadAsync(bool onlyHeaders) {
  const ProviderRef self = Self();
  const std::string key = keyColumnName_;
  // Taking empties the store, so one kept table serves one load. The text is not kept again here,
  // even for another headers-only load.
  if (std::optional<std::string> kept = kept_->Take()) {
    return OnWorker([self, key, onlyHeaders, text = std::move(*kept)]() mutable {
      LoadFromCsv(key, std::move(text), onlyHeaders, self);
    });
  }
  const std::shared_ptr<KeptTable> keep = kept_;
  if (IsStreaming()) {
    // Both the cache and the streaming asset are read inside the job, which keeps file access off
    // the calling thread.
    return OnWorker([self, keep, onlyHeaders, source = MakeSource()] {
      std::optional<std::string> text = ReadCache(source);
      if (!text) text = ReadStreaming(source);
      // With no table the job simply returns: the future completes without an error and no
      // language is registered.
      if (!text || text->empty()) return;
      if (onlyHeaders) keep->Keep(*text);
      LoadFromCsv(source.keyColumnName, std::move(*text), onlyHeaders, self);
    });
  }
  return OnWorkerWith(LoadLocalizationFileAsync(),
                      [self, keep, key, onlyHeaders, id = Id()](std::optional<std::string> text) {
                        if (onlyHeaders && text) keep->Keep(*text);
                        // The text is copied into the parser's by-value parameter, so the
                        // reference from Required is not held beyond the call.
                        LoadFromCsv(key, Required(text, id), onlyHeaders, self);
                      });
}

void CsvLocalizatorTextsProvider::LoadLanguage(const std::shared_ptr<LanguageInfo>& info) {
  // Reads the table afresh; a kept table is left for the asynchronous loads.
  std::optional<std::string> text = LoadLocalizationFile();
  if (text && !text->empty()) LoadLanguageColumnFromCsv(info, std::move(*text), Self());
}

Base::Future<void> CsvLocalizatorTextsProvider::LoadLanguageAsync(
    const std::shared_ptr<LanguageInfo>& info) {
  const ProviderRef self = Self();
  // A headers-only load followed by this call reads the table once. Loading a second language
  // afterwards goes back to the cache or the embedded copy.
  if (std::optional<std::string> kept = kept_->Take()) {
    return OnWorker([self, info, text = std::move(*kept)]() mutable {
      LoadLanguageColumnFromCsv(info, std::move(text), self);
    });
  }
  if (IsStreaming()) {
    return OnWorker([self, info, source = MakeSource(), id = Id()] {
      std::optional<std::string> text = ReadCache(source);
      if (!text) text = ReadStreaming(source);
      LoadLanguageColumnFromCsv(info, Required(text, id), self);
    });
  }
  return OnWorkerWith(LoadLocalizationFileAsync(),
                      [self, info, id = Id()](std::optional<std::string> text) {
                        LoadLanguageColumnFromCsv(info, Required(text, id), self);
                      });
}

bool CsvLocalizatorTextsProvider::RewriteLocalizationFile() {
  // Reads the embedded copy directly, because LoadLocalizationFile would prefer the existing cache
  // and write that file back onto itself.
  const std::optional<std::string> text = LoadEmbeddedFile();
  if (!text || text->empty()) {
    LogUtil::LogErrorPrefix(
        kLogPrefix, "The text provider " + Id() + " has no embedded table; its cache file stays.");
    return false;
  }
  try {
    WriteTable(StorageFilePath(), *text);
  } catch (const Base::Exception& e) {
    LogUtil::LogErrorPrefix(kLogPrefix, e.Message());
    return false;
  }
  return true;
}

// ---- parsing --------------------------------------------------------------------------------

void CsvLocalizatorTextsProvider::LoadFromCsv(const std::string& keyColumnName,
                                              std::string localizationCsvText, bool onlyHeaders,
                                              const ProviderRef& provider) {
  CsvReader reader(std::move(localizationCsvText));
  // The first Read has to precede HeaderRecord and also yields the tags row. For the rows
  // "key,en,ar", ",en-US,ar-SA", ",false,true" and "ok,OK,Na'am", it gives the header and the
  // tags, the next Read the flags, and the loop below starts at "ok".
  const bool hasTags = reader.Read();
  std::vector<std::string> names;
  for (const std::string& header : reader.HeaderRecord()) {
    if (!header.empty()) names.push_back(header);
  }
  const std::vector<std::string> tags = hasTags ? reader.CurrentRecord() : CsvReader::Record{};
  const std::vector<std::string> flags =
      hasTags && reader.Read() ? reader.CurrentRecord() : CsvReader::Record{};
  // Runs in both modes, so a headers-only load still registers the languages and attaches the
  // provider to them.
  const LanguageList languages =
      LoadLanguageHeadersFromCsv(keyColumnName, names, flags, tags, provider);
  if (onlyHeaders) return;
  while (reader.Read()) LoadLanguagesTexts(languages, reader.CurrentRecord(), provider);
  // Marked after the last row, so a parse error midway leaves these languages unmarked by this
  // load.
  for (const std::shared_ptr<LanguageInfo>& language : languages) language->MarkLoaded();
}

CsvLocalizatorTextsProvider::LanguageList CsvLocalizatorTextsProvider::LoadLanguageHeadersFromCsv(
    const std::string& keyColumnName, const std::vector<std::string>& languageNames,
    const std::vector<std::string>& isRightToLefts, const std::vector<std::string>& tags,
    const ProviderRef& provider) {
  // A table without a header compares as an empty name, avoiding front() on an empty vector.
  const std::string first = languageNames.empty() ? std::string() : languageNames.front();
  if (first != keyColumnName) {
    throw Base::FormatException(
        "Заголовок столбка ключевого поля не соответствует установленному " + first +
        "!=" + keyColumnName);
  }
  LanguageList languages;
  for (std::size_t i = 1; i < languageNames.size(); ++i) {
    // A language that is already registered is reused as it is: its tag and flag cells in this
    // table are ignored.
    std::shared_ptr<LanguageInfo> language = Localizator::GetLanguage(languageNames[i]);
    if (!language) {
      // Tags and flags rows may be shorter than the header; a missing tag is empty and a missing
      // flag means left to right.
      const std::string tag = i < tags.size() ? tags[i] : std::string();
      const bool rightToLeft = i < isRightToLefts.size() && ParseFlag(isRightToLefts[i]);
      language = std::make_shared<LanguageInfo>(languageNames[i], rightToLeft, tag);
    }
    languages.push_back(std::move(language));
  }
  // Must come before the lookups below, which find the registered object for each name.
  Localizator::SetLanguages(languages);
  // Another table may have registered the same name meanwhile: its object is the one kept.
  for (std::shared_ptr<LanguageInfo>& language : languages) {
    if (std::shared_ptr<LanguageInfo> known = Localizator::GetLanguage(language->Name())) {
      language = std::move(known);
    }
    // Attached after the swap, so the provider lands on the object that Localizator holds rather
    // than on a discarded duplicate.
    language->AddProvider(provider);
  }
  return languages;
}

void CsvLocalizatorTextsProvider::LoadLanguagesTexts(const LanguageList& languages,
                                                     const std::vector<std::string>& cells,
                                                     const ProviderRef& provider) {
  if (cells.empty()) return;
  // Language i sits in column i + 1, since column 0 is the key. With three languages and the row
  // "ok,OK,Oui", i = 0 and 1 are filled, and at i = 2 the test 3 < 3 fails, so the third language
  // gets no entry for that key.
  for (std::size_t i = 0; i < languages.size() && i + 1 < cells.size(); ++i) {
    languages[i]->AddString(cells.front(), cells[i + 1], provider);
  }
}

void CsvLocalizatorTextsProvider::LoadLanguageColumnFromCsv(
    const std::shared_ptr<LanguageInfo>& languageInfo, std::string localizationCsvText,
    const ProviderRef& provider) {
  CsvReader reader(std::move(localizationCsvText));
  const bool hasTags = reader.Read();
  const CsvReader::Record& header = reader.HeaderRecord();
  const auto column = std::find(header.begin(), header.end(), languageInfo->Name());
  // A missing column is logged, not thrown, so an asynchronous load still completes without an
  // error and the language stays as it was.
  if (column == header.end()) {
    LogUtil::LogError("Language [" + languageInfo->Name() + "] column not found");
    return;
  }
  // Turned into a number before further reads, so the rows below do not depend on an iterator into
  // the reader's header.
  const auto index = static_cast<std::size_t>(column - header.begin());
  std::vector<std::pair<std::string, std::string>> localizations;
  // This Read consumes the flags row, which would otherwise be taken for a text.
  if (hasTags && reader.Read()) {
    while (reader.Read()) {
      const CsvReader::Record& cells = reader.CurrentRecord();
      if (cells.empty()) continue;
      // A short row still yields its key: for the header "key,en,ar" the index of "ar" is 2, and
      // the row "ok,OK" has two cells, so "ok" gets an empty text.
      localizations.emplace_back(cells.front(),
                                 index < cells.size() ? cells[index] : std::string());
    }
  }
  // The rows are gathered first and handed over in one call, so a parse error midway adds nothing
  // to the language.
  LoadSingleLanguageText(languageInfo, std::move(localizations), provider);
}

void CsvLocalizatorTextsProvider::LoadSingleLanguageText(
    const std::shared_ptr<LanguageInfo>& languageInfo,
    std::vector<std::pair<std::string, std::string>> localizations, const ProviderRef& provider) {
  languageInfo->AddStrings(std::move(localizations), provider);
}

}  // namespace Quarn::Engine::Localization

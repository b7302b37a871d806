// Loading one language's column of a large text table, and the check a cache table gets before it
// is read: figures only.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "framework/storage/localization/CsvLocalizatorTextsProvider.h"
#include "framework/storage/localization/LanguageInfo.h"

namespace {

using Quarn::Engine::Localization::CsvLocalizatorTextsProvider;
using Quarn::Engine::Localization::LanguageInfo;

// Builds one CSV text in memory and times two readers over it: a full load of a single language's
// column, and the test that the text is a table at all. The text is made on the first call to
// Table and shared by both benchmarks, so they read the same bytes and the building stays outside
// the timed loops.
constexpr int kKeys = 5000;
// The load benchmark spells out "Language9", "tag9" and "Menu.Item4999", the last column and the
// last key, so a change to either count has to be carried over there.
constexpr int kLanguages = 10;

// Key column and ten languages; every text quoted, a few with commas and placeholders.
const std::string& Table() {
  static const std::string table = [] {
    std::string text = "Key";
    for (int l = 0; l < kLanguages; ++l) text += ",Language" + std::to_string(l);
    text += "\n";
    for (int l = 0; l < kLanguages; ++l) text += ",tag" + std::to_string(l);
    text += "\n";
    // The third line is empty but for "True" in the last column.
    for (int l = 0; l < kLanguages; ++l) text += l == kLanguages - 1 ? ",True" : ",";
    text += "\n";
    for (int k = 0; k < kKeys; ++k) {
      text += "Menu.Item" + std::to_string(k);
      for (int l = 0; l < kLanguages; ++l) {
        // Key 7 in language 0 reads "Text 7 in language 0, with {0} stars and ""quotes""" with its
        // outer quotes; a doubled quote stands for one quote in CSV, and the comma belongs to the
        // text. Keys 0, 7, 14 and so on to 4998 get this longer form, 715 of the 5,000.
        text += ",\"Text " + std::to_string(k) + " in language " + std::to_string(l) +
                (k % 7 == 0 ? ", with {0} stars and \"\"quotes\"\"\"" : "\"");
      }
      text += "\n";
    }
    return text;
  }();
  return table;
}

void BM_LoadOneLanguageColumn(benchmark::State& state) {
  const std::string& table = Table();
  for (auto _ : state) {
    // A new object per iteration, so no load finds texts left by the one before.
    auto language = std::make_shared<LanguageInfo>("Language9", true, "tag9");
    CsvLocalizatorTextsProvider::LoadLanguageColumnFromCsv(language, table, {});
    benchmark::DoNotOptimize(language->GetString("Menu.Item4999"));
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(table.size()));
  state.SetItemsProcessed(state.iterations() * kKeys);
}
BENCHMARK(BM_LoadOneLanguageColumn)->Unit(benchmark::kMillisecond);

void BM_CheckCacheTable(benchmark::State& state) {
  const std::string& table = Table();
  for (auto _ : state) {
    benchmark::DoNotOptimize(CsvLocalizatorTextsProvider::IsTextTable(table, "Key"));
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(table.size()));
}
BENCHMARK(BM_CheckCacheTable)->Unit(benchmark::kMillisecond);

}  // namespace

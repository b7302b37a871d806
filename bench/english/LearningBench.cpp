// The learning model's hot paths with a vocabulary of 300 words, as a long-played game holds:
// one turn of the word picker over all of them, and one spoken answer recorded, which rewrites
// the whole statistics map to the settings file.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "base/reflection/Registry.h"
#include "bench/ShippedLayers.h"
#include "english/WordvaleGameTypes.h"
#include "english/content/GeneralDescription.h"
#include "english/learning/ItemSelectHelper.h"
#include "english/learning/WordStatisticProvider.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/storage/FileStorageService.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/engine/Engine.h"

namespace {

using namespace Velmoor::App::Wordvale;
using P = WordStatisticParameterName;

constexpr int kWords = 300;

class BenchItem final : public LevelItemWithWord {};

std::string Tid(int i) { return "Say_Word" + std::to_string(i); }

std::filesystem::path Folder() {
  return std::filesystem::temp_directory_path() / "funvale-learning-bench";
}

// 300 words: two in three known with skip counts 0 to 4 and a few answers, the rest new.
struct LearningWorld {
  LearningWorld() {
    static const bool registered = [] {
      RegisterWordvaleGameTypes(Base::Reflection::Registry::Global());
      return true;
    }();
    (void)registered;
    // The lines go to the log sink; that is the sink's cost, not the model's.
    Quarn::LogUtil::LoggingDisabled = true;
    std::filesystem::remove_all(Folder());
    stats = std::make_shared<WordStatisticProvider>(
        std::make_shared<Code::Lib::Quarn::Storage::FileStorageService>("wordvale-settings.json"));
    for (int i = 0; i < kWords; ++i) {
      auto word = Platform::ScriptableObject::CreateInstance<WordDescription>();
      word->NameTextIds = {Tid(i)};
      auto item = Platform::ScriptableObject::CreateInstance<BenchItem>();
      item->Word = word;
      items.push_back(item);
      if (i % 3 == 2) continue;
      stats->SetParameter(Tid(i), P::SkipCount, i % 5);
      stats->SetParameter(Tid(i), P::TotalCorrectAnswers, i % 7);
      stats->SetParameter(Tid(i), P::ContinuousCorrectPicks, i % 2);
    }
  }
  ~LearningWorld() { Quarn::LogUtil::LoggingDisabled = false; }

  Platform::Engine engine{{.persistentDataPath = Folder(), .extensions = {}}};
  [[maybe_unused]] const bool shippedLayers = Bench::ApplyShippedLayerTables();
  std::shared_ptr<WordStatisticProvider> stats;
  std::vector<Platform::Ref<BenchItem>> items;
};

void BM_PickerTurnOver300Words(benchmark::State& state) {
  LearningWorld world;
  std::int32_t next = 0;
  for (auto _ : state) {
    const auto turn = ItemSelectHelper().Select<BenchItem>(world.items, *world.stats, 6, next, 2);
    next = turn.NextIndex;
    benchmark::DoNotOptimize(turn.SelectedItems.data());
  }
  state.SetItemsProcessed(state.iterations() * kWords);
}
BENCHMARK(BM_PickerTurnOver300Words)->Unit(benchmark::kMicrosecond);

void BM_AnswerRecordedWith300WordsStored(benchmark::State& state) {
  LearningWorld world;
  int word = 0;
  for (auto _ : state) {
    world.stats->AddCorrectAnswer(Tid(word), false);
    word = (word + 1) % kWords;
  }
}
BENCHMARK(BM_AnswerRecordedWith300WordsStored)->Unit(benchmark::kMicrosecond);

}  // namespace

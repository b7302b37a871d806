// The news feed's work on one load of 500 items: the page merged into the stored model (read
// threshold, read list), then the country and language filter and the sort, and the unread count
// the bell shows.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/Extensions.h"
#include "app/Modules.h"
#include "base/Format.h"
#include "framework/core/services/ServiceContainer.h"
#include "framework/storage/StorageService.h"
#include "platform/engine/Engine.h"
#include "shell/analytics/news/NewsProvider.h"
#include "tests/shell/backend/ClientServices.h"

namespace {

using Velmoor::Rarerar::News::NewsData;
using Velmoor::Rarerar::News::NewsProvider;

// Makes the same items on every call. The country cycle of 5 and the language cycle of 4 meet in
// 20 combinations, so 500 items hold each combination 25 times.
std::vector<NewsData> Items(int count) {
  static const char* kCountries[] = {"", "DE", "US,GB", "FR, DE", "RU"};
  static const char* kLanguages[] = {"", "English", "German,English", "French"};
  std::vector<NewsData> news;
  for (int i = 0; i < count; ++i) {
    NewsData item;
    item.Id = "news-" + std::to_string(i);
    // Item 13 gets 2021-02-14. Days stop at 28, so each date exists in its month. The dates don't
    // rise with the index (item 5 is 2025-06-06, item 6 is 2020-07-07), which gives the sort work,
    // and they repeat after 84 items.
    item.DateString = Base::Format("20{0:00}-{1:00}-{2:00}", 20 + i % 6, 1 + i % 12, 1 + i % 28);
    item.Type = i % 3 == 0 ? "BigPicture" : "Standard";
    // Ten of 500 items are pinned: 0, 50, 100 and so on.
    item.Pinned = i % 50 == 0;
    item.Country = kCountries[i % 5];
    item.Language = kLanguages[i % 4];
    news.push_back(std::move(item));
  }
  return news;
}

struct NewsWorld {
  NewsWorld() {
    App::RegisterModules();
    Platform::EngineOptions options;
    options.extensions = App::PlatformExtensions().Without({"Preferences"});
    folder = std::filesystem::temp_directory_path() / "funvale-news-bench";
    std::filesystem::create_directories(folder);
    options.persistentDataPath = folder;
    engine = std::make_unique<Platform::Engine>(options);
    auto layer = Quarn::Service::ServiceContainer::PermanentServices();
    layer->Add<Quarn::Storage::StorageService>(std::make_shared<Quarn::Storage::StorageService>());
    account = std::make_shared<Velmoor::Rarerar::Testing::FakeAccount>();
    // The language is set before the provider is given the account, so it is in place for the
    // first filtering.
    account->GameLanguage().SetValue(std::string("English"));
    provider = std::make_shared<NewsProvider>("FV.News", nullptr, account);
    // With asynchronous saving off, no save is left running when the destructor removes the
    // folder.
    provider->Model().SetIsAsyncSaving(false);
  }
  ~NewsWorld() {
    // Taken down in reverse: the provider, the account it was given, the services, the engine, and
    // last the folder they worked in.
    provider.reset();
    account.reset();
    Quarn::Service::ServiceContainer::Dispose(Quarn::Service::ServiceContainer::PermanentLayerId);
    engine.reset();
    std::filesystem::remove_all(folder);
  }

  std::filesystem::path folder;
  std::unique_ptr<Platform::Engine> engine;
  std::shared_ptr<Velmoor::Rarerar::Testing::FakeAccount> account;
  std::shared_ptr<NewsProvider> provider;
};

void BM_NewsMergeFilterSort500(benchmark::State& state) {
  NewsWorld world;
  const std::vector<NewsData> page = Items(500);
  for (auto _ : state) {
    // Every pass merges the same 500 ids, so from the second pass on the model has met them
    // before. The merge comes first because the two reads below depend on it.
    world.provider->MergePage(page, true);
    benchmark::DoNotOptimize(world.provider->FilteredNews().size());
    benchmark::DoNotOptimize(world.provider->NotReadNewsCount());
  }
  state.SetItemsProcessed(state.iterations() * 500);
}
BENCHMARK(BM_NewsMergeFilterSort500)->Unit(benchmark::kMicrosecond);

}  // namespace

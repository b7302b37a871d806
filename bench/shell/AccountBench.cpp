// Reading the server settings: a login reply whose settings hold 200 A/B test sets (the read the
// start-up makes), and the same settings read back from their stored text.
#include <benchmark/benchmark.h>

#include <string>

#include <nlohmann/json.hpp>

#include "base/Json.h"
#include "base/reflection/Registry.h"
#include "shell/ShellTypes.h"
#include "shell/backend/account/ServerSettings.h"
#include "shell/backend/commands/LoginReply.h"

namespace {

using nlohmann::json;

// Builds count test sets of three tests each, so 200 sets give 600 tests. Both benchmarks share
// this shape: the first nests it under deviceSettings in a login reply, the second turns it
// directly into ServerSettings.
json SettingsWithSets(int count) {
  // Starting from an explicit array keeps a count of 0 as [] instead of null.
  json sets = json::array();
  for (int i = 0; i < count; ++i) {
    json tests = json::array();
    // Within a set only the country list varies: Debug alone at t = 0, three codes at t = 1 and 2.
    // The option names carry the set number, so sets don't share them.
    for (int t = 0; t < 3; ++t)
      tests.push_back({{"languages", {"English", "German"}},
                       {"countryCodes", t == 0 ? json{"Debug"} : json{"US", "GB", "Default"}},
                       {"deviceTypes", {"Tablet", "Mobile"}},
                       {"overrideTestOption", ""},
                       {"selectiveReplaceTestOptions",
                        {{{"sourceTestOption", "Set" + std::to_string(i) + "_Old"},
                          {"targetTestOption", "Set" + std::to_string(i) + "_New"}}}},
                       {"testOptions",
                        {"Set" + std::to_string(i) + "_A", "Set" + std::to_string(i) + "_B",
                         "Set" + std::to_string(i) + "_{1,3,5;4}"}},
                       {"defaultOptionChance", 20},
                       {"defaultOption", "Set" + std::to_string(i) + "_A"}});
    sets.push_back({{"testSetName", "Set" + std::to_string(i)}, {"tests", tests}});
  }
  return {{"testSettings", sets},
          {"updateSettings", {{"updateURL", "https://bundles.example.invalid/"}}},
          {"globalPlatformSettings",
           {{"updatePlatformSettings", {{"hideUpdateIfMoreDays", 10}}},
            {"navigationSettings", {{"fadeInOutTime", 0.3}}}}}};
}

void BM_ReadLoginReplyWith200Sets(benchmark::State& state) {
  Velmoor::RegisterShellTypes(Base::Reflection::Registry::Global());
  // Built and dumped before the loop, so the timing covers reading and not the making of the text.
  const std::string body =
      json{{"settings", {{"platform", "Android"}, {"deviceSettings", SettingsWithSets(200)}}},
           {"user",
            {{"userId", "77"}, {"country", "US"}, {"userProperties", {{"difficultySet", "5"}}}}}}
          .dump();
  for (auto _ : state) {
    std::string error;
    // The reply lives for one pass, so the time includes freeing everything it holds.
    auto reply = Velmoor::App::LoginReply::Read(body, error);
    benchmark::DoNotOptimize(reply);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(body.size()));
}
BENCHMARK(BM_ReadLoginReplyWith200Sets)->Unit(benchmark::kMillisecond);

void BM_ReadStoredSettingsWith200Sets(benchmark::State& state) {
  // Registered here as well, because a benchmark filter can run either benchmark alone.
  Velmoor::RegisterShellTypes(Base::Reflection::Registry::Global());
  // The settings pass through the typed object and back to text, so the loop reads what the
  // serializer writes rather than the hand-built JSON.
  const std::string stored = Base::Json::Serialize(
      Base::Json::FromJson<Velmoor::App::ServerSettings>(SettingsWithSets(200)));
  for (auto _ : state) {
    auto settings = Base::Json::Deserialize<Velmoor::App::ServerSettings>(stored);
    benchmark::DoNotOptimize(settings);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(stored.size()));
}
BENCHMARK(BM_ReadStoredSettingsWith200Sets)->Unit(benchmark::kMillisecond);

}  // namespace

// The conversation player's voice look-up through four packs, as a running section in Russian
// has them: the section's Russian and English packs, then the edition's Russian and English ones.
// The clip is found in the last (its Russian form nowhere), so every pack is asked, with the
// language folder and suffix replaced for the Russian ones; and, for comparison, found in the
// first.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "app/Modules.h"
#include "bench/ShippedLayers.h"
#include "edition/core/data/IResourcePack.h"
#include "edition/core/data/MarwenConversationPlayer.h"
#include "framework/core/disposables/DisposableBase.h"
#include "platform/assets/AssetBundle.h"
#include "platform/assets/BundleWriter.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/Engine.h"

namespace VoiceLookupBench {

namespace fs = std::filesystem;
using namespace Velmoor::Marwen::Core;

constexpr const char* kVoice = "Assets/AssetBundle/Marwen/Voices/English/Right1_English.wav";
constexpr const char* kVoiceFile = "Marwen/Voices/English/Right1_English.wav";

// A loaded bundle as a voice pack: the look-up the app's pack makes of one catalogue entry.
class BundlePack final : public Quarn::Disposable::DisposableBase, public IResourcePack {
 public:
  explicit BundlePack(Platform::Ref<Platform::AssetBundle> bundle) : bundle_(std::move(bundle)) {}
  Base::Event<>& Downloaded() override { return event_; }
  Base::Event<>& Loaded() override { return event_; }
  Base::Event<>& DownloadError() override { return event_; }
  void Download() override {}
  void Load() override {}
  Platform::Ref<Platform::Object> LoadAssetObject(std::string_view path,
                                                  const Base::Reflection::Type* type,
                                                  const BundleNames&) override {
    return bundle_->LoadAsset(path, type);
  }
  bool TryLoadAssetObject(std::string_view path, const Base::Reflection::Type* type,
                          Platform::Ref<Platform::Object>& asset) override {
    asset = bundle_->Contains(path) ? bundle_->LoadAsset(path, type) : nullptr;
    return static_cast<bool>(asset);
  }
  void Dispose() override { DisposableBase::Dispose(); }

 private:
  Platform::Ref<Platform::AssetBundle> bundle_;
  Base::Event<> event_;
};

std::string ShippedVoice() {
  std::ifstream in(
      fs::path(FUNVALE_CONTENT_DIR) / "Bundles" / "marwen-common-loc-english" / kVoiceFile,
      std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A pack of its own bundle, holding the voice in `language` when `withVoice`, else another clip.
std::shared_ptr<IResourcePack> MakePack(const fs::path& root, const std::string& name,
                                        const std::string& language, bool withVoice,
                                        const std::string& voice) {
  const fs::path folder = root / name;
  fs::create_directories(folder / "Marwen" / "Voices" / language);
  const std::string file = MarwenConversationPlayer::LocalizedPath(
      withVoice ? kVoiceFile : "Marwen/Voices/English/Other_English.wav", language);
  std::ofstream(folder / file, std::ios::binary) << voice;
  std::ofstream(folder / ".bundle.json") << "{}";
  const Platform::BundleWriter::Packed packed = Platform::BundleWriter::Pack(name, folder);
  return std::make_shared<BundlePack>(Platform::AssetBundle::LoadFromMemory(packed.bytes));
}

void Lookup(benchmark::State& state, bool inFirst) {
  App::RegisterModules();
  const fs::path root = fs::temp_directory_path() / "funvale-edition-voice-bench";
  fs::remove_all(root);
  Platform::Engine engine{{.persistentDataPath = root / "data", .extensions = {}}};
  [[maybe_unused]] const bool shippedLayers = Bench::ApplyShippedLayerTables();
  const std::string voice = ShippedVoice();
  const auto set = [&](const std::string& owner, bool russianHas, bool englishHas) {
    auto packs = std::make_shared<LocalizationPacks>();
    packs->emplace_back("Russian",
                        MakePack(root, owner + "-loc-russian", "Russian", russianHas, voice));
    packs->emplace_back("English",
                        MakePack(root, owner + "-loc-english", "English", englishHas, voice));
    return packs;
  };
  const LocalizationPacksPtr edition = set("edition", false, !inFirst);
  const LocalizationPacksPtr section = set("section", inFirst, false);
  MarwenConversationPlayer player(nullptr, edition);
  player.Add(section);
  const MarwenConversationPlayer::ClipReference reference(kVoice);
  std::string found;
  if (!player.FindClip(reference, &found)) {
    state.SkipWithError("the voice is in none of the packs");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(player.FindClip(reference).Get());
  player.Dispose();
  for (const auto& packs : {edition, section})
    for (const auto& [language, pack] : *packs) pack->Dispose();
}

void BM_VoiceLookupThroughFourPacks(benchmark::State& state) { Lookup(state, false); }
BENCHMARK(BM_VoiceLookupThroughFourPacks)->Unit(benchmark::kMicrosecond);

void BM_VoiceLookupFoundInTheFirstPack(benchmark::State& state) { Lookup(state, true); }
BENCHMARK(BM_VoiceLookupFoundInTheFirstPack)->Unit(benchmark::kMicrosecond);

}  // namespace VoiceLookupBench

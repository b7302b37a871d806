// A 100-level section (10 blocks of 10 levels, three activities each, the first half played)
// built from its descriptor and the child's save, and its levels linked to the section map.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/Extensions.h"
#include "base/Format.h"
#include "base/reflection/Registry.h"
#include "classroom/ClassroomGameTypes.h"
#include "classroom/core/ClassroomData.h"
#include "classroom/core/ClassroomDataManager.h"
#include "classroom/core/ClassroomDescriptors.h"
#include "classroom/core/ClassroomLoadingManager.h"
#include "classroom/core/ClassroomSaveData.h"
#include "classroom/navigation/ClassroomSectionMapConfig.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/engine/Engine.h"

// Named, so that its helpers do not meet the other classroom benchmarks' in a unity batch.
namespace SectionBuildBench {

using namespace Velmoor::App::Classroom;

// With kLevelsPerBlock this gives the 100 levels named in the benchmarks; change both names along
// with the numbers.
constexpr int kBlocks = 10;
constexpr int kLevelsPerBlock = 10;

// Both benchmarks call this before they create a world, since the world makes configuration
// objects in its constructor.
void RegisterSectionBenchTypes() {
  static const bool registered = [] {
    RegisterClassroomGameTypes(Base::Reflection::Registry::Global());
    return true;
  }();
  (void)registered;
}

// Describes one section three times over, as a descriptor, as a map configuration and as a save.
// Nothing but equal id strings ties the three together, so the ids have to be built in one place.
struct SectionWorld {
  SectionWorld() {
    config = Platform::ScriptableObject::CreateInstance<ClassroomConfig>();
    auto section = Platform::ScriptableObject::CreateInstance<ClassroomSectionConfig>();
    section->SetName("Math");
    section->Bundle = "math";
    ClassroomSectionDescriptor descriptor;
    descriptor.Type = "Math";
    for (int b = 1; b <= kBlocks; ++b) {
      // Ids count from 1: the second block is "MathBlock2" and its seventh level
      // "MathBlock2Level7". The level id contains the block id, so ids do not repeat across
      // blocks.
      const std::string blockId = Base::Format("MathBlock{0}", b);
      // The reference is used only within this pass of the loop, since the next emplace_back may
      // move the elements. The same holds for the level below.
      auto& block = descriptor.Blocks.emplace_back();
      block.Id = blockId;
      block.SectionId = "Math";
      auto blockConfig =
          Platform::ScriptableObject::CreateInstance<ClassroomSectionMapBlockConfig>();
      blockConfig->Data.Id = blockId;
      // Declared inside the block loop, so the chain of levels starts afresh in each block.
      std::string previous;
      for (int l = 1; l <= kLevelsPerBlock; ++l) {
        const std::string levelId = Base::Format("{0}Level{1}", blockId, l);
        auto& level = block.Levels.emplace_back();
        level.Id = levelId;
        level.BlockId = blockId;
        for (int a = 0; a < 3; ++a)
          level.Activities.push_back(
              {"MathMakeMathrackOneMoreOneLess", {{"number", "3"}, {"maxNumber", "10"}}});
        auto mapLevel = std::make_shared<ClassroomSectionMapBlockData::Level>();
        mapLevel->Id = levelId;
        // The first level of a block has no predecessor and names itself; level 2 names level 1,
        // and so on up to level 10.
        mapLevel->PreviousLevelId = previous.empty() ? levelId : previous;
        // Level 10 closes its block as the exam; levels 1 to 9 are required.
        mapLevel->Type = l == kLevelsPerBlock ? ClassroomSectionMapBlockData::LevelType::Exam
                                              : ClassroomSectionMapBlockData::LevelType::Required;
        blockConfig->Data.Levels.push_back(mapLevel);
        previous = levelId;
      }
      section->Blocks.push_back(blockConfig);
    }
    config->SectionsListConfig.Sections.push_back({"Math", false});
    config->SectionsDataConfigs.push_back(descriptor);
    auto collector = Platform::ScriptableObject::CreateInstance<ClassroomSectionsFolderCollector>();
    collector->SetItems({section});
    config->_sectionsCollector = collector;

    // The first half of the section played, each level at 80.
    const ClassroomLoadingManager empty([this] { return config; }, [] { return nullptr; },
                                        [] { return std::string("1.0"); });
    // The manager named empty is given no save, so this section carries no earlier results, and
    // the 80s set next are the only ones written into the save.
    auto played = empty.GetSectionData("Math");
    // Covers indices 0 to 4, that is "MathBlock1" to "MathBlock5": 50 levels with a result and 50
    // without.
    for (int b = 0; b < kBlocks / 2; ++b)
      for (const auto& level : played->Blocks[b]->Levels) level->Result = 80;
    save = std::make_shared<ClassroomSaveData>();
    // Has to follow the loop, because the save is filled from the section as it stands at this
    // moment.
    save->UpdateSectionDetailSave(*played);
  }

  // Comes before config and save, so the engine is there when the constructor creates its first
  // configuration object and is destroyed after them.
  Platform::Engine engine{
      {.persistentDataPath = std::filesystem::temp_directory_path() / "funvale-classroom-bench",
       .extensions = ::App::PlatformExtensions().Without({"Preferences"})}};
  Platform::Ref<ClassroomConfig> config;
  std::shared_ptr<ClassroomSaveData> save = std::make_shared<ClassroomSaveData>();
};

void BM_BuildA100LevelSection(benchmark::State& state) {
  RegisterSectionBenchTypes();
  SectionWorld world;
  // The suppliers capture the world by reference, so it is declared first and outlives the
  // manager. The save supplier returns the half-played save, which makes merging results part of
  // the timed work.
  const ClassroomLoadingManager loading([&world] { return world.config; },
                                        [&world] { return world.save; },
                                        [] { return std::string("1.0"); });
  std::size_t levels = 0;
  for (auto _ : state) {
    const auto section = loading.GetSectionData("Math");
    // The first block stands for all of them, which holds because they are built with the same
    // number of levels: 10 * 10 = 100.
    levels = section->Blocks.size() * section->Blocks[0]->Levels.size();
    benchmark::DoNotOptimize(section);
  }
  state.counters["levels"] = static_cast<double>(levels);
}
BENCHMARK(BM_BuildA100LevelSection)->Unit(benchmark::kMicrosecond);

void BM_LinkA100LevelSectionToItsMap(benchmark::State& state) {
  RegisterSectionBenchTypes();
  SectionWorld world;
  const ClassroomLoadingManager loading([&world] { return world.config; },
                                        [&world] { return world.save; },
                                        [] { return std::string("1.0"); });
  ClassroomDataManager store([&world] { return world.config; });
  // Loading happens once, ahead of the loop, so the figure covers the linking alone. The store is
  // not refilled between passes, so later passes link levels that already went through an earlier
  // one.
  store.UpdateSectionData(loading.GetSectionData("Math"));
  for (auto _ : state) {
    store.ActualizeSectionData("Math");
    // Index 1 is the second level, the first one whose predecessor is a different level. Reading
    // its link keeps the result of the pass in use, so the work cannot be optimised away.
    benchmark::DoNotOptimize(store.GetSectionData("Math")->Blocks[0]->Levels[1]->PreviousLevelData);
  }
}
BENCHMARK(BM_LinkA100LevelSectionToItsMap)->Unit(benchmark::kMicrosecond);

}  // namespace SectionBuildBench

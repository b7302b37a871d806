/*
 * Answers lookups in the classroom's content assets and derives a section's map data and bundle
 * names from them. Lookups scan their list in order, take the first match and return null when
 * nothing fits, so callers must test the result. For downloads, GetSectionBundleQuery asks the
 * overload without arguments, which gathers language and common bundles from the running service
 * and leaves the ordering to the overload with two.
 */
#include "classroom/core/ClassroomDescriptors.h"

#include "classroom/core/ClassroomData.h"
#include "classroom/core/ClassroomService.h"
#include "classroom/navigation/ClassroomSectionMapConfig.h"
#include "framework/core/logging/LogUtil.h"
#include "shell/app/services/IClassroomService.h"
#include "shell/content/bundles/AssetsManager.h"

namespace Velmoor::App::Classroom {

// The pairs ("a", "1") and ("a", "2") give a = "1" and one logged error; the remaining properties
// are still read.
OrderedMap<std::string> ClassroomLevelDescriptor::Activity::GetDictionaryProperties() const {
  OrderedMap<std::string> properties;
  for (const Property& property : Properties) {
    if (!properties.TryAdd(property.Key, property.Value)) {
      Quarn::LogUtil::LogError("Activity " + Config + " repeats property \"" + property.Key +
                               "\"; the first value is kept");
    }
  }
  return properties;
}

// The pointer leads into SectionsDataConfigs, so it must not be kept across a change to that list.
const ClassroomSectionDescriptor* ClassroomConfig::GetSectionDataConfig(
    const std::string& sectionType) const {
  for (const ClassroomSectionDescriptor& descriptor : SectionsDataConfigs)
    if (descriptor.Type == sectionType) return &descriptor;
  return nullptr;
}

Platform::Ref<ClassroomSectionConfig> ClassroomConfig::GetSectionConfig(
    const std::string& sectionName) const {
  const ClassroomSectionsFolderCollector* collector = _sectionsCollector.Get();
  if (collector == nullptr) return nullptr;
  // Empty entries are skipped, and the match is on the asset's name, not on a section type.
  for (const Platform::Ref<ClassroomSectionConfig>& config : collector->Assets())
    if (config && config->Name() == sectionName) return config;
  return nullptr;
}

Platform::Ref<ClassroomSectionMapBlockConfig> ClassroomSectionConfig::GetBlock(
    const std::string& blockId) const {
  for (const Platform::Ref<ClassroomSectionMapBlockConfig>& block : Blocks)
    if (block && block->Data.Id == blockId) return block;
  return nullptr;
}

const ClassroomSectionConfig::Goal* ClassroomSectionConfig::GetGoal(
    const std::string& goalId) const {
  for (const Goal& goal : Goals)
    if (goal.Id == goalId) return &goal;
  return nullptr;
}

// Null can mean that the block is missing or that it has no analyzer.
Platform::Ref<ExamLevelAnalyzerBase> ClassroomSectionConfig::GetBlockAnalyzer(
    const std::string& blockId) const {
  const Platform::Ref<ClassroomSectionMapBlockConfig> block = GetBlock(blockId);
  return block ? block->ExamAnalyzer : nullptr;
}

std::shared_ptr<ClassroomSectionMapData> ClassroomSectionConfig::GetSectionMapData() const {
  auto mapData = std::make_shared<ClassroomSectionMapData>();
  mapData->Version = MapVersion;
  mapData->SectionId = Name();
  for (const Platform::Ref<ClassroomSectionMapBlockConfig>& block : Blocks) {
    // Skipped blocks leave no gap, so positions in the map data can differ from positions in
    // Blocks; match blocks by Id.
    if (!block || block->CommingSoon) continue;
    // Copied, so replacing fields in the map data leaves the config asset as it was.
    mapData->Blocks.push_back(std::make_shared<ClassroomSectionMapBlockData>(block->Data));
  }
  return mapData;
}

std::string ClassroomSectionConfig::GetSectionLocalizedBundleName(
    const std::string& languageName) const {
  return Bundle + "-loc-" + languageName;
}

std::vector<std::string> ClassroomSectionConfig::GetSectionBundlesList(
    const std::string& languageName, const std::vector<std::string>& commonBundles) const {
  std::vector<std::string> bundles;
  bundles.reserve(3 + commonBundles.size());
  bundles.push_back(Bundle);
  // With Bundle "math", "en" adds "math-loc-en" in second place. An empty language adds nothing,
  // where it would otherwise yield "math-loc-".
  if (!languageName.empty()) bundles.push_back(GetSectionLocalizedBundleName(languageName));
  bundles.push_back(GetSectionCommonBundleName());
  bundles.insert(bundles.end(), commonBundles.begin(), commonBundles.end());
  return bundles;
}

std::vector<std::string> ClassroomSectionConfig::GetSectionBundlesList() const {
  const std::shared_ptr<IClassroomService> service = ClassroomUtils::Service();
  if (!service) {
    Quarn::LogUtil::LogError("No classroom service: the bundles of section " + Name() +
                             " lack the localized and the configured ones");
    // Still returns the section's own bundle and its common one.
    return GetSectionBundlesList({}, {});
  }
  // The language comes from the interface, but the config needs the concrete service. Should the
  // cast fail, only the configured bundles drop out.
  const auto classroom = std::dynamic_pointer_cast<ClassroomService>(service);
  const ClassroomConfig* config = classroom ? classroom->Config().Get() : nullptr;
  static const std::vector<std::string> kNoBundles;
  return GetSectionBundlesList(service->LanguageName(),
                               config != nullptr ? config->CommonActivitiesBundles() : kNoBundles);
}

Brisola::Funvale::AssetBundles::BundleQueryState ClassroomSectionConfig::GetSectionBundleQuery()
    const {
  const auto manager = Brisola::Funvale::AssetBundles::AssetsManager::Instance();
  if (!manager) return {};
  return manager->GetBundlesQuery(GetSectionBundlesList());
}

}  // namespace Velmoor::App::Classroom

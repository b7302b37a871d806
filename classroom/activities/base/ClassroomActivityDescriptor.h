#pragma once
// ClassroomActivityDescriptor: one kind of classroom activity, a configuration asset whose asset
// name is what activity records put in their Config. It names the activity's bundles, its view
// template (whose root carries the activity's ClassroomActivityBase), the task text of the FAQ
// popup and the level-descriptor events that adjust phrases and parameters per level; its debug
// levels are sample parameter sets for the debug menu. Authored data; main thread only.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/reflection/Attribute.h"
#include "classroom/activities/base/ClassroomActivityData.h"
#include "classroom/activities/base/LevelDescriptorEvent.h"
#include "framework/engine/assets/AssetReference.h"
#include "framework/engine/assets/ChildAssetProperty.h"
#include "framework/engine/assets/ParentAsset.h"
#include "framework/engine/assets/ScriptableObjectLocationAware.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/engine/Object.h"

namespace Platform {
class GameObject;
}

namespace Velmoor::App::Classroom {

// A marker for the authors' localisation tooling: the field's texts are no localisation keys.
class OmitLocalizationNameCollectionAttribute final : public Base::Reflection::Attribute {};

template <class T>
struct Property {
  std::string _name;
  T _value{};

  const std::string& Name() const noexcept { return _name; }
  const T& Value() const noexcept { return _value; }
  bool operator==(const Property&) const = default;
};

struct IntProperty : Property<std::int32_t> {};
struct StringProperty : Property<std::string> {};
struct BoolProperty : Property<bool> {};

struct DebugLevelDescriptor {
  std::vector<StringProperty> _debugStringProperties;

  const std::vector<StringProperty>& DebugStringProperties() const noexcept {
    return _debugStringProperties;
  }
};

class ClassroomActivityDescriptor : public Quarn::Engine::ScriptableObjectWithChildren {
 public:
  ClassroomActivityDescriptor() = default;

  const std::string& MainBundle() const noexcept { return _mainBundle; }
  const std::vector<std::string>& AdditionalBundles() const noexcept { return _additionalBundles; }
  Quarn::Engine::AssetReference<Platform::GameObject>& View() noexcept { return _view; }
  const std::string& PreviewIconName() const noexcept { return _previewIconName; }
  const std::string& FaqTextTid() const noexcept { return _faqTextTid; }
  const std::vector<std::string>& LocalizationFiles() const noexcept { return _localizationFiles; }
  void SetLocalizationFiles(std::vector<std::string> files) {
    _localizationFiles = std::move(files);
  }
  // A new array of the stored events; none when no list is stored.
  std::optional<std::vector<Platform::Ref<LevelDescriptorEvent>>> LevelDescriptors() const {
    return _levelDescriptorsEvents.Items();
  }
  std::int32_t DebugOrder() const noexcept { return _debugOrder; }
  std::int32_t DebugBlockIndex() const noexcept { return _debugBlockIndex; }
  const std::vector<DebugLevelDescriptor>& DebugLevels() const noexcept { return _debugLevels; }

  // Writes debug level i's string properties (i wraps around the list) into props; right after
  // the first one, the default tutorial-video paths unless props has "tutorialQuality360".
  void FillProperties(ClassroomActivityProperties& props, std::int32_t i) const;

  std::string _mainBundle;
  std::vector<std::string> _additionalBundles;
  Quarn::Engine::AssetReference<Platform::GameObject> _view;
  std::string _previewIconName;
  std::string _faqTextTid;
  std::vector<std::string> _localizationFiles;
  Quarn::Engine::ChildAssetProperty<LevelDescriptorEvent> _levelDescriptorsEvents;
  std::int32_t _debugOrder = 0;
  std::int32_t _debugBlockIndex = 0;
  std::vector<DebugLevelDescriptor> _debugLevels;
};

// Every activity descriptor of its folder.
class ClassroomActivitiesFolderCollector
    : public Quarn::Engine::AssetsFolderCollector<ClassroomActivityDescriptor> {
 public:
  ClassroomActivitiesFolderCollector() = default;
};

}  // namespace Velmoor::App::Classroom

#pragma once
// The shipped classroom content loaded as the classroom loads it: the descriptor from the
// resources, both main bundles (the curriculum, the math section's configuration, the activity
// configuration and its descriptors) and any bundle of the content folder, packed as the build
// packs it.

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "classroom/activities/base/ClassroomActivityBase.h"
#include "classroom/activities/base/ClassroomActivityConfig.h"
#include "classroom/activities/base/ClassroomActivityDescriptor.h"
#include "classroom/core/ClassroomDescriptors.h"
#include "classroom/core/ClassroomGameContent.h"
#include "platform/animation/Animator.h"
#include "platform/assets/AssetBundle.h"
#include "platform/assets/Resources.h"
#include "platform/engine/GameObject.h"
#include "tests/classroom/content/ShippedBundles.h"
#include "tests/shell/app/ShellAppTest.h"

namespace Velmoor::App::Classroom::Testing {

// A lesson the classroom ships: its descriptor's name, its bundle, and a check of its view's root
// that returns the phrase ids the view names.
struct ShippedLesson {
  const char* descriptor;
  const char* bundle;
  std::function<std::vector<std::string>(const Platform::Ref<Platform::GameObject>&)> check;
};

// What every lesson's view needs of the activity base: its camera, the mascot with its sounds, the
// help hand and the opening phrases (returned).
std::vector<std::string> ExpectActivityBase(const ClassroomActivityBase& lesson);
// The names of the animator's parameters (none without an animator).
std::vector<std::string> AnimatorParameters(const Platform::Ref<Platform::Animator>& animator);
// The animator has a controller with each of these parameters.
void ExpectParameters(const Platform::Ref<Platform::Animator>& animator,
                      std::initializer_list<const char*> wanted);

class ClassroomContentTest : public ::Velmoor::App::Testing::ShellAppTest {
 protected:
  template <class T>
  using Ref = Platform::Ref<T>;

  static constexpr const char* kMain = "classroom-main";
  static constexpr const char* kMainFV = "classroom-main-fv";
  static constexpr const char* kLocalized = "classroom-math-loc-english";

  // The folder's bundle, packed as the build packs it and loaded into memory (once).
  Ref<Platform::AssetBundle> Load(const std::string& name) { return shipped_.Load(name); }
  static Ref<ClassroomGameContent> Content() {
    return Platform::Resources::Load<ClassroomGameContent>("Configs/Contents/Classroom");
  }
  // Both main bundles, as the classroom loads them: each names assets of the other.
  Ref<Platform::AssetBundle> LoadMain() {
    const auto fv = Load(kMainFV);
    const auto main = Load(kMain);
    return fv && main ? main : Ref<Platform::AssetBundle>{};
  }
  Ref<ClassroomConfig> Config() {
    const auto bundle = LoadMain();
    return bundle ? bundle->LoadAsset<ClassroomConfig>(
                        "Assets/AssetBundle/Classroom/Main/ClassroomConfig.asset")
                  : Ref<ClassroomConfig>{};
  }
  Ref<ClassroomActivityConfig> ActivityConfig() {
    const auto bundle = LoadMain() ? Load(kMainFV) : Ref<Platform::AssetBundle>{};
    return bundle ? bundle->LoadAsset<ClassroomActivityConfig>(
                        "Assets/Classroom/Assets/Main/ClassroomActivityConfig.asset")
                  : Ref<ClassroomActivityConfig>{};
  }
  Ref<ClassroomSectionConfig> MathConfig() {
    const auto config = Config();
    if (!config || !config->_sectionsCollector) return {};
    for (const auto& section : config->_sectionsCollector->Items())
      if (section && section->Name() == "Math") return section;
    return {};
  }
  Ref<ClassroomActivityDescriptor> Descriptor(const std::string& name) {
    const auto config = ActivityConfig();
    if (!config || !config->_activitiesCollector) return {};
    for (const auto& descriptor : config->_activitiesCollector->Items())
      if (descriptor && descriptor->Name() == name) return descriptor;
    return {};
  }
  template <class C>
  Ref<C> Template(const std::string& bundle, const std::string& path) {
    const auto loaded = Load(bundle);
    const auto object =
        loaded ? loaded->LoadAsset<Platform::GameObject>(path) : Ref<Platform::GameObject>{};
    EXPECT_TRUE(object) << bundle << ": " << path;
    return object ? object->GetComponent<C>() : Ref<C>{};
  }

  // Each lesson ships in a bundle of its own (a name holding "-activity-") with a descriptor the
  // debug menu can start (a debug level in a block), and a view that passes the lesson's check
  // and can be instantiated; each phrase the view names is in the section's localized bundle.
  void ExpectShipped(const std::vector<ShippedLesson>& lessons);

  ShippedBundles shipped_;
};

}  // namespace Velmoor::App::Classroom::Testing

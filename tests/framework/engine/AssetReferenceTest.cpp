#include "framework/engine/assets/AssetReference.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "base/Json.h"
#include "base/reflection/Builder.h"
#include "framework/FrameworkTypes.h"
#include "framework/engine/assets/AssetRegistration.h"
#include "framework/engine/assets/ChildAssetProperty.h"
#include "framework/engine/assets/ProjectUtil.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/assets/TextAsset.h"
#include "platform/engine/Application.h"
#include "platform/testing/EngineTest.h"

namespace Quarn::Engine {
namespace {

namespace fs = std::filesystem;
using Platform::TextAsset;

class Provider : public Platform::ScriptableObject {};
class OtherAsset : public Platform::ScriptableObject {};

// What a configuration document fills.
struct Holder {
  AssetReference<TextAsset> Table;
  ChildAssetProperty<Provider> Providers;
};

void RegisterTestTypes() {
  using namespace Base::Reflection;
  Registry& registry = Registry::Global();
  RegisterFrameworkTypes(registry);
  if (registry.FindModule("Quarn.Tests.Assets") != nullptr) return;
  ModuleBuilder m = registry.AddModule({.fullName = "Quarn.Tests.Assets", .references = {"Quarn"}});
  RegisterAssetReference<TextAsset>(m);
  RegisterChildAssetProperty<Provider>(m);
  m.Class<Provider>("Quarn.Tests.Assets.Provider")
      .Base<Platform::ScriptableObject>()
      .DefaultConstructor();
  m.Class<OtherAsset>("Quarn.Tests.Assets.OtherAsset")
      .Base<Platform::ScriptableObject>()
      .DefaultConstructor();
  m.Struct<Holder>("Quarn.Tests.Assets.Holder")
      .Field("Table", &Holder::Table)
      .Field("Providers", &Holder::Providers);
}

class AssetReferenceTest : public Platform::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterTestTypes();
  }
  static void WriteResource(const std::string& path, const std::string& text) {
    const fs::path file = Platform::Application::DataPath() / "Resources" / path;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
  }
};

TEST_F(AssetReferenceTest, TheResourcePathIsWhatFollowsResourcesUpToTheFirstPoint) {
  const struct {
    const char* path;
    const char* resource;
  } cases[] = {
      {"Assets/Game/Resources/Sounds/Bell.wav", "Sounds/Bell"},
      {"Assets/Resources/Levels/level.1.json", "Levels/level"},
      {"Assets/Resources/Texts/Local", "Texts/Local"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(AssetReference<TextAsset>(c.path).GetResourceRelativePath(), c.resource) << c.path;
  }
  EXPECT_TRUE(ExpectNoErrors());
  EXPECT_EQ(CountLog("No assetReference linked"), 0);
  // Outside a resources folder the cut kept an arbitrary tail ("cal.csv" from its tenth
  // character on); such a path names no resource.
  EXPECT_EQ(AssetReference<TextAsset>("Texts/Local.csv").GetResourceRelativePath(), "");
  EXPECT_EQ(CountLog("No assetReference linked to this AssetReference", Platform::LogType::Warning),
            1);
  const AssetReference<> bell("Assets/Game/Resources/Sounds/Bell.wav", "g1", "sounds");
  EXPECT_EQ(bell.Name(), "Bell");
  EXPECT_EQ(bell.BundleName(), "sounds");
  EXPECT_TRUE(bell.IsNotNull());
  EXPECT_TRUE(bell.Equals(AssetReference<>("Assets/Game/Resources/Sounds/Bell.wav", "g1")));
  EXPECT_FALSE(bell.Equals(AssetReference<>("Assets/Game/Resources/Sounds/Bell.wav", "g2")));
}

TEST_F(AssetReferenceTest, LoadsFromTheBuiltInResourcesNowOrInALaterFrame) {
  WriteResource("Texts/Local.csv", "Key,en");
  const AssetReference<TextAsset> table("Assets/Resources/Texts/Local.csv");
  Platform::Ref<TextAsset> now = table.LoadFromResources();
  ASSERT_TRUE(now);
  EXPECT_EQ(now->Text(), "Key,en");
  Base::Future<Platform::Ref<TextAsset>> later = table.LoadFromResourcesAsync();
  EXPECT_FALSE(later.IsDone());
  Step(2);
  ASSERT_TRUE(later.IsCompletedSuccessfully());
  EXPECT_TRUE(later.Result() == now);
  EXPECT_FALSE(AssetReference<TextAsset>("Assets/Resources/Texts/None.csv").LoadFromResources());
  EXPECT_TRUE(ExpectNoErrors());
}

TEST_F(AssetReferenceTest, AnEmptyReferenceWarnsAndLoadsNothing) {
  const AssetReference<TextAsset> empty;
  EXPECT_TRUE(empty.IsNull());
  EXPECT_FALSE(empty.LoadFromResources());
  EXPECT_EQ(CountLog("No assetReference linked to this AssetReference", Platform::LogType::Warning),
            1);
  // The asynchronous load used to never complete, leaving an awaiting caller waiting for good.
  Base::Future<Platform::Ref<TextAsset>> none = empty.LoadFromResourcesAsync();
  ASSERT_TRUE(none.IsCompletedSuccessfully());
  EXPECT_FALSE(none.Result());
  Base::Future<Platform::Ref<TextAsset>> outside =
      AssetReference<TextAsset>("Texts/Local.csv").LoadFromResourcesAsync();
  ASSERT_TRUE(outside.IsCompletedSuccessfully());
  EXPECT_FALSE(outside.Result());
  EXPECT_FALSE(AssetReference<TextAsset>("Texts/Local.csv").LoadFromResources());
}

TEST_F(AssetReferenceTest, AReferenceLoadsOnceWhileItsAssetLives) {
  AssetReference<TextAsset> reference("Assets/Resources/T.csv", "id", "bundle");
  int loads = 0;
  const AssetReference<>::Loader load = [&](AssetReference<>& self, const Base::Any& context) {
    ++loads;
    EXPECT_EQ(self.Path(), "Assets/Resources/T.csv");
    const int previous = context.HasValue() ? context.Cast<int>() : 0;
    return std::pair{Base::Any::From(previous + 1),
                     Platform::Ref<Platform::Object>(
                         Platform::Object::CreateAsset<TextAsset>(std::string("text")))};
  };
  const Platform::Ref<TextAsset> first = reference.GetCachedOrLoad(load);
  ASSERT_TRUE(first);
  EXPECT_TRUE(reference.GetCachedOrLoad(load) == first);
  EXPECT_EQ(loads, 1);
  EXPECT_TRUE(reference.LoadFromResources() == first);  // the resource loads read the cache
  Platform::Object::DestroyImmediate(first);
  const Platform::Ref<TextAsset> second = reference.GetCachedOrLoad(load);
  EXPECT_EQ(loads, 2);
  EXPECT_TRUE(second);
  EXPECT_FALSE(second == first);
  EXPECT_EQ(reference.ContextData().Cast<int>(), 2);  // the context was handed back and replaced

  // A load that gives no asset still replaces the context; the next call loads again.
  AssetReference<TextAsset> missing("Assets/Resources/None.csv");
  int misses = 0;
  const AssetReference<>::Loader nothing = [&](AssetReference<>&, const Base::Any&) {
    ++misses;
    return std::pair{Base::Any::From(std::string("bundle entry")),
                     Platform::Ref<Platform::Object>()};
  };
  EXPECT_FALSE(missing.GetCachedOrLoad(nothing));
  EXPECT_FALSE(missing.GetCachedOrLoad(nothing));
  EXPECT_EQ(misses, 2);
  EXPECT_EQ(missing.ContextData().Cast<std::string>(), "bundle entry");
  // An asset that is no T gives none.
  AssetReference<TextAsset> wrong("Assets/Resources/W.asset");
  EXPECT_FALSE(wrong.GetCachedOrLoad([](AssetReference<>&, const Base::Any&) {
    return std::pair{Base::Any(), Platform::Ref<Platform::Object>(
                                      Platform::ScriptableObject::CreateInstance<Provider>())};
  }));
}

TEST_F(AssetReferenceTest, DocumentsFillReferencesAndChildAssets) {
  Holder holder;
  EXPECT_FALSE(holder.Providers.Items().has_value());
  Base::Json::Populate(Base::Reflection::ObjectRef::Of(&holder),
                       Base::Json::Parse(R"({"Table": {"_path": "Assets/Resources/T.csv",
                                                       "_guid": "abc", "_bundleName": "b"}})"));
  EXPECT_EQ(holder.Table.Path(), "Assets/Resources/T.csv");
  EXPECT_EQ(holder.Table.Guid(), "abc");
  EXPECT_EQ(holder.Table.BundleName(), "b");

  Platform::Ref<Provider> first = Platform::ScriptableObject::CreateInstance<Provider>();
  holder.Providers.SetItems(std::vector<Platform::Ref<Platform::ScriptableObject>>{first, nullptr});
  auto items = holder.Providers.Items();
  ASSERT_TRUE(items.has_value());
  ASSERT_EQ(items->size(), 2u);
  EXPECT_TRUE((*items)[0] == first);
  EXPECT_FALSE((*items)[1]);
  holder.Providers.SetItems(std::vector<Platform::Ref<Platform::ScriptableObject>>{
      Platform::ScriptableObject::CreateInstance<OtherAsset>()});
  EXPECT_THROW(holder.Providers.Items(), Base::InvalidCastException);
}

TEST_F(AssetReferenceTest, TheProjectFolderHoldsTheDataFolder) {
  Platform::Application::SetDataPath(TempFolder() / "Game" / "Assets");
  EXPECT_EQ(EngineEditorOnly::ProjectUtil::ProjectPath(), (TempFolder() / "Game").string() + "/");
  Platform::Application::SetDataPath((TempFolder() / "Game" / "Assets").string() + "/");
  EXPECT_EQ(EngineEditorOnly::ProjectUtil::ProjectPath(), (TempFolder() / "Game").string() + "/");
}

}  // namespace
}  // namespace Quarn::Engine

/*
 * Checks how asset references, collectors, child-asset events, parent assets and type references
 * resolve, mostly against a recording service that stands in for real asset loading. A test puts
 * assets into the service's map by path, resolves references through AssetProvider, and then reads
 * the recorded calls and the load count to see whether the service was asked at all. The small
 * classes declared between the tests supply the concrete types that the templates and callbacks
 * need. The fixture adds the service before each test and disposes its container layer afterwards.
 */
#include "framework/engine/assets/AssetProvider.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "base/Json.h"
#include "base/reflection/ObjectRef.h"
#include "framework/core/services/ServiceContainer.h"
#include "framework/engine/ScriptableObjectSingleton.h"
#include "framework/engine/assets/EventChildAssetProperty.h"
#include "framework/engine/assets/ParentAsset.h"
#include "framework/engine/assets/ScriptableObjectLocationAware.h"
#include "framework/engine/assets/TypeReference.h"
#include "framework/engine/assets/iOSAlternativeIconsConfig.h"
#include "framework/engine/scene/DrawingPencil.h"
#include "framework/engine/sound/SoundPlayer.h"
#include "platform/assets/TextAsset.h"
#include "platform/engine/Application.h"
#include "tests/framework/engine/EngineKitTest.h"
#include "tests/framework/engine/assets/RecordingAssetServices.h"

namespace Quarn::Engine {
namespace {

using EngineTests::RecordingAssetProviderService;
using Platform::Ref;
using Platform::TextAsset;

// The fixture registers the recording types first, then adds the service to the permanent layer,
// and keeps a shared pointer to the same object. AssetProvider reaches it through the container
// while the tests fill and inspect it through the pointer.
class AssetProviderTest : public EngineTests::EngineKitTest {
 protected:
  void SetUp() override {
    EngineKitTest::SetUp();
    EngineTests::RegisterRecordingAssetServices();
    service = Service::ServiceContainer::Add(Service::ServiceContainer::PermanentLayerId,
                                             std::make_shared<RecordingAssetProviderService>());
  }
  void TearDown() override {
    // Empties the layer that SetUp filled, before the fixture lets go of its own pointer, so the
    // recorded calls and assets do not carry over into the next test.
    Service::ServiceContainer::Dispose(Service::ServiceContainer::PermanentLayerId);
    service.reset();
    EngineKitTest::TearDown();
  }
  static Ref<TextAsset> Text(std::string text) {
    return Platform::Object::CreateAsset<TextAsset>(std::move(text));
  }

  std::shared_ptr<RecordingAssetProviderService> service;
};

TEST_F(AssetProviderTest, ReferencesResolveOnceThroughTheService) {
  const Ref<TextAsset> table = Text("table");
  service->Assets["Assets/AssetBundle/Menu/Table.csv"] = table;
  AssetReference<TextAsset> reference("Assets/AssetBundle/Menu/Table.csv", "id", "menu");
  EXPECT_TRUE(AssetProvider::Get(reference) == table);
  EXPECT_TRUE(AssetProvider::Get(reference) == table);
  EXPECT_TRUE(AssetProvider::GetOrNull(reference) == table);
  EXPECT_EQ(service->Loads, 1);  // the reference's cache answers after the first
  // The loader returns the bundle name along with the asset, and the reference keeps it as its
  // context data next to the cached object.
  EXPECT_EQ(reference.ContextData().Cast<std::string>(), "menu");
  // The const overload cannot fill the reference's cache, so it goes to the service's plain Get.
  // That call is recorded without a type name and does not raise the load count.
  EXPECT_TRUE(AssetProvider::Get(static_cast<const AssetReference<>&>(reference)) == table);
  EXPECT_EQ(service->Calls.back(), "Get Assets/AssetBundle/Menu/Table.csv");
  // The map still holds the entry, but it now refers to a destroyed object, which tests as null.
  // The cached object no longer counts either, so the loader runs a second time, finds nothing
  // alive and logs the missing bundle.
  Platform::Object::DestroyImmediate(table);
  EXPECT_FALSE(AssetProvider::Get(reference));  // destroyed: asked again, and gone now
  EXPECT_EQ(service->Loads, 2);
  EXPECT_TRUE(
      ExpectLog("Bundle menu doesn't exist for AssetReference "
                "Assets/AssetBundle/Menu/Table.csv",
                Platform::LogType::Error));
}

TEST_F(AssetProviderTest, EmptyReferencesResolveToNoneWithoutAsking) {
  AssetReference<TextAsset> empty;
  EXPECT_FALSE(AssetProvider::Get(empty));
  EXPECT_FALSE(AssetProvider::GetOrNull(empty));
  EXPECT_FALSE(AssetProvider::Get(AssetReference<>()));
  // The list is empty because references without a path are answered before the service is
  // reached. A call that found nothing would still have been recorded.
  EXPECT_TRUE(service->Calls.empty());
  EXPECT_TRUE(ExpectNoErrors());

  // This reference has a path, so the service is asked, but nothing is stored under it. The
  // difference from Get is only that the missing asset is not logged.
  AssetReference<TextAsset> missing("Assets/AssetBundle/None.csv", "", "menu");
  EXPECT_FALSE(AssetProvider::GetOrNull(missing));
  EXPECT_TRUE(ExpectNoErrors());  // GetOrNull stays silent
}

class LevelNames : public ScriptableObjectLocationAware {
 public:
  LevelNames() = default;
};

TEST_F(AssetProviderTest, CollectorsHandOutTheirListAsAssets) {
  const auto collector = Platform::ScriptableObject::CreateInstance<TextAssetsCollector>();
  const Ref<TextAsset> a = Text("a");
  // The null entry is deliberate: the collector must hand it on in its place, so positions in the
  // result match those in the list.
  collector->SetItems({a, nullptr});
  std::vector<Ref<TextAsset>> assets;
  for (const auto& asset : collector->Assets()) assets.push_back(asset);
  EXPECT_EQ(assets, (std::vector<Ref<TextAsset>>{a, nullptr}));
  EXPECT_EQ(collector->Items().size(), 2u);

  const Ref<TextAsset> b = Text("b");
  service->Assets["Assets/B.txt"] = b;
  const auto references =
      Platform::ScriptableObject::CreateInstance<ObjectReferenceAssetCollector<TextAsset>>();
  // The second reference is empty and comes out as a null asset in the same position, not as a
  // shorter list.
  references->SetItems({AssetReference<TextAsset>("Assets/B.txt"), AssetReference<TextAsset>()});
  assets.clear();
  for (const auto& asset : references->Assets()) assets.push_back(asset);
  EXPECT_EQ(assets, (std::vector<Ref<TextAsset>>{b, nullptr}));
}

// It is a scriptable object so that the event can store it in its item list, and also a callback
// through which the event delivers the value. Both bases are needed for an item to be called.
class Listening : public Platform::ScriptableObject, public IEventCallback<int> {
 public:
  Listening() = default;
  void Invoke(int value) override { Received.push_back(value); }
  std::vector<int> Received;
};

TEST_F(AssetProviderTest, ChildAssetEventsInvokeEveryPresentCallback) {
  EventChildAssetProperty<int> event;
  event.Invoke(1);  // nothing stored: nothing happens
  const auto first = Platform::ScriptableObject::CreateInstance<Listening>();
  const auto second = Platform::ScriptableObject::CreateInstance<Listening>();
  // The null in the middle must be passed over without ending the round, so the callback after it
  // still receives the 5.
  event.SetItems(std::vector<Ref<Platform::ScriptableObject>>{first, nullptr, second});
  event.Invoke(5);
  EXPECT_EQ(first->Received, std::vector<int>{5});
  EXPECT_EQ(second->Received, std::vector<int>{5});
}

class Branch : public Velmoor::Lib::ScriptableObjects::ChildAsset {
 public:
  Branch() = default;
};

// Narrows the general parent asset to children of type Branch, which is the type Items returns and
// converts to.
class Tree : public Velmoor::Lib::ScriptableObjects::ParentAsset<Branch> {
 public:
  Tree() = default;
  std::string DefaultChildName() const override { return "Branch"; }
};

TEST_F(AssetProviderTest, ParentAssetsListTheirChildren) {
  const auto tree = Platform::ScriptableObject::CreateInstance<Tree>();
  const auto branch = Platform::ScriptableObject::CreateInstance<Branch>();
  tree->Children.push_back(branch);
  EXPECT_EQ(tree->Items(), std::vector<Ref<Branch>>{branch});
  const Velmoor::Lib::ScriptableObjects::ParentAsset<>& untyped = *tree;
  EXPECT_EQ(untyped.Items().size(), 1u);
  // Children accepts any child asset, so a plain one can be added. The mismatch shows only when
  // Items converts each child to Branch, and then it throws instead of leaving the child out.
  tree->Children.push_back(
      Platform::ScriptableObject::CreateInstance<Velmoor::Lib::ScriptableObjects::ChildAsset>());
  EXPECT_THROW(tree->Items(), Base::InvalidCastException);
}

TEST_F(AssetProviderTest, TypeReferencesResolveByName) {
  // The name may carry an assembly suffix after the comma and still finds the registered type. An
  // unknown name and a default reference both give a null type without throwing.
  EXPECT_EQ(static_cast<const Base::Reflection::Type*>(
                TypeReference("Quarn.Sound.SoundPlayer, Assembly-CSharp")),
            Base::Reflection::TypeOf<Sound::SoundPlayer>());
  EXPECT_EQ(TypeReference("Nowhere.Nothing").Type(), nullptr);
  EXPECT_EQ(TypeReference().Type(), nullptr);
}

TEST_F(AssetProviderTest, AlternativeIconsAreReadOnceFromTheResources) {
  const auto file = Platform::Application::DataPath() / "Resources" / "AlternativeIcons.json";
  std::filesystem::create_directories(file.parent_path());
  // The stream is a temporary that closes at the end of this statement, so the file is completely
  // written before the icons are read. The list is kept for the whole run, so this has to come
  // before the first read in the process.
  std::ofstream(file) << R"(["Rocket", "Train"])";
  EXPECT_EQ(Editor::iOSAlternativeIconsConfig::Icons(),
            (std::vector<std::string>{"Rocket", "Train"}));
  std::filesystem::remove(file);
  EXPECT_EQ(Editor::iOSAlternativeIconsConfig::Icons().size(), 2u);  // kept for the run
}

TEST_F(AssetProviderTest, PencilRecordsAreFilledByDocuments) {
  Velmoor::Wordvale::Drawing::DrawingPencil pencil;
  // Populate writes into the existing record and touches only the members the document names. The
  // colour is absent from it and so keeps its default of white, and the clip's name is taken from
  // the path without folder and extension.
  Base::Json::Populate(Base::Reflection::ObjectRef::Of(&pencil), Base::Json::Parse(R"({
    "HasSparkles": true,
    "SelectPencilClip": {"_path": "Assets/AssetBundle/Drawing/Pick.wav", "_bundleName": "drawing"}
  })"));
  EXPECT_TRUE(pencil.HasSparkles);
  EXPECT_EQ(pencil.SelectPencilClip.Name(), "Pick");
  EXPECT_EQ(pencil.SelectPencilClip.BundleName(), "drawing");
  EXPECT_EQ(pencil.Color, Platform::Color::White());
}

class Unmarked : public ScriptableObjectSingleton<Unmarked> {
 public:
  Unmarked() = default;
};

TEST_F(AssetProviderTest, ASingletonWithoutAFileNameIsNoneOnEveryAccess) {
  EXPECT_FALSE(Unmarked::Instance());
  // Asked a second time because a failed first access must not change the answer of later ones.
  EXPECT_FALSE(Unmarked::Instance());
}

}  // namespace
}  // namespace Quarn::Engine

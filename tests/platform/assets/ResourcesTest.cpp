/*
 * Exercises Resources from path to asset: loading and caching, refused paths, folder listings,
 * files that cannot be read, asynchronous loads, unloading and loaders added from outside. Each
 * test writes its files with the fixture's helpers, loads them by path without the extension and
 * compares the objects and the log. Caching shows as identity, since a second load has to give the
 * same object. A missing asset is silent, while a broken file or a forbidden path logs an error.
 */
#include <gtest/gtest.h>

#include "platform/assets/AssetLoaders.h"
#include "platform/assets/Resources.h"
#include "platform/engine/MonoBehaviour.h"
#include "tests/platform/assets/AssetTestTypes.h"

namespace Platform::Testing {
namespace {

using ResourcesTest = AssetsTest;

// Keeps the order of the assets, so a comparison checks the listing order as well.
std::vector<std::string> Names(const std::vector<Ref<Object>>& assets) {
  std::vector<std::string> names;
  for (const auto& a : assets) names.push_back(a->Name());
  return names;
}

TEST_F(ResourcesTest, LoadsByPathWithoutExtensionAndKeepsWhatItLoaded) {
  Write("Texts/Greeting.txt", "hello");
  // Just the file's extension is left out of a load path: "level.1" keeps its ".1", and
  // "Android.manifest" its second part.
  Write("Levels/level.1.json", R"({"a": 1})");
  Write("EmbededBundles/Android.manifest.json", R"({"Items": []})");
  Ref<TextAsset> greeting = Resources::Load<TextAsset>("Texts/Greeting");
  ASSERT_TRUE(greeting);
  EXPECT_EQ(greeting->Name(), "Greeting");
  EXPECT_EQ(greeting->Text(), "hello");
  EXPECT_EQ(greeting->Bytes().size(), 5u);
  EXPECT_TRUE(Resources::Load<TextAsset>("Texts/Greeting") == greeting);  // cached
  EXPECT_TRUE(Resources::Load<Object>("Texts/Greeting") == greeting);
  // Equivalent spellings of a path lead to the same cached object, not to a second copy.
  EXPECT_TRUE(Resources::Load<TextAsset>("./Texts//Greeting") == greeting);
  EXPECT_TRUE(Resources::Load<TextAsset>("Levels/level.1"));
  EXPECT_TRUE(Resources::Load<TextAsset>("EmbededBundles/Android.manifest"));

  // Missing, or there but of another type: none, silently.
  EXPECT_FALSE(Resources::Load<TextAsset>("Texts/Nope"));
  EXPECT_FALSE(Resources::Load<Texture2D>("Texts/Greeting"));
  EXPECT_FALSE(Resources::Load<TextAsset>("Texts"));
  EXPECT_TRUE(ExpectNoErrors());

  // Unloading destroys it; the next load reads the file again.
  Resources::UnloadAsset(greeting);
  // The reference held here turns empty too, because the object behind it was destroyed.
  EXPECT_FALSE(greeting);
  Write("Texts/Greeting.txt", "changed");
  Ref<TextAsset> again = Resources::Load<TextAsset>("Texts/Greeting");
  ASSERT_TRUE(again);
  EXPECT_EQ(again->Text(), "changed");
}

TEST_F(ResourcesTest, PathsThatLeaveTheFolderAreRefused) {
  WriteFile(TempFolder() / "secret.txt", "secret");
  Write("Inner/File.txt", "inner");
  for (const char* path : {"../../secret", "Inner/../../../secret", "/etc/passwd", "\\etc\\passwd",
                           "Inner/..", ".."}) {
    SCOPED_TRACE(path);
    // Clears the log for each path so that the count below belongs to this path alone.
    ClearLog();
    EXPECT_FALSE(Resources::Load<TextAsset>(path));
    EXPECT_TRUE(Resources::LoadAll<TextAsset>(path).empty());
    // One error from Load and one from LoadAll. Even "Inner/..", which ends at the root itself, is
    // refused.
    EXPECT_EQ(CountLog("the path", LogType::Error), 2);
  }
  EXPECT_TRUE(Resources::Load<TextAsset>("Inner\\File"));  // a Windows-style separator is fine
}

TEST_F(ResourcesTest, LoadAllListsFolderContentsInPathOrder) {
  Write("Words/b.txt", "b");
  Write("Words/a.txt", "a");
  Write("Words/Deeper/c.txt", "c");
  Write("Words/Deeper/picture.png", "not a picture");
  Write("Words/view.prefab.json", R"({"components": [{"type": "Probe"}]})");
  Write("Other/d.txt", "d");
  // The order is by path, not by name: "Words/Deeper/c" precedes "Words/a" because an upper-case D
  // sorts before a lower-case a. The template is a .json file but is not listed as text.
  EXPECT_EQ(Names(Resources::LoadAll("Words", Base::Reflection::TypeOf<TextAsset>())),
            (std::vector<std::string>{"c", "a", "b"}));
  // A component type finds the templates holding it.
  auto probes = Resources::LoadAll<Probe>("Words");
  ASSERT_EQ(probes.size(), 1u);
  EXPECT_EQ(probes[0]->GameObject()->Name(), "view");
  // An empty path means the whole root: a, b, c and d.
  EXPECT_EQ(Resources::LoadAll<TextAsset>("").size(), 4u);
  // A path that names a file instead of a folder gives that one asset.
  EXPECT_EQ(Resources::LoadAll<TextAsset>("Words/a").size(), 1u);
  // Asking for a component type loads the template and gives the component on it; a template
  // without that component gives none.
  EXPECT_TRUE(Resources::Load<Probe>("Words/view") == probes[0]);
  EXPECT_FALSE(Resources::Load<Plain>("Words/view"));
}

// Unlike a missing file, a file that exists but cannot be read is reported, with its path inside
// the root at the front of the message.
TEST_F(ResourcesTest, FilesTheLoaderCannotReadAreLoggedAndNone) {
  Write("Broken/picture.png", "not a picture");
  Write("Broken/view.prefab.json", R"({"components": [{"type": "Nope"}]})");
  EXPECT_FALSE(Resources::Load<Texture2D>("Broken/picture"));
  EXPECT_TRUE(ExpectLog("Broken/picture.png: the picture cannot be decoded", LogType::Error));
  EXPECT_FALSE(Resources::Load<GameObject>("Broken/view"));
  EXPECT_TRUE(ExpectLog("Broken/view.prefab.json: view: component 'Nope' is not registered",
                        LogType::Error));
}

// Loading A needs B, and B needs A while A is still being loaded. Without the refusal the two
// loads would call each other without end.
TEST_F(ResourcesTest, DocumentsThatNeedThemselvesAreRefused) {
  Write("Loop/A.prefab.json", R"({"components": [{"type": "Probe", "fields": {
      "buddy": {"asset": "Loop/B"}}}]})");
  Write("Loop/B.prefab.json", R"({"components": [{"type": "Probe", "fields": {
      "buddy": {"asset": "Loop/A"}}}]})");
  EXPECT_FALSE(Resources::Load<GameObject>("Loop/A"));
  EXPECT_TRUE(ExpectLog("the asset refers to itself", LogType::Error));
}

TEST_F(ResourcesTest, LoadAsyncCompletesInALaterFrame) {
  Write("Texts/Later.txt", "later");
  auto request = Resources::LoadAsync<TextAsset>("Texts/Later");
  int completions = 0;
  // Subscribed before the first Step, so the completion cannot be missed; the count also shows
  // that it comes once.
  request->Completed().Subscribe([&](AssetAsyncOperation&) { ++completions; });
  EXPECT_FALSE(request->IsDone());
  Step();
  EXPECT_TRUE(request->IsDone());
  EXPECT_EQ(request->Progress(), 1.0f);
  EXPECT_EQ(completions, 1);
  ASSERT_TRUE(request->Asset());
  EXPECT_TRUE(request->Asset() == Resources::Load<TextAsset>("Texts/Later"));

  // A missing asset still completes its request. Callers must therefore look at Asset() and not
  // just at IsDone().
  auto missing = Resources::LoadAsync<TextAsset>("Texts/Nope");
  auto unused = Resources::UnloadUnusedAssets();
  Step();
  EXPECT_TRUE(missing->IsDone() && unused->IsDone());
  EXPECT_FALSE(missing->Asset());
}

TEST_F(ResourcesTest, UnloadAssetRefusesTemplatesAndTheRootCanMove) {
  Write("Views/Card.prefab.json", R"({})");
  Ref<GameObject> card = Resources::Load<GameObject>("Views/Card");
  ASSERT_TRUE(card);
  // Templates are not unloaded this way: the call logs an error and the object lives on.
  Resources::UnloadAsset(card);
  EXPECT_TRUE(card);
  EXPECT_TRUE(ExpectLog("UnloadAsset may only be used on individual assets", LogType::Error));

  WriteFile(TempFolder() / "elsewhere" / "Texts" / "Far.txt", "far");
  Resources::SetRoot(TempFolder() / "elsewhere");
  EXPECT_EQ(Resources::Root(), TempFolder() / "elsewhere");
  EXPECT_TRUE(Resources::Load<TextAsset>("Texts/Far"));
  // Card was loaded before the move, yet it is no longer served: a new root does not answer from
  // what the old one had loaded.
  EXPECT_FALSE(Resources::Load<GameObject>("Views/Card"));
}

TEST_F(ResourcesTest, OtherModulesAddLoadersByKindAndType) {
  int calls = 0;
  AssetLoaders::Register(".wav", Base::Reflection::TypeOf<TextAsset>(),
                         [&](const AssetSource& source) -> std::vector<Ref<Object>> {
                           ++calls;
                           auto asset = Object::CreateAsset<TextAsset>(
                               std::string(source.bytes.begin(), source.bytes.end()));
                           // Joins both parts to show what a loader receives: "Bell" as the name
                           // and ".wav", with its dot, as the kind.
                           asset->SetName(source.name + source.kind);
                           return {asset};
                         });
  Write("Sounds/Bell.wav", "RIFF");
  Ref<TextAsset> bell = Resources::Load<TextAsset>("Sounds/Bell");
  ASSERT_TRUE(bell);
  EXPECT_EQ(bell->Name(), "Bell.wav");
  EXPECT_EQ(bell->Text(), "RIFF");
  Resources::Load<TextAsset>("Sounds/Bell");
  // The second load came from the cache, so the loader ran once.
  EXPECT_EQ(calls, 1);
  // The first loader refers to the local `calls`, which ends with this test. This one, for the
  // same kind and type, captures nothing and yields no assets.
  AssetLoaders::Register(".wav", Base::Reflection::TypeOf<TextAsset>(),
                         [](const AssetSource&) { return std::vector<Ref<Object>>(); });
}

}  // namespace
}  // namespace Platform::Testing

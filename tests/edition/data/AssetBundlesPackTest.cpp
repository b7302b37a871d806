// The app's resource pack over the real asset manager: what is on the device is there at once,
// what is served arrives through the download loop and the 0.1 s wait, failures reach the owner
// again and again, the look-ups walk the bundles in name order, and disposal unloads and silences.

#include "edition/core/data/AssetBundlesPack.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "base/Errors.h"
#include "base/Text.h"
#include "edition/core/data/MarwenDescriptions.h"
#include "platform/assets/Resources.h"
#include "platform/assets/TextAsset.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/Application.h"
#include "platform/engine/Time.h"
#include "shell/content/bundles/AssetBundleStorageDataEntry.h"
#include "tests/shell/content/bundles/BundlesFixture.h"

namespace Velmoor::FV::Marwen {
namespace {

using Brisola::Funvale::AssetBundles::Testing::BundleSpec;
using Platform::Testing::ScriptedReply;

// Counts what a pack raised.
struct Heard {
  int downloaded = 0, loaded = 0, errors = 0;
  std::vector<Base::Subscription> subscriptions;

  // The handlers capture this object's address, so a Heard must stay where it is and outlive
  // whatever the pack may still raise. Listening to a second pack would add to the same counters.
  void Listen(AssetBundlesPack& pack) {
    subscriptions.push_back(pack.Downloaded().Subscribe([this] { ++downloaded; }));
    subscriptions.push_back(pack.Loaded().Subscribe([this] { ++loaded; }));
    subscriptions.push_back(pack.DownloadError().Subscribe([this] { ++errors; }));
  }
};

class AssetBundlesPackTest : public Brisola::Funvale::AssetBundles::Testing::BundlesTest {
 protected:
  void SetUp() override {
    BundlesTest::SetUp();
    Platform::Application::SetInternetReachability(
        Platform::NetworkReachability::ReachableViaLocalAreaNetwork);
  }
  // "alpha" and "beta" share a path; "gamma" is only served.
  void PackAll() {
    // The last flag sets the bundles on the device apart from the one that is only served.
    // Shared.txt holds its bundle's own name, so the text a look-up returns tells which bundle
    // answered.
    Pack({{"main", {{"Main/Badge.txt", "b"}}, {}, true},
          {"alpha", {{"Marwen/Shared.txt", "alpha"}, {"Marwen/Alpha.txt", "a"}}, {}, true},
          {"beta", {{"Marwen/Shared.txt", "beta"}, {"Marwen/Beta.txt", "b"}}, {}, true},
          {"gamma", {{"Marwen/Gamma.txt", "g"}}, {}, false}});
    StartServices();
  }
  // Needs the manager, so the tests call it after PackAll and before the first Download.
  void GoOnline() {
    Serve();
    Manager()->SetServerConfigRemoteBundlesUri(UpdateUrl());
  }
  // A null asset becomes a text that no packed file contains, so a failed look-up shows up as a
  // readable mismatch instead of a null dereference.
  static std::string Text(const Platform::Ref<Platform::TextAsset>& asset) {
    return asset ? std::string(asset->Text()) : std::string("<none>");
  }
};

TEST_F(AssetBundlesPackTest, BundlesOnTheDeviceAreDownloadedInsideTheCall) {
  PackAll();
  // The second, empty list is the edge case: a pack with nothing to fetch must still raise both
  // events, or an owner waiting for them would hang.
  for (const std::vector<std::string>& names :
       {std::vector<std::string>{"alpha", "beta"}, std::vector<std::string>{}}) {
    SCOPED_TRACE(names.size());
    auto pack = std::make_shared<AssetBundlesPack>(names);
    Heard heard;
    // Listening has to come before Download, because with everything on the device the event is
    // raised before that call returns.
    heard.Listen(*pack);
    pack->Download();
    EXPECT_EQ(heard.downloaded, 1);
    pack->Load();
    EXPECT_EQ(heard.loaded, 1);
    EXPECT_EQ(pack->Entries().size(), names.size());
    EXPECT_EQ(heard.errors, 0);
    pack->Dispose();
  }
}

TEST_F(AssetBundlesPackTest, LookUpsWalkTheBundlesInNameOrder) {
  PackAll();
  // The order meant is that of this list, not the alphabet: beta stands first, so it wins the path
  // both bundles share. Sorted names would give "alpha" below.
  auto pack = std::make_shared<AssetBundlesPack>(std::vector<std::string>{"beta", "alpha"});
  pack->Download();
  pack->Load();
  EXPECT_EQ(Text(pack->LoadAsset<Platform::TextAsset>("Assets/AssetBundle/Marwen/Shared.txt")),
            "beta");
  // The optional list narrows the search to the named bundles, so beta is passed over although it
  // comes first and has the path.
  EXPECT_EQ(Text(pack->LoadAsset<Platform::TextAsset>("Assets/AssetBundle/Marwen/Shared.txt",
                                                      std::vector<std::string>{"alpha"})),
            "alpha");
  // Beta has no such file, so the walk must go on to the second bundle instead of giving up after
  // the first.
  EXPECT_EQ(Text(pack->LoadAsset<Platform::TextAsset>("Assets/AssetBundle/Marwen/Alpha.txt")), "a");
  Platform::Ref<Platform::TextAsset> found;
  EXPECT_TRUE(pack->TryLoadAsset("Assets/AssetBundle/Marwen/Alpha.txt", found));
  EXPECT_EQ(Text(found), "a");
  // The variable still holds Alpha.txt from the call above, so the next check proves that a failed
  // try also clears its output.
  EXPECT_FALSE(pack->TryLoadAsset("Assets/AssetBundle/Marwen/None.txt", found));
  EXPECT_FALSE(found);
  ASSERT_TRUE(pack->GetBundleWithAsset("Assets/AssetBundle/Marwen/Alpha.txt"));
  EXPECT_EQ(pack->GetBundleWithAsset("Assets/AssetBundle/Marwen/Alpha.txt")->BundleName(), "alpha");
  // Here a miss gives a null result, whereas LoadAsset throws for the same path.
  EXPECT_FALSE(pack->GetBundleWithAsset("Assets/AssetBundle/Marwen/None.txt"));
  EXPECT_EQ(pack->GetFirstBundle()->BundleName(), "beta");
  pack->Dispose();
}

TEST_F(AssetBundlesPackTest, AMissingAssetFailsNamingTheBundlesSearched) {
  PackAll();
  auto pack = std::make_shared<AssetBundlesPack>(std::vector<std::string>{"alpha", "beta"});
  pack->Download();
  pack->Load();
  struct Case {
    // Unset means the whole pack is searched; a list, even one that matches nothing, limits the
    // search.
    std::optional<std::vector<std::string>> names;
    const char* message;
  };
  // The message is a fixed sentence followed by a line break and a name for each bundle actually
  // searched. Two bundles give "\nalpha\nbeta", the filter "beta" gives one line, and "other"
  // matches no bundle, so the text ends at the colon.
  const std::vector<Case> cases = {
      {std::nullopt,
       "Asset at path Assets/AssetBundle/Marwen/None.txt not found in bundles:\nalpha\nbeta"},
      {std::vector<std::string>{"beta"},
       "Asset at path Assets/AssetBundle/Marwen/None.txt not found in bundles:\nbeta"},
      {std::vector<std::string>{"other"},
       "Asset at path Assets/AssetBundle/Marwen/None.txt not found in bundles:"},
  };
  for (const Case& c : cases) {
    try {
      pack->LoadAsset<Platform::TextAsset>("Assets/AssetBundle/Marwen/None.txt", c.names);
      // Reached only when LoadAsset returns normally. It records the failure without leaving the
      // loop, so the remaining cases still run.
      ADD_FAILURE() << "no error for " << c.message;
    } catch (const Base::ArgumentOutOfRangeException& error) {
      EXPECT_EQ(std::string(error.what()), c.message);
    }
  }
  // Names that match none of the pack's bundles find nothing, even an asset it has.
  EXPECT_THROW(pack->LoadAsset<Platform::TextAsset>("Assets/AssetBundle/Marwen/Alpha.txt",
                                                    std::vector<std::string>{"other"}),
               Base::ArgumentOutOfRangeException);
  pack->Dispose();
}

TEST_F(AssetBundlesPackTest, DownloadedAndLoadedFireOncePerSubscription) {
  PackAll();
  auto pack = std::make_shared<AssetBundlesPack>(std::vector<std::string>{"alpha"});
  Heard early;
  early.Listen(*pack);
  pack->Download();
  pack->Load();
  // Attached after the first round is over, so its zero shows that past events are not replayed to
  // newcomers.
  Heard late;
  late.Listen(*pack);
  EXPECT_EQ(late.downloaded, 0) << "a late subscriber hears only the next download";
  // The second round tells the two listeners apart: the early one used up its subscriptions in
  // round one and stays at 1, while the late one goes from 0 to 1. An owner that wants to hear of
  // another download must subscribe again.
  pack->Download();
  pack->Load();
  EXPECT_EQ(early.downloaded, 1);
  EXPECT_EQ(early.loaded, 1);
  EXPECT_EQ(late.downloaded, 1);
  EXPECT_EQ(late.loaded, 1);
  pack->Dispose();
}

TEST_F(AssetBundlesPackTest, AServedBundleIsDownloadedAtLeastATenthOfASecondAfterItArrives) {
  PackAll();
  GoOnline();
  auto pack = std::make_shared<AssetBundlesPack>(std::vector<std::string>{"alpha", "gamma"});
  Heard heard;
  heard.Listen(*pack);
  // Minus one stands for "not seen yet"; the polling below relies on it to keep only the first
  // moment the bundle was cached.
  float cachedAt = -1, downloadedAt = -1;
  pack->Downloaded().Subscribe([&] { downloadedAt = Platform::Time::Time(); });
  pack->Download();
  // One bundle that must be fetched is enough to hold the event back, even though alpha is already
  // on the device.
  EXPECT_EQ(heard.downloaded, 0);
  // The condition does two jobs on each poll: it notes the time when gamma is first found cached,
  // and it ends the stepping once the pack has raised Downloaded.
  ASSERT_TRUE(StepUntil([&] {
    if (cachedAt < 0 && Manager()->GetEntry("gamma")->IsCached()) cachedAt = Platform::Time::Time();
    return heard.downloaded > 0;
  }));
  EXPECT_EQ(heard.downloaded, 1);
  // The small allowance absorbs float rounding in the subtraction, so a wait of exactly 0.1 s is
  // not failed for a last-digit error.
  EXPECT_GE(downloadedAt - cachedAt, 0.1f - 1e-4f);
  EXPECT_EQ(heard.errors, 0);
  pack->Load();
  EXPECT_EQ(Text(pack->LoadAsset<Platform::TextAsset>("Assets/AssetBundle/Marwen/Gamma.txt")), "g");
  pack->Dispose();
}

TEST_F(AssetBundlesPackTest, FailedDownloadsReachTheOwnerEachTimeAndNothingIsDownloaded) {
  PackAll();
  GoOnline();
  // Scripted before the first Download, so the requests for gamma meet 404 answers from the start.
  // The path must match the one the manager asks for, hence the root path in front of the name.
  server.Script(
      "GET", RootPath() + "gamma",
      {ScriptedReply::Answer(404), ScriptedReply::Answer(404), ScriptedReply::Answer(404),
       ScriptedReply::Answer(404), ScriptedReply::Answer(404), ScriptedReply::Answer(404)});
  auto pack = std::make_shared<AssetBundlesPack>(std::vector<std::string>{"gamma"});
  Heard heard;
  heard.Listen(*pack);
  pack->Download();
  ASSERT_TRUE(StepUntil([&] { return heard.errors > 0; }));
  // The same Heard listens throughout, so a count above 1 can only come from an error subscription
  // that outlived its first event, unlike those for Downloaded and Loaded.
  pack->Download();
  ASSERT_TRUE(StepUntil([&] { return heard.errors > 1; })) << "the error subscribers stay";
  EXPECT_EQ(heard.downloaded, 0);
  pack->Dispose();
}

TEST_F(AssetBundlesPackTest, ABundleTheCatalogueLacksIsAnErrorAtOnce) {
  PackAll();
  // Alpha is on the device, yet one unknown name is enough to withhold Downloaded for the whole
  // pack.
  auto pack = std::make_shared<AssetBundlesPack>(std::vector<std::string>{"alpha", "nowhere"});
  Heard heard;
  heard.Listen(*pack);
  pack->Download();
  // No stepping comes before this check, so the error must be raised inside Download, and exactly
  // once.
  EXPECT_EQ(heard.errors, 1);
  EXPECT_EQ(heard.downloaded, 0);
  EXPECT_EQ(CountLog("No bundle \"nowhere\" in the catalogue"), 1);
  pack->Dispose();
}

TEST_F(AssetBundlesPackTest, DisposalUnloadsItsBundlesAndSilencesTheWait) {
  PackAll();
  GoOnline();
  auto loaded = std::make_shared<AssetBundlesPack>(std::vector<std::string>{"alpha"});
  loaded->Download();
  loaded->Load();
  // Fetched from the manager rather than the pack, so the entry can still be asked for its state
  // after the pack is disposed.
  const auto entry = Manager()->GetEntry("alpha");
  ASSERT_TRUE(entry->IsLoaded());
  loaded->Dispose();
  EXPECT_FALSE(entry->IsLoaded());

  auto waiting = std::make_shared<AssetBundlesPack>(std::vector<std::string>{"gamma"});
  Heard heard;
  heard.Listen(*waiting);
  waiting->Download();
  // Disposed while gamma is still on its way, so the pack has a pending wait to abandon.
  waiting->Dispose();
  // The manager finishes the fetch without the pack. Waiting for that matters: only once the
  // bundle is cached could a forgotten wait start to run out.
  ASSERT_TRUE(StepUntil([&] { return Manager()->GetEntry("gamma")->IsCached(); }));
  // Five times the 0.1 s wait, so an event that was merely late would have been counted by now.
  StepSeconds(0.5f);
  EXPECT_EQ(heard.downloaded, 0);
}

}  // namespace
}  // namespace Velmoor::FV::Marwen

namespace Velmoor::FV::Marwen {
namespace {

using Velmoor::Marwen::Core::MarwenConfig;
using Velmoor::Marwen::Core::MarwenDescription;

// The shipped curricula as the context finds them: the root description in the common bundles,
// with its sections, levels and activities, and the shared resources the players use.
TEST_F(AssetBundlesPackTest, TheShippedRootDescriptionsLoadWholeFromTheCommonBundles) {
  std::vector<BundleSpec> specs = {{"main", {{"Main/Badge.txt", "b"}}, {}, true}};
  // Only the common bundles are packed, not the sections' own, so whatever the checks below reach
  // must load from these three.
  for (const char* name : {"marwen-common", "marwen-math", "marwen-english"})
    specs.push_back(
        {name, Brisola::Funvale::AssetBundles::Testing::ShippedBundleFiles(name), {}, true});
  Pack(specs);
  // The configurations ship as the app's resources, which the bundles fixture replaces.
  std::filesystem::copy(std::filesystem::path(FUNVALE_CONTENT_DIR) / "Resources" / "Configs",
                        resources / "Configs", std::filesystem::copy_options::recursive);
  StartServices();
  struct Case {
    const char* config;
    const char* firstSection;
    std::size_t firstSectionLevels;
  };
  for (const Case& c : {Case{"Configs/Marwen/MathConfig", "math_numbers", 5},
                        Case{"Configs/Marwen/EnglishConfig", "english_words", 5}}) {
    SCOPED_TRACE(c.config);
    // The configuration comes from the app's resources because it names the bundles to open; it
    // has to be readable before any pack exists.
    const auto config = Platform::Resources::Load<MarwenConfig>(c.config);
    ASSERT_TRUE(config);
    auto pack = std::make_shared<AssetBundlesPack>(config->CommonBundleNames());
    pack->Download();
    pack->Load();
    const auto root = pack->LoadAsset<MarwenDescription>(config->MarwenDescription.Path());
    ASSERT_TRUE(root);
    // Must stop the test when it fails, since front() on an empty list is undefined. The emptiness
    // check on each level's activities does the same job.
    ASSERT_FALSE(root->Sections.empty());
    const auto& section = root->Sections.front();
    ASSERT_TRUE(section);
    EXPECT_EQ(section->Id, c.firstSection);
    // The bundle name is derived from the Id, with underscores turned into hyphens: "math_numbers"
    // gives "marwen-math-numbers". Renaming a section therefore means renaming its bundle too.
    EXPECT_EQ(section->BundleName(), "marwen-" + Base::Text::Replace(section->Id, "_", "-"));
    EXPECT_EQ(section->LocalizationBundleNames().size(), 2u);
    ASSERT_EQ(section->Levels.size(), c.firstSectionLevels);
    for (const auto& level : section->Levels) {
      ASSERT_TRUE(level);
      EXPECT_FALSE(level->Id.empty());
      ASSERT_FALSE(level->Activities.empty()) << level->Id;
      EXPECT_TRUE(level->Activities.front()) << level->Id << ": its activity loaded";
    }
    const auto& common = root->Common;
    EXPECT_EQ(common.RightAnswers.size(), 2u);
    EXPECT_EQ(common.Numbers.size(), 6u);
    EXPECT_FALSE(common.MusicSound.IsNull());
    // The description holds references, not the objects, so a path that is set proves little;
    // loading it through the same pack shows that the common bundles really contain the sound.
    EXPECT_TRUE(pack->LoadAsset<Platform::AudioClip>(common.MusicSound.Path()));
    EXPECT_TRUE(pack->LoadAsset<Platform::GameObject>(common.SoundPrefab.Path()));
    EXPECT_FLOAT_EQ(common.AccuracyCommonDescription.IncreaseRangeOnMistake, 1.1f);
    pack->Dispose();
  }
}

}  // namespace
}  // namespace Velmoor::FV::Marwen

// Bundle states and queries over a catalogue the test lays out: combined states, tree states,
// the level filter, the dependency walk's depth limit and the queries built from names.
#include <gtest/gtest.h>

#include "shell/content/SelectableLevel.h"
#include "tests/shell/content/bundles/BundlesFixture.h"

namespace Brisola::Funvale::AssetBundles::Testing {
namespace {

using State = AssetBundleCacheState;
using Ptr = AssetsManager::Ptr;

// The tests write their catalogue as rows of plain data and check what the manager computes from
// it. SetUp starts the services over one packed bundle, then Lay hands the manager entries built
// from the rows. Those entries have no packed files behind them, so their states and dependency
// names are all the queries have to go on. Order matters in most expectations, because the lists
// come back in the order in which the walk met the bundles.
class QueriesTest : public BundlesTest {
 protected:
  void SetUp() override {
    BundlesTest::SetUp();
    Pack({{"main", {{"Main/Badge.txt", "badge"}}, {}, true}});
    StartServices();
  }
  // name → (cache state, progress, dependency names)
  struct Row {
    // The defaults let a row be as short as a bare name, which then means Unknown, no progress and
    // no dependencies.
    Row(std::string n, State s = State::Unknown, float p = 0.0f, std::vector<std::string> d = {})
        : name(std::move(n)), state(s), progress(p), dependencies(std::move(d)) {}
    std::string name;
    State state;
    float progress;
    std::vector<std::string> dependencies;
  };
  // Dependencies are stored as names, not as pointers, so a row may refer to a later row, to
  // itself through a cycle, or to a name that has no row.
  void Lay(const std::vector<Row>& rows) {
    AssetBundleStorageData::List entries;
    for (const Row& row : rows) {
      auto entry =
          std::make_shared<AssetBundleStorageDataEntry>(BundleInstanceId{row.name, {}}, row.state);
      entry->DownloadingProgress = row.progress;
      for (const std::string& dependency : row.dependencies)
        entry->Dependencies.push_back({dependency, {}});
      entries.push_back(entry);
    }
    Manager()->StorageData().SetEntries(entries);
  }
  Ptr E(const std::string& name) { return Manager()->GetEntry(name); }
  static std::vector<std::string> Names(const AssetsManager::List& entries) {
    std::vector<std::string> names;
    for (const auto& entry : entries) names.push_back(entry ? entry->BundleName() : "<none>");
    return names;
  }
};

TEST_F(QueriesTest, CombinedStateIsCachedOnlyWhenAllAreAndProgressIsTheMean) {
  Lay({{"a", State::CachedEmbedded}, {"b", State::Unknown, 0.5f}, {"c", State::Cached}});
  // A cached bundle counts as 1.0 whatever progress its row holds: c is laid with 0.0, yet a and c
  // give 1.0. For a and b the mean is (1.0 + 0.5) / 2 = 0.75. No names at all count as fully
  // cached.
  const struct {
    std::vector<std::string> names;
    DependedBundlesLoadState expected;
  } cases[] = {{{}, {State::Cached, 1.0f}},
               {{"a", "b"}, {State::Unknown, 0.75f}},
               {{"a", "c"}, {State::Cached, 1.0f}}};
  for (const auto& c : cases) {
    EXPECT_EQ(Manager()->GetBundlesState(c.names), c.expected) << c.names.size();
  }
  // A name without an entry is Unknown but has progress 1.0, so progress alone does not tell that
  // a bundle is there.
  EXPECT_EQ(Manager()->GetBundleState("absent"), (DependedBundlesLoadState{State::Unknown, 1.0f}));
  // CachedEmbedded is folded into Cached in the combined state.
  EXPECT_EQ(Manager()->GetBundleState("a"), (DependedBundlesLoadState{State::Cached, 1.0f}));
}

TEST_F(QueriesTest, TreeStatesFollowTheFilteredDependencies) {
  Lay({{"alpha-content-level-2", State::Cached, 1.0f, {"alpha-content"}},
       {"alpha-content", State::Cached},
       {"alpha-content-level-3", State::Cached},
       {"beta-content", State::Cached, 1.0f, {"beta-content-loc-french"}},
       {"beta-content-loc-french", State::Unknown, 0.5f}});
  TestContent alpha;
  alpha._baseName = "alpha";
  // The level filter rejects every dependency: cached, but nothing counted.
  EXPECT_EQ(Manager()->GetBundlesStateForLevel(E("alpha-content-level-2"), alpha, false),
            (DependedBundlesLoadState{State::Cached, 0.0f}));
  EXPECT_EQ(Manager()->GetChildBundleTreeState(E("alpha-content-level-3"), false, {}),
            (DependedBundlesLoadState{State::Cached, 1.0f}));
  EXPECT_EQ(Manager()->GetBundleTreeState(E("alpha-content-level-3"), false, {}),
            (DependedBundlesLoadState{State::Cached, 1.0f}));
  // The tree includes the root: (1.0 + 0.5) / 2 = 0.75, and one Unknown member makes the whole
  // Unknown.
  EXPECT_EQ(Manager()->GetBundleTreeState(E("beta-content"), false, {}),
            (DependedBundlesLoadState{State::Unknown, 0.75f}));
}

TEST_F(QueriesTest, LevelFilterLeavesOutTheGamesPlainContentBundles) {
  Lay({{"alphabet-content-level-2"}, {"alphabet-content"}});
  TestContent content;
  content._baseName = "alphabet";
  const auto checker = Manager()->GetBundleCheckerForLevel(content, E("alphabet-content-level-2"));
  ASSERT_TRUE(checker);
  const struct {
    const char* name;
    // The last two names have no row in the catalogue; the checker decides from the name alone.
    bool accepted;
  } cases[] = {{"alphabet-content", false},
               {"alphabet-content-loc-french", true},
               {"alphabet-content-level-3", true}};
  for (const auto& c : cases)
    EXPECT_EQ(checker(BundleInstanceId{c.name, {}}), c.accepted) << c.name;
  // Below a plain content bundle the content's own checker (here: accepts all) stays.
  EXPECT_FALSE(Manager()->GetBundleCheckerForLevel(content, E("alphabet-content")));
}

TEST_F(QueriesTest, DependencyWalkStopsBelowDepthTwenty) {
  std::vector<Row> chain;
  // Builds b0 to b24, each depending on the next. The last one has no dependency, so the chain
  // itself never leads to a missing name.
  for (int i = 0; i < 25; ++i)
    chain.push_back({"b" + std::to_string(i), State::Unknown, 0.0f,
                     i + 1 < 25 ? std::vector<std::string>{"b" + std::to_string(i + 1)}
                                : std::vector<std::string>{}});
  Lay(chain);
  const auto walked = Manager()->GetAllDependenciesFlatten(E("b0"), {});
  // The start bundle is not part of the result. Of the 24 dependencies, b1 to b21 are returned,
  // and b22 to b24 lie beyond the limit.
  EXPECT_EQ(walked.size(), 21u);
  EXPECT_EQ(walked.front()->BundleName(), "b1");
  EXPECT_EQ(CountLog("depth > 20", Platform::LogType::Error), 1);
}

TEST_F(QueriesTest, TreeWalksAndQueriesFromNames) {
  Lay({{"alpha-content", State::Cached, 1.0f, {"shared", "done"}},
       {"beta-content", State::Unknown, 0.0f, {"shared"}},
       {"shared", State::Unknown},
       {"done", State::Cached}});
  std::vector<std::string> called;
  Manager()->ForAllBundleTree("alpha-content", {},
                              [&](const Ptr& e) { called.push_back(e->BundleName()); });
  // Only shared is handed to the callback: alpha-content and done are already cached and are
  // passed over, the root included.
  EXPECT_EQ(called, (std::vector<std::string>{"shared"}));
  called.clear();
  Manager()->ForAllBundleTree("absent", {},
                              [&](const Ptr& e) { called.push_back(e->BundleName()); });
  EXPECT_TRUE(called.empty());
  EXPECT_TRUE(ExpectLog("absent not found check manifest file!", Platform::LogType::Error));

  TestContent content;
  content._baseName = "x";
  const BundleQueryState twice =
      Manager()->GetBundlesQuery(content, {"alpha-content", "beta-content"}, false);
  // Each named bundle is followed by its own dependencies, so shared, needed by both, stands here
  // twice. The cached dependency done is left out, while the cached root alpha-content is kept.
  EXPECT_EQ(Names(*twice.Entries),
            (std::vector<std::string>{"alpha-content", "shared", "beta-content", "shared"}));
  const BundleQueryState once =
      Manager()->GetBundleTreeQuery(std::vector<std::string>{"alpha-content", "beta-content"}, {});
  // The tree query over names differs in both points: shared appears once, at its first place, and
  // the cached done is listed.
  EXPECT_EQ(Names(*once.Entries),
            (std::vector<std::string>{"alpha-content", "shared", "done", "beta-content"}));
  // Asked with a single entry, the query puts the dependencies first and the root last.
  EXPECT_EQ(Names(*Manager()->GetBundleTreeQuery(E("alpha-content"), {}).Entries),
            (std::vector<std::string>{"shared", "done", "alpha-content"}));
  // A refresh sees the live entries.
  E("shared")->CacheState = State::Cached;
  // The older query also holds beta-content, which is still Unknown. For alpha-content, shared was
  // the last bundle outstanding.
  EXPECT_FALSE(twice.IsDownloaded());
  EXPECT_TRUE(Manager()->GetBundlesQuery({"alpha-content"}).GetUpdated().IsDownloaded());
}

TEST_F(QueriesTest, ALevelsQueryIsItsOwnBundleThenItsAcceptedDependenciesEachOnce) {
  // Level 2 depends on its language bundle (which needs level 3), the game's content bundle and
  // level 3 again; level 3 leads back to level 2.
  Lay({{"alpha-content-level-2",
        State::Cached,
        1.0f,
        {"alpha-content-loc-french", "alpha-content", "alpha-content-level-3"}},
       {"alpha-content-loc-french", State::Unknown, 0.5f, {"alpha-content-level-3"}},
       {"alpha-content", State::Unknown},
       {"alpha-content-level-3", State::Unknown, 0.0f, {"alpha-content-level-2"}}});
  TestContent content;
  content._baseName = "alpha";
  content._levelFilter = true;
  auto level = Platform::ScriptableObject::CreateInstance<Velmoor::App::SelectableLevel>();
  level->Bundle = E("alpha-content-level-2");
  // The plain content bundle is dropped by the level filter. Level 3 is reached both through the
  // language bundle and directly but is listed once, and its way back to level 2 adds nothing.
  const std::vector<std::string> expected = {"alpha-content-level-2", "alpha-content-loc-french",
                                             "alpha-content-level-3"};
  // The first round works without the cache, the second may fill it and the third may read it. All
  // three must agree.
  for (const bool useCache : {false, true, true}) {
    const BundleQueryState query = Manager()->GetBundlesQueryForLevel(*level, content, useCache);
    ASSERT_TRUE(query.Entries);
    EXPECT_EQ(Names(*query.Entries), expected) << useCache;
    // Mean over the three accepted bundles: (1.0 + 0.5 + 0.0) / 3 = 0.5.
    EXPECT_EQ(query.State, (DependedBundlesLoadState{State::Unknown, 0.5f}));
  }
  // The cache sits on the level bundle's own entry, not on the content or the level.
  EXPECT_TRUE(E("alpha-content-level-2")->CachedDependenciesLocalized.has_value());

  // A level from a bundle without dependencies queries that bundle alone; one without, nothing.
  level->Bundle = E("alpha-content");
  // The filter applies to dependencies only: the bundle rejected above is accepted when it is the
  // level's own.
  EXPECT_EQ(Names(*Manager()->GetBundlesQueryForLevel(*level, content, false).Entries),
            (std::vector<std::string>{"alpha-content"}));
  level->Bundle = nullptr;
  // The list is empty but its pointer is set, so it can be dereferenced without a check.
  EXPECT_TRUE(Manager()->GetBundlesQueryForLevel(*level, content, false).Entries->empty());
}

TEST_F(QueriesTest, LevelQueryCacheIsDroppedWhenTheLanguageChanges) {
  Lay({{"alpha-content-level-2", State::Cached, 1.0f, {"alpha-content-loc-french"}},
       {"alpha-content-loc-french", State::Unknown}});
  TestContent content;
  content._baseName = "alpha";
  // Called for its side effect: passing true stores the filtered dependencies on the entry.
  Manager()->GetBundlesStateForLevel(E("alpha-content-level-2"), content, true);
  EXPECT_TRUE(E("alpha-content-level-2")->CachedDependenciesLocalized.has_value());
  Account()->GameLanguage().SetValue("French");
  // The cache goes as soon as the value is set, with no frame in between. A list built for the
  // former language would otherwise still be used.
  EXPECT_FALSE(E("alpha-content-level-2")->CachedDependenciesLocalized.has_value());
}

TEST_F(QueriesTest, CachedBundleIsLoadedOnRequestAndOthersAreRefusedWithTheReason) {
  // This has to come before Lay, since main is the one bundle with a packed file that can really
  // be loaded.
  EXPECT_TRUE(Manager()->GetLastCachedBundleAndLoadIfNeeded("main", false)->IsLoaded());
  Lay({{"alpha-content", State::Unknown}});
  EXPECT_EQ(Manager()->GetLastCachedBundleAndLoadIfNeeded("alpha-content", false), nullptr);
  EXPECT_TRUE(ExpectLog("Bundle is not downloaded: alpha-content currentState:Unknown",
                        Platform::LogType::Error));
  EXPECT_EQ(Manager()->GetLastCachedBundleAndLoadIfNeeded("absent", false), nullptr);
  EXPECT_TRUE(ExpectLog("Bundle doesn't exist: absent", Platform::LogType::Error));
  ClearLog();
  // Passing true silences the report about a missing bundle; the result is null either way.
  EXPECT_EQ(Manager()->GetLastCachedBundleAndLoadIfNeeded("absent", true), nullptr);
  EXPECT_EQ(CountLog("absent"), 0);
}

}  // namespace
}  // namespace Brisola::Funvale::AssetBundles::Testing

/*
 * Tests loading, activating and unloading scenes, and the order in which scripts and listeners
 * hear of it. The fixture registers two scenes by builder function and writes scene events to the
 * same log as the script callbacks, so one list shows the whole sequence. Load requests only queue
 * work; a Step carries them out. Tests empty the log with Take before the part they want to check.
 * The later ones add scene sources, which follow the registered scenes in build order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/testing/EngineTest.h"
#include "tests/platform/engine/ScriptLog.h"

namespace Platform::Testing {
namespace {

using Events = std::vector<std::string>;

class SceneTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The log lives outside the fixture, so events left by an earlier test would otherwise show up
    // in this one.
    ScriptEvents().clear();
    // Registered first, so its build index is 0. Tests load it as "Menu", the file name without
    // folder and extension.
    SceneManager::RegisterScene("Assets/Scenes/Menu.unity", [](Scene) {
      auto root = GameObject::Create("MenuRoot");
      auto child = GameObject::Create("MenuChild");
      child->Transform()->SetParent(root->Transform());
      // The child gets its script before the root does. Creation order and hierarchy order
      // therefore differ, and a test can tell which of them a callback follows.
      child->AddComponent<QuietScript>();
      root->AddComponent<QuietScript>();
    });
    // Build index 1. Its whole path is "Game", which matters when a source later offers
    // "Levels/Game".
    SceneManager::RegisterScene(
        "Game", [](Scene) { GameObject::Create("GameRoot")->AddComponent<QuietScript>(); });
    SceneManager::SceneLoaded().Subscribe([](Scene s, LoadSceneMode mode) {
      ScriptEvents().push_back("loaded " + s.Name() +
                               (mode == LoadSceneMode::Single ? " single" : " additive"));
    });
    SceneManager::SceneUnloaded().Subscribe(
        [](Scene s) { ScriptEvents().push_back("unloaded " + s.Name()); });
    SceneManager::ActiveSceneChanged().Subscribe([](Scene from, Scene to) {
      ScriptEvents().push_back("active " + from.Name() + " -> " + to.Name());
    });
  }
  // Hands over the events so far and starts afresh. The clear after the move is needed because a
  // moved-from vector is valid but its contents are unspecified.
  Events Take() {
    Events events = std::move(ScriptEvents());
    ScriptEvents().clear();
    return events;
  }
};

TEST_F(SceneTest, SingleLoadDestroysOldObjectsBeforeNewOnesAwake) {
  CreateWith<QuietScript>("Old");
  // Throws away what creating the object logged, so the list below starts with the load.
  Take();
  SceneManager::LoadScene("Menu");
  EXPECT_TRUE(Take().empty());  // loads happen at the start of the next frame
  Step();
  // Objects of a scene being built wake together after the builder, in hierarchy order; they
  // start in creation order.
  EXPECT_EQ(Take(), (Events{"Old.OnDisable", "Old.OnDestroy", "unloaded Untitled", "MenuRoot.Awake",
                            "MenuRoot.OnEnable", "MenuChild.Awake", "MenuChild.OnEnable",
                            "active Untitled -> Menu", "loaded Menu single", "MenuChild.Start",
                            "MenuRoot.Start"}));
  Scene active = SceneManager::GetActiveScene();
  EXPECT_EQ(active.Name(), "Menu");
  EXPECT_EQ(active.Path(), "Assets/Scenes/Menu.unity");
  EXPECT_EQ(active.BuildIndex(), 0);
  // MenuChild sits under MenuRoot, so only one root counts.
  EXPECT_EQ(active.RootCount(), 1);
  EXPECT_EQ(SceneManager::SceneCount(), 1);
  EXPECT_FALSE(GameObject::Find("Old"));
}

TEST_F(SceneTest, DontDestroyOnLoadSurvivesSingleLoads) {
  Ref<QuietScript> keeper = CreateWith<QuietScript>("Keeper");
  // The child moves to the kept scene along with its root, without a call of its own.
  Ref<GameObject> child = CreateObject("KeeperChild", keeper->Transform());
  Object::DontDestroyOnLoad(keeper);
  Object::DontDestroyOnLoad(child);  // not a root: warned and ignored
  EXPECT_TRUE(ExpectLog("only works for root GameObjects", LogType::Warning));
  EXPECT_EQ(keeper->GameObject()->Scene().Name(), "DontDestroyOnLoad");
  EXPECT_EQ(child->Scene().Name(), "DontDestroyOnLoad");
  // Two single loads in a row, each with its own Step, so the kept objects have to survive more
  // than one scene change.
  SceneManager::LoadScene("Game");
  Step();
  SceneManager::LoadScene("Menu");
  Step();
  EXPECT_TRUE(keeper);
  EXPECT_TRUE(child);
  EXPECT_TRUE(GameObject::Find("Keeper/KeeperChild"));
  EXPECT_EQ(SceneManager::SceneCount(), 1);  // the keeper's scene is not counted
}

TEST_F(SceneTest, AdditiveAsyncLoadWithProgressActivationAndUnload) {
  auto op = SceneManager::LoadSceneAsync("Game", LoadSceneMode::Additive);
  ASSERT_TRUE(op);
  // Must come before the first Step; otherwise the load would activate by itself and the held
  // state couldn't be seen.
  op->SetAllowSceneActivation(false);
  int completed = 0;
  op->Completed().Subscribe([&](AsyncOperation&) { ++completed; });
  EXPECT_EQ(op->Progress(), 0.0f);
  Step(3);
  // A held load stops at 0.9 and isn't done. Its scene can't be found by name until activation is
  // allowed.
  EXPECT_FLOAT_EQ(op->Progress(), 0.9f);
  EXPECT_FALSE(op->IsDone());
  EXPECT_FALSE(SceneManager::GetSceneByName("Game").IsValid());
  op->SetAllowSceneActivation(true);
  // One Step is enough to activate the scene, set progress to 1 and raise the completed event
  // once.
  Step();
  EXPECT_TRUE(op->IsDone());
  EXPECT_EQ(op->Progress(), 1.0f);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(SceneManager::SceneCount(), 2);
  // An additive load adds a scene but leaves the active one as it was.
  EXPECT_EQ(SceneManager::GetActiveScene().Name(), "Untitled");
  Scene game = SceneManager::GetSceneByName("Game");
  EXPECT_TRUE(game.IsLoaded());
  EXPECT_EQ(SceneManager::GetSceneAt(1), game);
  EXPECT_TRUE(SceneManager::SetActiveScene(game));
  EXPECT_EQ(Take().back(), "active Untitled -> Game");
  // New objects go into the active scene, which is now the loaded one.
  EXPECT_EQ(GameObject::Create("New")->Scene(), game);
  Take();
  // The active scene itself is unloaded, so the remaining one takes over. The log shows that
  // change after the unload event.
  auto unload = SceneManager::UnloadSceneAsync(game);
  ASSERT_TRUE(unload);
  Step();
  EXPECT_TRUE(unload->IsDone());
  EXPECT_FALSE(game.IsValid());
  EXPECT_EQ(game.Name(), "Game");  // still readable afterwards
  EXPECT_EQ(SceneManager::GetActiveScene().Name(), "Untitled");
  EXPECT_EQ(Take(), (Events{"GameRoot.OnDisable", "GameRoot.OnDestroy", "unloaded Game",
                            "active Game -> Untitled"}));
}

TEST_F(SceneTest, BadRequestsAreLoggedAndLoadNothing) {
  SceneManager::LoadScene("Nope");
  EXPECT_TRUE(ExpectLog("Scene 'Nope' couldn't be loaded", LogType::Error));
  EXPECT_EQ(SceneManager::LoadSceneAsync("Nope"), nullptr);
  // With one scene loaded there is nothing to fall back on, so the request is refused: null is
  // returned and an error logged.
  EXPECT_EQ(SceneManager::UnloadSceneAsync(SceneManager::GetActiveScene()), nullptr);
  EXPECT_TRUE(ExpectLog("Unloading the last loaded scene", LogType::Error));
  // A default-made scene refers to nothing loaded, so it can't become active.
  EXPECT_FALSE(SceneManager::SetActiveScene(Scene()));
  EXPECT_EQ(SceneManager::SceneCountInBuildSettings(), 2);
}

// A scene source over a fixed list that notes what it builds.
class ListSource final : public ISceneSource {
 public:
  ListSource(std::string label, std::vector<std::string> paths)
      : label_(std::move(label)), paths_(std::move(paths)) {}
  std::vector<std::string> ScenePaths() const override { return paths_; }
  // Creates no objects and only notes the call, so the log shows which source was asked and for
  // which path.
  void Build(const std::string& path, Scene) override {
    ScriptEvents().push_back(label_ + " builds " + path);
  }

 private:
  std::string label_;
  std::vector<std::string> paths_;
};

TEST_F(SceneTest, SourcesFollowTheBuildersInBuildOrderAndExactPathsWin) {
  SceneManager::AddSceneSource(
      std::make_shared<ListSource>("A", std::vector<std::string>{"Levels/Game", "Levels/Forest"}));
  SceneManager::AddSceneSource(
      std::make_shared<ListSource>("B", std::vector<std::string>{"Forest"}));
  // Two builders, then A's two paths, then B's one: 0 Menu, 1 Game, 2 Levels/Game, 3
  // Levels/Forest, 4 Forest.
  EXPECT_EQ(SceneManager::SceneCountInBuildSettings(), 5);
  // Generic, so the same steps serve a name and a build index. It returns the active path, its
  // index and which sources built something.
  auto load = [&](auto nameOrIndex) {
    SceneManager::LoadScene(nameOrIndex);
    Step();
    Scene active = SceneManager::GetActiveScene();
    // Keeps just the sources' own notes, dropping the loaded, unloaded and active events of the
    // same log.
    Events built;
    for (const std::string& e : Take())
      if (e.find(" builds ") != std::string::npos) built.push_back(e);
    return std::make_tuple(active.Path(), active.BuildIndex(), built);
  };
  // A later exact path beats an earlier file stem; a builder's exact path beats a source's stem.
  EXPECT_EQ(load("Forest"), std::make_tuple(std::string("Forest"), 4, Events{"B builds Forest"}));
  // No source builds anything here, because the path belongs to a registered builder; the GameRoot
  // found below shows that it ran.
  EXPECT_EQ(load("Game"), std::make_tuple(std::string("Game"), 1, Events{}));
  EXPECT_EQ(GameObject::Find("GameRoot")->Scene(), SceneManager::GetActiveScene());
  EXPECT_EQ(load(2),
            std::make_tuple(std::string("Levels/Game"), 2, Events{"A builds Levels/Game"}));
  EXPECT_EQ(load("Levels/Forest"),
            std::make_tuple(std::string("Levels/Forest"), 3, Events{"A builds Levels/Forest"}));
  // Five scenes give indexes 0 to 4, so 5 is the first one out of range. The message names it as
  // '#5'.
  SceneManager::LoadScene(5);
  EXPECT_TRUE(ExpectLog("Scene '#5' couldn't be loaded", LogType::Error));
}

TEST_F(SceneTest, AsyncLoadIsAwaitableInRoutines) {
  class Loader : public MonoBehaviour {
   public:
    bool done = false;
    Routine Load() {
      // Additive, so the scene holding this behaviour stays loaded. A single load would destroy
      // the loader, and its routine with it, before done could be set.
      co_await SceneManager::LoadSceneAsync("Game", LoadSceneMode::Additive);
      done = true;
    }
  };
  Ref<Loader> loader = CreateWith<Loader>("Loader");
  loader->StartCoroutine(loader->Load());
  // The load finishes and the waiting routine resumes within this one Step.
  Step();
  EXPECT_TRUE(loader->done);
  EXPECT_TRUE(SceneManager::GetSceneByName("Game").IsLoaded());
}

}  // namespace
}  // namespace Platform::Testing

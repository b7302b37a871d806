// The level-map item: which animation each state change plays, the download display, and when
// the item can be entered.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "base/reflection/Registry.h"
#include "games/common/GamesCommonTypes.h"
#include "games/common/levelmap/NumbersLevelSelectItemInformer.h"
#include "platform/animation/AnimationState.h"
#include "platform/animation/SkeletonData.h"
#include "platform/animation/SkeletonDataAsset.h"
#include "platform/testing/EngineTest.h"

namespace Velmoor::App::Common {
namespace {

using Platform::Ref;
using State = MapLevelSelectItemIconState;

// Every state's animation and its download form, the usual transitions, and one download end
// ("AvailableLoading -> Available"); "CompletedLoading -> Completed" is missing on purpose.
nlohmann::json ItemSkeleton() {
  // Every animation gets the same duration of 1, so the tests can compare queue delays with a
  // known length. A transition is played only if its name is in this list: "Locked -> New" is
  // here, "Available -> New" is not.
  nlohmann::json animations = nlohmann::json::array();
  for (const char* name : {"Locked", "LockedLoading", "ComingSoon", "New", "NewLoading",
                           "Available", "AvailableLoading", "Completed", "CompletedLoading",
                           "Locked -> New", "Available -> Completed", "Completed -> Available",
                           "New -> Available", "AvailableLoading -> Available"})
    animations.push_back({{"name", name}, {"duration", 1}});
  // The extra brace level makes "bones" an array holding one object; with one level fewer it would
  // be a plain object.
  return {{"bones", {{{"name", "root"}}}}, {"animations", animations}};
}

// Drives a wired item through its setters and reads the result from track 0 of the skeleton, the
// icon object and the log.
class LevelSelectItemTest : public Platform::Testing::EngineTest {
 protected:
  // Runs once for the suite, since the registry it fills is global and outlives the single tests.
  static void SetUpTestSuite() { RegisterGamesCommonTypes(Base::Reflection::Registry::Global()); }

  // The base set-up has to come first, because MakeItem creates objects in the world.
  void SetUp() override {
    EngineTest::SetUp();
    MakeItem();
  }

  // A fresh item, skeleton and icon in the same world.
  void MakeItem() {
    // Replaces all three members but does not destroy the objects of an earlier call, so table
    // tests can call it per case and the helpers below then look at the newest item.
    Ref<Platform::GameObject> object = CreateObject("Level3", {}, true);
    graphic = CreateObject("Skeleton", object->Transform(), true)
                  ->AddComponent<Platform::SkeletonGraphic>();
    // Woken without data: the item's first animation initialises it.
    graphic->SetSkeletonDataAsset(Platform::SkeletonDataAsset::Create(
        Platform::SkeletonData::FromJson(ItemSkeleton(), "Item")));
    icon = CreateObject("Downloading", object->Transform(), true)->AddComponent<Platform::Image>();
    item = object->AddComponent<Fixture>();
    // The references must be in place before the first state call, since the setters drive both
    // the skeleton and the icon.
    item->Wire(graphic, icon);
  }

  // The animation on track 0 now, and the one queued after it ("" for none).
  std::string Current() const {
    // The animation state may still be null here: the graphic is initialised by the item's first
    // animation, so a fresh item gives "" rather than a crash.
    auto state = graphic->AnimationState();
    auto entry = state ? state->GetCurrent(0) : nullptr;
    return entry ? entry->Animation()->Name() : "";
  }
  // Gives "" both when nothing plays and when nothing follows, so it says little unless Current()
  // is checked too.
  std::string Queued() const {
    auto state = graphic->AnimationState();
    auto entry = state ? state->GetCurrent(0) : nullptr;
    return entry && entry->Next() ? entry->Next()->Animation()->Name() : "";
  }
  // Tests compare this pointer, not the name: playing the same animation again would make a new
  // entry with an equal name, and only the pointer shows that.
  std::shared_ptr<Platform::TrackEntry> Entry() const {
    return graphic->AnimationState() ? graphic->AnimationState()->GetCurrent(0) : nullptr;
  }

  // As a subclass it can assign the inherited references directly, while the tests still use it as
  // an ordinary item.
  struct Fixture : NumbersLevelSelectItemInformer {
    void Wire(Ref<Platform::SkeletonGraphic> skeleton, Ref<Platform::Image> downloading) {
      _skeletonGraphic = std::move(skeleton);
      _downloadingIcon = std::move(downloading);
    }
  };

  Ref<Platform::SkeletonGraphic> graphic;
  Ref<Platform::Image> icon;
  Ref<Fixture> item;
};

TEST_F(LevelSelectItemTest, EachChangePlaysItsAnimationAndQueuesTheStateAfterATransition) {
  using Call = std::function<void(NumbersLevelSelectItemInformer&)>;
  const Call completed = [](auto& i) { i.SetCompleted(true); };
  const Call available = [](auto& i) { i.SetAvailable(); };
  const Call locked = [](auto& i) { i.SetLocked(false); };
  const Call isNew = [](auto& i) { i.SetNew(false); };
  const Call comingSoon = [](auto& i) { i.SetComingSoon(true); };
  const Call download = [](auto& i) { i.SetDownloading(true); };
  // The calls in `before` bring a fresh item to its starting state and only `call` is judged. An
  // empty `queued` means that nothing may follow the played animation.
  struct Case {
    const char* name;
    std::vector<Call> before;
    Call call;
    State state;
    const char* played;
    const char* queued;
  };
  // From available to completed, "Available -> Completed" exists, so it plays and "Completed" is
  // queued. From available to new there is no such transition, so "New" plays at once with nothing
  // queued. While downloading, the loading form of the target plays directly, even where a
  // transition between the plain states exists.
  const std::vector<Case> cases = {
      {"fresh completed", {}, completed, State::Completed, "Completed", ""},
      {"fresh available", {}, available, State::Available, "Available", ""},
      {"fresh completed downloading",
       {download},
       completed,
       State::Completed,
       "CompletedLoading",
       ""},
      {"available to completed",
       {available},
       completed,
       State::Completed,
       "Available -> Completed",
       "Completed"},
      {"downloading available to completed",
       {available, download},
       completed,
       State::Completed,
       "CompletedLoading",
       ""},
      {"locked to new", {locked}, isNew, State::New, "Locked -> New", "New"},
      {"available to new", {available}, isNew, State::New, "New", ""},
      {"locked", {available}, locked, State::Locked, "Locked", ""},
      {"locked downloading", {available, download}, locked, State::Locked, "LockedLoading", ""},
      {"coming soon", {available}, comingSoon, State::ComingSoon, "ComingSoon", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case needs its own item, because the animation chosen depends on the state before the
    // call.
    MakeItem();
    for (const Call& call : c.before) call(*item);
    c.call(*item);
    EXPECT_EQ(item->State(), c.state);
    EXPECT_EQ(Current(), c.played);
    EXPECT_EQ(Queued(), c.queued);
    // Next() is null when nothing is queued, so the queued entry is only looked into for cases
    // that expect one.
    if (*c.queued != '\0') {
      // The transition lasts 1 in this skeleton, so a delay of 1.5 is not simply the length of the
      // animation before it.
      EXPECT_FLOAT_EQ(Entry()->Next()->Delay(), 1.5f);
      EXPECT_FALSE(Entry()->Next()->Loop());
    }
    EXPECT_FALSE(Entry()->Loop());
  }
}

TEST_F(LevelSelectItemTest, ARepeatedTargetPlaysNothing) {
  item->SetCompleted(true);
  const auto first = Entry();
  int starts = 0;
  // Subscribed after the first SetCompleted, so the start of that animation is not counted and the
  // expected number is zero.
  graphic->AnimationState()->Start().Subscribe([&](Platform::TrackEntry&) { ++starts; });
  item->SetCompleted(true);
  EXPECT_EQ(Entry(), first);
  EXPECT_EQ(Queued(), "");
  // Lets some frames pass, so a start that was only put off would be counted as well.
  Step(3);
  EXPECT_EQ(starts, 0);
}

TEST_F(LevelSelectItemTest, AMissingAnimationReportsFalseAndLeavesTheCurrentOne) {
  item->SetAvailable();
  const auto playing = Entry();
  // "Flying" is not in the skeleton. Both the immediate and the queued form must report this and
  // leave track 0 as it was.
  EXPECT_FALSE(item->SetAnimation("Flying", true));
  EXPECT_FALSE(item->AddAnimation("Flying", false));
  EXPECT_EQ(Entry(), playing);
  EXPECT_EQ(Queued(), "");
  // The counterpart with a name that exists: it returns true, and the second argument arrives as
  // the entry's loop flag.
  EXPECT_TRUE(item->SetAnimation("New", true));
  EXPECT_TRUE(Entry()->Loop());
}

TEST_F(LevelSelectItemTest, TheDownloadEndPlaysItsTransitionOrElseTheStateItself) {
  item->SetAvailable();
  item->SetDownloading(true);
  EXPECT_EQ(Current(), "AvailableLoading");
  item->SetDownloading(false);
  EXPECT_EQ(Current(), "AvailableLoading -> Available");
  EXPECT_TRUE(icon->GameObject()->ActiveSelf());  // the tracking empties it at the end
  // Counted here, before the second download below makes further changes of the same kind.
  EXPECT_EQ(CountLog("DownloadingChanged False->True"), 1);
  EXPECT_EQ(CountLog("DownloadingChanged True->False"), 1);

  item->SetCompleted(true);
  item->SetDownloading(true);
  // The end of a download looks for "<state>Loading -> <state>". With none for completed, the
  // plain state animation is played instead.
  item->SetDownloading(false);
  EXPECT_EQ(Current(), "Completed");  // no "CompletedLoading -> Completed"
}

TEST_F(LevelSelectItemTest, DownloadingInUnknownOnlyShowsTheIconAndARepeatShowsItAgain) {
  // Switched off first, so that finding it active afterwards proves SetDownloading showed it.
  icon->GameObject()->SetActive(false);
  item->SetDownloading(true);
  EXPECT_TRUE(item->Downloading());
  EXPECT_TRUE(icon->GameObject()->ActiveSelf());
  // A fresh item has no state animation to turn into a loading form, so the flag and the icon
  // change but nothing plays.
  EXPECT_EQ(Current(), "");

  item->SetCompleted(true);  // hides the icon
  EXPECT_FALSE(icon->GameObject()->ActiveSelf());
  const auto playing = Entry();
  // The flag is already true, so this is no change: the same entry keeps playing and nothing more
  // is logged, yet the icon hidden by SetCompleted comes back.
  item->SetDownloading(true);
  EXPECT_TRUE(icon->GameObject()->ActiveSelf());
  EXPECT_EQ(Entry(), playing);
  EXPECT_EQ(CountLog("DownloadingChanged"), 1);
}

TEST_F(LevelSelectItemTest, ComingSoonIgnoresTheDownloadAndShowsNoProgress) {
  item->SetDownLoadFill(0.25f);
  // The icon shows what is still to be loaded: a progress of 0.25 leaves a fill of 1 − 0.25 =
  // 0.75.
  EXPECT_FLOAT_EQ(icon->FillAmount(), 0.75f);
  item->SetComingSoon(false);
  item->SetDownloading(true);
  EXPECT_FALSE(item->Downloading());
  EXPECT_EQ(Current(), "ComingSoon");
  // The same progress as before, but in this state the fill is forced to 0 instead of 0.75.
  item->SetDownLoadFill(0.25f);
  EXPECT_FLOAT_EQ(icon->FillAmount(), 0.0f);
}

TEST_F(LevelSelectItemTest, OnlyAnAvailableStateNotDownloadingIsEnterable) {
  // The position of a setter is the number of the state it leads to, from 0 for an untouched item
  // to 5 for completed. The loop casts the index to State, so the order here must follow the enum.
  const Base::Action<NumbersLevelSelectItemInformer&> setters[] = {
      [](auto&) {},
      [](auto& i) { i.SetLocked(true); },
      [](auto& i) { i.SetComingSoon(true); },
      [](auto& i) { i.SetNew(true); },
      [](auto& i) { i.SetAvailable(); },
      [](auto& i) { i.SetCompleted(true); }};
  // Read with the same index as the setters: only locked (1) and coming soon (2) are closed when
  // nothing is downloading. An untouched item (0) can be entered.
  const bool enterable[] = {true, false, false, true, true, true};
  for (int s = 0; s < 6; ++s) {
    for (bool downloading : {false, true}) {
      SCOPED_TRACE(std::to_string(s) + (downloading ? " downloading" : ""));
      MakeItem();
      setters[s](*item);
      item->SetDownloading(downloading);
      EXPECT_EQ(item->State(), static_cast<State>(s));
      // Coming soon ignores the download, and is not enterable either way.
      EXPECT_EQ(item->IsEnterable(), enterable[s] && !downloading);
    }
  }
}

}  // namespace
}  // namespace Velmoor::App::Common

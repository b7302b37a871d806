/*
 * Follows a StoredSetting from its lazy first read, through change detection and events, to the
 * JSON text in the store. Most tests use the recording store, whose counters show whether a write
 * took place at all. A background save passes through three steps that the tests drive separately:
 * a snapshot when the value is set, the queued work run by RunBackground, and the store write made
 * on the main thread in Step(). A later save or deletion must win whatever order the work finishes
 * in.
 */
#include "framework/storage/StoredSetting.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/DateTime.h"
#include "base/Errors.h"
#include "framework/core/services/ServiceContainer.h"
#include "tests/framework/storage/StorageTestSupport.h"
#include "tests/framework/storage/StorageTestTypes.h"

namespace Quarn::StorageTests {
namespace {

using Engine::Settings::StoredSetting;
using List = std::shared_ptr<std::vector<std::string>>;
using Platform::LogType;

// Each call makes a new object. That matters because list settings compare the pointer and not the
// contents, so two equal lists still count as different values.
List MakeList(std::vector<std::string> items = {}) {
  return std::make_shared<std::vector<std::string>>(std::move(items));
}

// Records the events of one setting. The callback holds this object's address, so a recorder must
// not be copied or moved. The vector is declared before the subscription, so it is built first and
// destroyed last. Declare the recorder after its setting, so that it also goes first.
template <class T>
struct Changes {
  std::vector<ChangedEventArgument<T>> changes;
  Base::Subscription subscription;
  explicit Changes(StoredSetting<T>& setting)
      : subscription(setting.OnChanged().Subscribe(
            [this](StoredSetting<T>&, const ChangedEventArgument<T>& change) {
              changes.push_back(change);
            })) {}
};

class StoredSettingTest : public StorageTest {};

TEST_F(StoredSettingTest, AnAbsentKeyGivesTheFactorysNewObjectOrTheDefaultAndWritesNothing) {
  int made = 0;
  auto factory = [&made] {
    ++made;
    return MakeList({"start"});
  };
  StoredSetting<List> first("News.Shown", factory, store);
  // The same key as the first setting, yet its own object: as nothing is written, the second
  // setting finds the key absent too and calls the factory again.
  StoredSetting<List> second("News.Shown", factory, store);
  EXPECT_EQ(made, 0) << "nothing is read before the first use";
  EXPECT_EQ(*first.Value(), std::vector<std::string>{"start"});
  EXPECT_NE(first.Value(), second.Value());
  EXPECT_EQ(made, 2);
  StoredSetting<std::int32_t> count("Game.Count", 5, store);
  EXPECT_EQ(count.Value(), 5);
  // Falling back to a default leaves the store untouched, so the key stays absent until a real
  // write.
  EXPECT_EQ(store->sets + store->saves + store->deletes, 0);
}

TEST_F(StoredSettingTest, TheFirstWriteAlwaysSavesAndAnnouncesThenEqualWritesDoNothing) {
  store->texts["Game.Level"] = "3";
  StoredSetting<std::int32_t> level("Game.Level", 0, store);
  Changes<std::int32_t> recorder(level);
  // Equal to the stored 3, but still saved and announced because this setting has not been written
  // before. The old value in the event is also 3, which shows that the stored text was loaded
  // first.
  level.SetValue(3);
  EXPECT_EQ(store->sets, 1);
  EXPECT_EQ(store->saves, 1);
  ASSERT_EQ(recorder.changes.size(), 1u);
  EXPECT_EQ(recorder.changes[0].OldValue, 3);
  EXPECT_EQ(recorder.changes[0].NewValue, 3);
  level.SetValue(3);
  EXPECT_EQ(store->sets, 1);
  EXPECT_EQ(recorder.changes.size(), 1u);
  level.SetValue(4);
  EXPECT_EQ(store->Text("Game.Level"), "4");
  ASSERT_EQ(recorder.changes.size(), 2u);
  EXPECT_EQ(recorder.changes[1].OldValue, 3);
}

TEST_F(StoredSettingTest, EachKindHasItsStoredForm) {
  StoredSetting<bool>("bool", false, store).SetValue(true);
  // Far below the 32-bit minimum of -2147483648, so a narrowing anywhere on the way would change
  // the text.
  StoredSetting<std::int64_t>("long", 0, store).SetValue(-9000000000);
  StoredSetting<Mood>("enum", Mood::Sad, store).SetValue(Mood::Happy);
  // The kind decides the ending: a UTC time is stored with a Z, the unspecified one below without.
  StoredSetting<Base::DateTime>("utc", {}, store)
      .SetValue(Base::DateTime(2024, 3, 5, 14, 7, 9, Base::DateTimeKind::Utc));
  StoredSetting<Base::DateTime>("plain", {}, store).SetValue(Base::DateTime(2024, 3, 5, 14, 7, 9));
  StoredSetting<std::optional<float>>("maybe", {}, store).SetValue(2.5f);
  StoredSetting<std::string>("text", "", store).SetValue("say \"hi\"");
  StoredSetting<List>("list", nullptr, store).SetValue(MakeList({"a", "b"}));
  StoredSetting<std::vector<std::int32_t>>("array", {}, store).SetValue({1, 2});
  StoredSetting<std::shared_ptr<std::map<std::string, std::int32_t>>>("map", nullptr, store)
      .SetValue(std::make_shared<std::map<std::string, std::int32_t>>(
          std::map<std::string, std::int32_t>{{"k", 1}}));
  auto score = std::make_shared<Score>();
  score->Points = 7;
  score->Player = "Ann";
  StoredSetting<std::shared_ptr<Score>>("record", nullptr, store).SetValue(score);

  const std::map<std::string, std::string, std::less<>> expected = {
      {"bool", "true"},
      {"long", "-9000000000"},
      {"enum", "5"},
      {"utc", "\"2024-03-05T14:07:09Z\""},
      {"plain", "\"2024-03-05T14:07:09\""},
      {"maybe", "2.5"},
      {"text", "\"say \\\"hi\\\"\""},
      {"list", "[\"a\",\"b\"]"},
      {"array", "[1,2]"},
      {"map", "{\"k\":1}"},
      {"record", "{\"Points\":7,\"Player\":\"Ann\"}"},
  };
  // Comparing the whole map also catches entries under unexpected keys. Texts are stored as JSON,
  // which is why they carry quotes of their own and escaped inner ones, while the enum is stored
  // as its number.
  EXPECT_EQ(store->texts, expected);

  // And each reads back.
  EXPECT_EQ(StoredSetting<Mood>("enum", Mood::Sad, store).Value(), Mood::Happy);
  // These are new settings on the same keys, so what they return must come from the store and not
  // from memory.
  EXPECT_EQ(StoredSetting<Base::DateTime>("utc", {}, store).Value().Kind(),
            Base::DateTimeKind::Utc);
  EXPECT_EQ(StoredSetting<std::optional<float>>("maybe", {}, store).Value(), 2.5f);
  EXPECT_EQ(StoredSetting<std::shared_ptr<Score>>("record", nullptr, store).Value()->Player, "Ann");
  EXPECT_EQ(*StoredSetting<List>("list", nullptr, store).Value(),
            (std::vector<std::string>{"a", "b"}));
}

TEST_F(StoredSettingTest, AColourIsWrittenRGBAWhereverItIsAndReadsBackInEitherOrder) {
  const Platform::Color paint(1.0f, 0.5f, 0.25f, 0.75f);
  StoredSetting<Platform::Color>("colour", {}, store).SetValue(paint);
  EXPECT_EQ(store->Text("colour"), R"({"r":1.0,"g":0.5,"b":0.25,"a":0.75})");

  // Inside a record the colour keeps its own order too, as every member keeps the record's.
  auto farm = std::make_shared<Farm>();
  farm->Paint = paint;
  StoredSetting<std::shared_ptr<Farm>>("farm", nullptr, store).SetValue(farm);
  // An empty farm is written in full: null for the missing keeper, and empty brackets for the list
  // and the map.
  EXPECT_EQ(store->Text("farm"),
            R"({"Keeper":null,"Animals":[],"ByPen":{},"Level":0,)"
            R"("Paint":{"r":1.0,"g":0.5,"b":0.25,"a":0.75},"Gate":{"x":0.0,"y":0.0}})");

  // The background path works from a snapshot, so it is checked separately that the order of the
  // members survives there.
  StoredSetting<std::vector<Platform::Color>> async("colours", {}, store);
  async.SetIsAsyncSaving(true);
  async.SetValue({paint});
  RunAllBackground();
  Step();
  EXPECT_EQ(store->Text("colours"), R"([{"r":1.0,"g":0.5,"b":0.25,"a":0.75}])");

  // Texts stored with the members sorted still read.
  store->texts["sorted"] = R"({"a":0.75,"b":0.25,"g":0.5,"r":1.0})";
  EXPECT_EQ(StoredSetting<Platform::Color>("sorted", {}, store).Value(), paint);
  EXPECT_EQ(StoredSetting<Platform::Color>("colour", {}, store).Value(), paint);
  EXPECT_TRUE(ExpectNoErrors());
}

TEST_F(StoredSettingTest, NoneDeletesTheKeyAndStaysNoneInTheSameSetting) {
  StoredSetting<List> list(
      "list", [] { return MakeList({"default"}); }, store);
  list.SetValue(MakeList({"x"}));
  Changes<List> recorder(list);
  // None is stored as the absence of the key, not as a "null" text.
  list.SetValue(nullptr);
  EXPECT_FALSE(store->Exists("list"));
  ASSERT_EQ(recorder.changes.size(), 1u);
  EXPECT_EQ(*recorder.changes[0].OldValue, std::vector<std::string>{"x"});
  EXPECT_EQ(recorder.changes[0].NewValue, nullptr);
  // The setting remembers that it was set to none. Reading the store again would find no key and
  // bring back the factory's list.
  EXPECT_EQ(list.Value(), nullptr);

  StoredSetting<std::optional<std::int32_t>> maybe("maybe", 4, store);
  maybe.SetValue(std::nullopt);
  EXPECT_FALSE(store->Exists("maybe"));
  // A new setting cannot tell a deleted key from one never written, so it gives 4 and not none.
  EXPECT_EQ(StoredSetting<std::optional<std::int32_t>>("maybe", 4, store).Value(), 4)
      << "a new setting starts from its default again";
}

TEST_F(StoredSettingTest, AListChangedInPlaceIsWrittenOnlyBySaveOrAssignAndSave) {
  StoredSetting<List> list(
      "list", [] { return MakeList(); }, store);
  Changes<List> recorder(list);
  list.SetValue(MakeList({"a"}));
  const int sets = store->sets;
  list.Value()->push_back("b");
  // The same object is assigned, so no change is seen although an element was added: nothing is
  // saved and no event is raised. The one recorded change comes from the first SetValue.
  list.SetValue(list.Value());
  EXPECT_EQ(store->sets, sets);
  EXPECT_EQ(recorder.changes.size(), 1u);
  list.Save();
  EXPECT_EQ(store->Text("list"), "[\"a\",\"b\"]");
  list.Value()->push_back("c");
  // Writes even though the object is the same, and raises no event for it; the count stays at 1.
  list.AssignAndSave(list.Value());
  EXPECT_EQ(store->Text("list"), "[\"a\",\"b\",\"c\"]");
  EXPECT_EQ(recorder.changes.size(), 1u);
}

TEST_F(StoredSettingTest, ResetTakesTheFactorysNewObjectOrTheDefaultValue) {
  StoredSetting<List> list(
      "list", [] { return MakeList(); }, store);
  // Loads the first list before the recorder subscribes, so both recorded changes come from the
  // resets.
  list.Value();
  Changes<List> lists(list);
  // Each reset makes another empty list; equal contents do not matter, so both are announced.
  list.Reset();
  list.Reset();
  EXPECT_EQ(lists.changes.size(), 2u) << "a new list each time";
  StoredSetting<std::int32_t> count("count", 1, store);
  Changes<std::int32_t> counts(count);
  // The value is already 1, but the first write counts as a change. The next reset finds 1 again
  // and is silent, then going to 5 and back to 1 adds two more, which makes 3.
  count.Reset();
  EXPECT_EQ(counts.changes.size(), 1u) << "the first write";
  count.Reset();
  EXPECT_EQ(counts.changes.size(), 1u);
  count.SetValue(5);
  count.Reset();
  EXPECT_EQ(count.Value(), 1);
  EXPECT_EQ(counts.changes.size(), 3u);
}

TEST_F(StoredSettingTest, InvokeChangedEventLoadsAndAnnouncesTheCurrentValue) {
  store->texts["count"] = "8";
  StoredSetting<std::int32_t> count("count", 0, store);
  Changes<std::int32_t> recorder(count);
  // Old and new value are both the loaded 8: the event repeats the current state to its listeners
  // without writing it.
  count.InvokeChangedEvent();
  ASSERT_EQ(recorder.changes.size(), 1u);
  EXPECT_EQ(recorder.changes[0].OldValue, 8);
  EXPECT_EQ(recorder.changes[0].NewValue, 8);
  EXPECT_EQ(store->sets, 0);
}

TEST_F(StoredSettingTest, AnUnreadableTextGivesTheDefaultAndStaysStoredUntilAWrite) {
  // Four ways to fail: no JSON at all, JSON of the wrong type, a number above the Int32 maximum of
  // 2147483647, and an empty text, which counts as unreadable and not as absent.
  const struct { const char* text; } cases[] = {{"not json"}, {"\"seven\""}, {"9999999999"}, {""}};
  for (const auto& c : cases) {
    ClearLog();
    store->texts["count"] = c.text;
    StoredSetting<std::int32_t> count("count", 3, store);
    EXPECT_EQ(count.Value(), 3) << c.text;
    // The second read must not parse again, since exactly one error is expected below.
    EXPECT_EQ(count.Value(), 3);
    EXPECT_EQ(CountLog("[Error] StoredSetting<Int32> \"count\": the stored text cannot be read",
                       LogType::Error),
              1)
        << c.text;
    // The unreadable text is kept until something is written over it, so reading alone destroys no
    // data.
    EXPECT_EQ(store->Text("count"), c.text);
    count.SetValue(4);
    EXPECT_EQ(store->Text("count"), "4");
  }
  store->texts["list"] = "{\"not\": \"a list\"}";
  StoredSetting<List> list(
      "list", [] { return MakeList({"fresh"}); }, store);
  // Valid JSON of the wrong shape also falls back, here to a new list from the factory.
  EXPECT_EQ(*list.Value(), std::vector<std::string>{"fresh"});
}

TEST_F(StoredSettingTest, SaveBeforeTheFirstUseLoadsFirst) {
  store->texts["count"] = "7";
  store->texts["list"] = "[\"kept\"]";
  StoredSetting<std::int32_t> count("count", 0, store);
  StoredSetting<List> list("list", nullptr, store);
  // Without loading first, this would replace 7 with the default 0, and the list, whose default is
  // none, would have its key deleted.
  count.Save();
  list.Save();
  EXPECT_EQ(store->Text("count"), "7");
  EXPECT_EQ(store->Text("list"), "[\"kept\"]");
}

TEST_F(StoredSettingTest, ValueKindsCannotSaveInTheBackgroundAndSaveAtOnce) {
  // Takes the setting by forwarding reference, so the temporaries below can be passed in and
  // changed without a copy.
  const auto check = [&](auto&& setting, auto value, const std::string& name) {
    ClearLog();
    setting.SetIsAsyncSaving(true);
    setting.SetValue(value);
    setting.Save();
    // One error comes from SetValue and one from Save; both fall back to saving at once, so the
    // key exists and nothing is queued.
    EXPECT_EQ(CountLog("[Error] StoredSetting<" + name + "> saving unsupported!", LogType::Error),
              2)
        << name;
    EXPECT_TRUE(store->Exists(setting.PlayerPrefsKey())) << name;
    EXPECT_EQ(BackgroundCount(), 0u);
  };
  check(StoredSetting<std::int32_t>("i", 0, store), 3, "Int32");
  check(StoredSetting<bool>("b", false, store), true, "Boolean");
  check(StoredSetting<Mood>("e", Mood::Sad, store), Mood::Calm, "Mood");
  check(StoredSetting<Base::DateTime>("d", {}, store), Base::DateTime(2020, 1, 1), "DateTime");
  check(StoredSetting<std::optional<std::int32_t>>("o", {}, store), std::optional<std::int32_t>(1),
        "Nullable`1");
  // Animal offers no Clone and is polymorphic, so no faithful copy can be made for the background.
  check(StoredSetting<std::shared_ptr<Animal>>("r", nullptr, store), std::make_shared<Animal>(),
        "Animal");
  // Elements that would be sliced by a copy cannot be snapshot either.
  check(StoredSetting<std::vector<std::shared_ptr<Animal>>>("v", {}, store),
        std::vector<std::shared_ptr<Animal>>{std::make_shared<Dog>()}, "Animal[]");
}

TEST_F(StoredSettingTest, ABackgroundSaveStoresWhatASynchronousSaveWould) {
  StoredSetting<List> sync("sync", nullptr, store);
  sync.SetValue(MakeList({"a", "b"}));
  StoredSetting<List> async("async", nullptr, store);
  async.SetIsAsyncSaving(true);
  async.SetValue(MakeList({"a", "b"}));
  // Nothing is in the store yet: setting the value has only queued the work.
  EXPECT_FALSE(store->Exists("async"));
  ASSERT_EQ(BackgroundCount(), 1u);
  RunBackground(0);
  EXPECT_FALSE(store->Exists("async")) << "the write waits for the main thread";
  Step();
  // Compared with the synchronous text instead of a literal, so the two paths cannot drift apart
  // unnoticed.
  EXPECT_EQ(store->Text("async"), store->Text("sync"));
  EXPECT_TRUE(ExpectNoErrors());
}

TEST_F(StoredSettingTest, OfTwoBackgroundSavesTheOlderNeverWins) {
  for (const bool newerFinishesFirst : {true, false}) {
    store->texts.clear();
    StoredSetting<List> list("list", nullptr, store);
    list.SetIsAsyncSaving(true);
    list.SetValue(MakeList({"old"}));
    list.SetValue(MakeList({"old", "new"}));
    ASSERT_EQ(BackgroundCount() % 2, 0u);
    // Work that has run stays in the list as an empty entry, so indexes keep growing. The first
    // round uses 0 and 1, the second 2 and 3, and the last two entries are always the current
    // pair.
    const std::size_t older = BackgroundCount() - 2;
    const std::size_t newer = older + 1;
    RunBackground(newerFinishesFirst ? newer : older);
    Step();
    RunBackground(newerFinishesFirst ? older : newer);
    Step();
    // When the newer save lands first, the older one must be dropped instead of overwriting it.
    EXPECT_EQ(store->Text("list"), "[\"old\",\"new\"]") << newerFinishesFirst;

    // Once both have landed, saves are synchronous again.
    list.SetIsAsyncSaving(false);
    list.SetValue(MakeList({"sync"}));
    EXPECT_EQ(store->Text("list"), "[\"sync\"]");
  }
}

TEST_F(StoredSettingTest, AWriteWhileABackgroundSaveIsInFlightAlsoGoesToTheBackground) {
  StoredSetting<std::string> text("text", "", store);
  text.Save(true);  // starts in flight
  // Background saving was not switched on for this setting; the save still in flight is what sends
  // this write the same way, hence the count of 2.
  text.SetValue("later");
  EXPECT_EQ(BackgroundCount(), 2u);
  EXPECT_FALSE(store->Exists("text"));
  RunAllBackground();
  Step();
  EXPECT_EQ(store->Text("text"), "\"later\"");
}

TEST_F(StoredSettingTest, ADeletionIsNotUndoneByAnOlderBackgroundSave) {
  StoredSetting<List> list("list", nullptr, store);
  list.SetIsAsyncSaving(true);
  list.SetValue(MakeList({"x"}));
  // The deletion comes after the save was queued but before its work runs. That late work must
  // then be discarded, or it would bring the key back.
  list.SetValue(nullptr);
  RunAllBackground();
  Step();
  EXPECT_FALSE(store->Exists("list"));
}

TEST_F(StoredSettingTest, TheSnapshotSharesNoElementWithTheLiveValue) {
  using Entries = std::shared_ptr<std::vector<std::shared_ptr<Entry>>>;
  StoredSetting<Entries> entries("entries", nullptr, store);
  auto live = std::make_shared<std::vector<std::shared_ptr<Entry>>>();
  live->push_back(std::make_shared<Entry>(Entry{"a", 1}));
  entries.SetIsAsyncSaving(true);
  entries.SetValue(live);
  // Copying just the list would still share this Entry, and the stored count would be 99. The
  // snapshot therefore has to copy the elements too, and do so before SetValue returns.
  live->front()->Count = 99;  // changed while the save is in flight
  live->push_back(std::make_shared<Entry>(Entry{"b", 2}));
  RunAllBackground();
  Step();
  EXPECT_EQ(store->Text("entries"), "[{\"Name\":\"a\",\"Count\":1}]");

  StoredSetting<std::shared_ptr<Score>> score("score", nullptr, store);
  score.SetIsAsyncSaving(true);
  auto record = std::make_shared<Score>();
  record->Points = 1;
  score.SetValue(record);
  // The record was cloned when it was set, so the stored text still says 1.
  record->Points = 2;
  RunAllBackground();
  Step();
  EXPECT_EQ(store->Text("score"), "{\"Points\":1,\"Player\":\"\"}");
}

TEST_F(StoredSettingTest, ABackgroundDictionaryKeepsTheDictionaryForm) {
  using Map = std::shared_ptr<std::map<std::string, std::int32_t>>;
  StoredSetting<Map> map("map", nullptr, store);
  map.SetIsAsyncSaving(true);
  map.SetValue(std::make_shared<std::map<std::string, std::int32_t>>(
      std::map<std::string, std::int32_t>{{"a", 1}, {"b", 2}}));
  RunAllBackground();
  Step();
  // The snapshot must still be written as a JSON object and not as a list of pairs, or the typed
  // read below would fail.
  EXPECT_EQ(store->Text("map"), "{\"a\":1,\"b\":2}");
  EXPECT_EQ(StoredSetting<Map>("map", nullptr, store).Value()->at("b"), 2);
}

TEST_F(StoredSettingTest, AWriteStillLandsWhenTheSettingIsGone) {
  {
    // The setting is destroyed at the end of this block, before its work runs, so the work must
    // hold what it needs itself: the snapshot, the key and the store.
    StoredSetting<std::string> text("text", "", store);
    text.SetIsAsyncSaving(true);
    text.SetValue("kept");
  }
  RunAllBackground();
  Step();
  EXPECT_EQ(store->Text("text"), "\"kept\"");
}

TEST_F(StoredSettingTest, TakesTheRegisteredStorageOnceOrFailsWithoutOne) {
  // No store is passed. Construction succeeds all the same, since the registered storage is looked
  // up on first use, and it is that use which throws.
  StoredSetting<std::int32_t> orphan("orphan", 1);
  EXPECT_THROW(orphan.Value(), Base::InvalidOperationException);
  EXPECT_THROW(orphan.Save(), Base::InvalidOperationException);
  // The interface is named explicitly because store is a pointer to RecordingStorage, while
  // settings look for an IStorageService.
  Service::ServiceContainer::Add<Storage::IStorageService>("Permanent", store);
  StoredSetting<std::int32_t> found("found", 1);
  found.SetValue(2);
  EXPECT_EQ(store->Text("found"), "2");
  // Removes the registration again, as the container outlives the test.
  Service::ServiceContainer::Dispose("Permanent");
}

}  // namespace
}  // namespace Quarn::StorageTests

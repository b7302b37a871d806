// The colouring game's save file: the state's stored names, a picture stored only as its point
// stream (the JSON writer's conditions and hooks), older saves with stroke members, damaged
// streams reported with the picture's name and kept until the picture is finished again, and a
// corrupt file set aside.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "base/Base64.h"
#include "games/colouring/data/ArtgamePointStream.h"
#include "tests/games/colouring/data/ArtgameDataFixture.h"

namespace Velmoor::App::Artgame::Testing {
namespace {

using nlohmann::json;

LineData SavedStroke(ColorSerializer color, std::vector<Vector2ShortSerializer> points) {
  LineData line;
  line.Color = color;
  line.Points = std::move(points);
  return line;
}

// The save's text for a picture, made with the production writer. The tests below compare against
// that writer, not against fixed bytes; the exact layout is checked by the point stream's own
// tests.
std::string StreamOf(const ArtgameLevelData& picture) {
  return Base::Base64::Encode(ArtgamePointStream::Write(picture));
}

// The file's picture entries by name.
json Entries(const std::string& text) {
  // A file that is not JSON, or an entry without its members, throws here and fails the test. If a
  // name were stored twice, the later entry would win.
  const json file = json::parse(text);
  json entries = json::object();
  for (const json& entry : file.at("LevelsData"))
    entries[entry.at("Index").get<std::string>()] = entry.at("Data");
  return entries;
}

TEST_F(ArtgameDataTest, TheStateKeepsItsMembersAndEachPictureOnlyAsItsPointStream) {
  Prepare();
  EXPECT_EQ(SaveFile().filename(), "artgame.json");
  const auto state = State();
  EXPECT_TRUE(state->IsFirstTime());
  state->IsGreeted = true;
  // The z of -10 is given on purpose: the state keeps x and y, as the stored JSON and the reloaded
  // value below show.
  state->CameraPos = Platform::Vector3(4.5f, -2.0f, -10.0f);
  state->LastRoomName = "Kitchen";
  state->MapPosition = 3;
  state->Rooms = {std::make_shared<ArtgameRoomData>(), std::make_shared<ArtgameRoomData>()};
  state->Rooms[1]->LevelStartCount = 2;
  state->Rooms[1]->Complited = true;
  const auto cat = Storage()->Get("Cat");
  cat->IsCompleted = true;
  cat->DrawingPosition = Platform::Vector2(-5.12f, -3.2f);
  // The second layer has no strokes. It must still be counted after the reload, since a layer's
  // place in the list is its index.
  cat->Layers = {LayerData{{SavedStroke({1, 0.5f, 0, 1}, {{150, -25}, {150, -25}})}}, LayerData{}};
  cat->Layers[0].Lines[0].SubIndex = 2;
  Storage()->FlushBuffers();

  const std::string text = Read(SaveFile());
  const json file = json::parse(text);
  for (const char* name : {"IsGreeted", "CameraPos", "LastRoomName", "MapPosition", "Rooms"})
    EXPECT_TRUE(file.contains(name)) << name << " in " << text;
  EXPECT_EQ(file["CameraPos"], json::parse(R"({"x": 4.5, "y": -2.0})"));
  // The whole object is compared, so a stored IsCompleted, DrawingPosition or Layers beside the
  // stream would fail here.
  EXPECT_EQ(Entries(text)["Cat"], json({{"PointsStream", StreamOf(*cat)}}))
      << "nothing but the stream: " << text;

  // Loads the file just flushed. State and picture are fetched again afterwards, so the checks see
  // what came through the file and not the objects filled in above.
  Storage()->LoadDataToCache();
  const auto again = State();
  EXPECT_FALSE(again->IsFirstTime());
  EXPECT_TRUE(again->IsGreeted);
  EXPECT_EQ(again->CameraPos, Vector2Serializer(4.5f, -2.0f));
  EXPECT_EQ(again->LastRoomName, "Kitchen");
  EXPECT_EQ(again->MapPosition, 3);
  ASSERT_EQ(again->Rooms.size(), 2u);
  EXPECT_EQ(again->Rooms[1]->LevelStartCount, 2u);
  EXPECT_TRUE(again->Rooms[1]->Complited);
  const auto read = Storage()->Get("Cat");
  EXPECT_TRUE(read->IsCompleted);
  // The corner is held in hundredths: -5.12 becomes -512 and -3.2 becomes -320.
  EXPECT_EQ(read->DrawingPosition, Vector2ShortSerializer(-512, -320));
  ASSERT_EQ(read->Layers.size(), 2u);
  ASSERT_EQ(read->Layers[0].Lines.size(), 1u);
  EXPECT_EQ(read->Layers[0].Lines[0].SubIndex, 2);
  EXPECT_EQ(read->Layers[0].Lines[0].Points.size(), 2u);
  EXPECT_TRUE(ExpectNoErrors());
}

TEST_F(ArtgameDataTest, ANewStateHasNoLastRoomAndFindsRoomsByIdFromOne) {
  Prepare();
  const auto state = State();
  EXPECT_FALSE(state->LastRoomName.has_value());
  EXPECT_TRUE(state->IsFirstTime());
  EXPECT_FALSE(state->HasStartedLevels());
  EXPECT_EQ(state->MapPosition, 0);
  Storage()->FlushBuffers();
  // A missing room name is written as an explicit null; the member is not left out.
  EXPECT_TRUE(json::parse(Read(SaveFile())).at("LastRoomName").is_null());

  state->Rooms = {std::make_shared<ArtgameRoomData>(), std::make_shared<ArtgameRoomData>()};
  EXPECT_FALSE(state->HasStartedLevels());
  state->Rooms[1]->LevelStartCount = 1;
  EXPECT_TRUE(state->HasStartedLevels());
  // Ids count from one, so with two rooms 1 and 2 are valid. 0 and -1 lie below the range and 3 is
  // one past its end; each gives null instead of reading outside the list.
  for (const std::int32_t id : {-1, 0, 3}) EXPECT_EQ(state->GetLevelDataBase(id), nullptr) << id;
  EXPECT_EQ(state->GetLevelDataBase(1), state->Rooms[0]);
  EXPECT_EQ(state->GetLevelDataBase(2), state->Rooms[1]);
}

// Three pictures share the same older members and differ in their stream: Cat's has a layer, Dog's
// has a header but no layers, and Owl has none. This separates what the stream's header replaces
// from what its layers replace.
TEST_F(ArtgameDataTest, APointStreamWithLayersWinsOverTheOlderStrokeMembers) {
  ArtgameLevelData streamed;
  streamed.IsCompleted = true;
  streamed.Layers = {LayerData{{SavedStroke({0, 1, 0, 1}, {{5, 6}})}}};
  ArtgameLevelData noLayers;
  noLayers.IsCompleted = true;
  // An older stroke keeps its points in its own stream: 1 point (150, -25).
  const std::string lineStream =
      Base::Base64::Encode(std::vector<std::uint8_t>{0x01, 0, 0, 0, 0x96, 0x00, 0xe7, 0xff});
  // Both older forms of a stroke are covered: the first lists its points as JSON, the second keeps
  // them in a stream of its own and has alpha 0, which makes it an erasing stroke.
  const std::string older =
      R"({"IsCompleted": false, "DrawingPosition": {"x": 100, "y": 200},
          "Layers": [{"Lines": [{"Color": {"r": 1, "g": 0, "b": 0, "a": 1}, "SubIndex": 1,
                                 "Points": [{"x": 1, "y": 2}]},
                                {"Color": {"r": 0, "g": 0, "b": 0, "a": 0},
                                 "PointsStream": ")" +
      lineStream + R"("}]}])";
  // Parsing the joined text and dumping it again means a slip in the quoting fails here, not later
  // as a corrupt save.
  const json save = json::parse(R"({"LevelsData": [
      {"Index": "Cat", "Data": )" +
                                older + R"(, "PointsStream": ")" + StreamOf(streamed) + R"("}},
      {"Index": "Dog", "Data": )" +
                                older + R"(, "PointsStream": ")" + StreamOf(noLayers) + R"("}},
      {"Index": "Owl", "Data": )" +
                                older + R"(}}]})");
  Prepare(save.dump());

  const auto cat = Storage()->Get("Cat");
  EXPECT_TRUE(cat->IsCompleted);
  ASSERT_EQ(cat->Layers.size(), 1u);
  ASSERT_EQ(cat->Layers[0].Lines.size(), 1u);
  EXPECT_EQ(cat->Layers[0].Lines[0].Points, (std::vector<Vector2ShortSerializer>{{5, 6}}));

  const auto dog = Storage()->Get("Dog");
  // The older members say unfinished and (100, 200). The stream's header still replaces both,
  // although its empty layer list leaves the older strokes in place.
  EXPECT_TRUE(dog->IsCompleted) << "the stream's flag";
  EXPECT_EQ(dog->DrawingPosition, Vector2ShortSerializer()) << "the stream's corner";
  ASSERT_EQ(dog->Layers.size(), 1u) << "a stream without layers keeps the older ones";
  EXPECT_EQ(dog->Layers[0].Lines.size(), 2u);

  const auto owl = Storage()->Get("Owl");
  EXPECT_FALSE(owl->IsCompleted);
  EXPECT_EQ(owl->DrawingPosition, Vector2ShortSerializer(100, 200));
  ASSERT_EQ(owl->Layers.size(), 1u);
  ASSERT_EQ(owl->Layers[0].Lines.size(), 2u);
  EXPECT_EQ(owl->Layers[0].Lines[0].Points, (std::vector<Vector2ShortSerializer>{{1, 2}}));
  EXPECT_EQ(owl->Layers[0].Lines[1].Points, (std::vector<Vector2ShortSerializer>{{150, -25}}));
  EXPECT_TRUE(owl->Layers[0].Lines[1].IsErasing());

  // The next flush stores the older picture in the stream alone, strokes and all.
  Storage()->FlushBuffers();
  const json entries = Entries(Read(SaveFile()));
  // The expected text is made from the picture as it was read from the older members, so both
  // strokes have to be in the new stream, including the one that came from its own stream.
  EXPECT_EQ(entries["Owl"], json({{"PointsStream", StreamOf(*owl)}}));
  Storage()->LoadDataToCache();
  EXPECT_EQ(Storage()->Get("Owl")->Layers.at(0).Lines.at(1).Points,
            (std::vector<Vector2ShortSerializer>{{150, -25}}));
  EXPECT_TRUE(ExpectNoErrors());
}

TEST_F(ArtgameDataTest, ADamagedStreamIsReportedByNameAndStoredUnchangedUntilFinishedAgain) {
  ArtgameLevelData whole;
  whole.IsCompleted = true;
  whole.Layers = {LayerData{{SavedStroke({1, 1, 1, 1}, {{1, 1}, {2, 2}, {3, 3}})}}};
  // A point takes four bytes. Dropping the last three leaves one byte of the third point, so
  // reading stops there and two whole points remain.
  const std::vector<std::uint8_t> bytes = ArtgamePointStream::Write(whole);
  // The last point is cut off.
  const std::string cut = Base::Base64::Encode(std::span(bytes.data(), bytes.size() - 3));
  const json save = json::parse(R"({"LevelsData": [
      {"Index": "Cat", "Data": {"PointsStream": ")" +
                                cut + R"("}},
      {"Index": "Dog", "Data": {"PointsStream": "not*base64"}},
      {"Index": "Owl", "Data": {"PointsStream": ")" +
                                StreamOf(whole) + R"("}}]})");
  Prepare(save.dump());

  const auto cat = Storage()->Get("Cat");
  ASSERT_EQ(cat->Layers.size(), 1u) << "opens with what was read";
  EXPECT_EQ(cat->Layers[0].Lines.at(0).Points.size(), 2u);
  EXPECT_TRUE(cat->IsCompleted);
  // Each damaged picture is reported once and by its own name; the intact one leaves no log entry
  // of any kind.
  EXPECT_EQ(CountLog("picture \"Cat\"", Platform::LogType::Error), 1);
  EXPECT_EQ(CountLog("picture \"Dog\"", Platform::LogType::Error), 1);
  EXPECT_EQ(CountLog("picture \"Owl\""), 0);

  // Flushes for other reasons write the stored texts back as they were.
  State()->IsGreeted = true;
  Storage()->FlushBuffers();
  json entries = Entries(Read(SaveFile()));
  // Cat was read as two points. Encoding those would give a different text from the stored one, so
  // equality shows that the original text was written back and the bytes that could not be read
  // were not lost.
  EXPECT_EQ(entries["Cat"]["PointsStream"], cut);
  EXPECT_EQ(entries["Dog"]["PointsStream"], "not*base64");
  Storage()->LoadDataToCache();
  // After another load the same damaged text gives the same two points, so flushing and loading do
  // not wear the picture down further.
  EXPECT_EQ(Storage()->Get("Cat")->Layers.at(0).Lines.at(0).Points.size(), 2u);

  // Finished again: its new strokes are stored.
  const auto again = Storage()->Get("Cat");
  // New layers are enough to count as finished again here: IsCompleted is still true from the
  // start of the damaged stream. From then on the picture is stored from its members.
  again->Layers = {LayerData{{SavedStroke({0, 0, 1, 1}, {{9, 9}})}}};
  Storage()->FlushBuffers();
  entries = Entries(Read(SaveFile()));
  EXPECT_EQ(entries["Cat"]["PointsStream"], StreamOf(*again));
  // The stored text is kept for each picture separately, so redrawing Cat leaves Dog's text alone.
  EXPECT_EQ(entries["Dog"]["PointsStream"], "not*base64");
}

TEST_F(ArtgameDataTest, ACorruptSaveIsSetAsideAndTheGameStartsFresh) {
  // The text breaks off inside a member name, so the file as a whole is not valid JSON. This
  // differs from a damaged stream, where the file parses and one picture is affected.
  const std::string broken = R"({"LevelsData": [{"Index": "Cat", "Data": {"PointsStr)";
  Prepare(broken);
  EXPECT_TRUE(State()->IsFirstTime());
  // Nothing is salvaged from the part before the break: Cat's entry does not appear in the fresh
  // state.
  EXPECT_TRUE(State()->LevelsData.empty());
  EXPECT_EQ(Read(SaveFile().string() + ".corrupt"), broken) << "nothing stored is lost";
  State()->LastRoomName = "Kitchen";
  Storage()->FlushBuffers();
  // The fresh state is saved under the normal name, so the copy set aside is not overwritten by
  // the next flush.
  EXPECT_EQ(Read(SaveFile().string() + ".corrupt"), broken);
  Storage()->LoadDataToCache();
  EXPECT_EQ(State()->LastRoomName, "Kitchen");
}

}  // namespace
}  // namespace Velmoor::App::Artgame::Testing

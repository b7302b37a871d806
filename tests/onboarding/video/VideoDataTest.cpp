// A video's address per quality and the owner's stored watch state.
#include <gtest/gtest.h>

#include "base/Errors.h"
#include "framework/core/services/ServiceContainer.h"
#include "framework/storage/StorageService.h"
#include "platform/prefs/PlayerPrefs.h"
#include "shell/content/video/UserVideoStateData.h"
#include "shell/content/video/VideoConfig.h"
#include "tests/onboarding/video/VideoFixture.h"

namespace Velmoor::Video::Testing {
namespace {

using App::UserVideoStateData;

class VideoDataTest : public VideoFixture {
 protected:
  void SetUp() override {
    // The fixture goes first: it brings up the shell and its preferences store, and the settings
    // service is then added for UserVideoStateData to work through.
    VideoFixture::SetUp();
    // The app's settings store, as the entry scene makes it.
    Quarn::Service::ServiceContainer::Add("Permanent",
                                          std::make_shared<Quarn::Storage::StorageService>());
  }
};

TEST_F(VideoDataTest, OneAddressPerQualityTheLastServingTheRest) {
  // Entries stand in the order Low, SD, HD. A list that is too short falls back to its last entry,
  // so the single "only.mp4" below answers for all three qualities.
  const auto three = VideoData::Create("T", VideoData::ItemType::Song, {"l.mp4", "s.mp4", "h.mp4"});
  EXPECT_EQ(three->GetUrl(VideoQuality::Low), "l.mp4");
  EXPECT_EQ(three->GetUrl(VideoQuality::SD), "s.mp4");
  EXPECT_EQ(three->GetUrl(VideoQuality::HD), "h.mp4");
  const auto one = VideoData::Create("T", VideoData::ItemType::Cartoon, {"only.mp4"});
  for (const auto quality : {VideoQuality::Low, VideoQuality::SD, VideoQuality::HD})
    EXPECT_EQ(one->GetUrl(quality), "only.mp4");
  EXPECT_EQ(one->TitleKey, "T");
  EXPECT_EQ(one->Type, VideoData::ItemType::Cartoon);
  EXPECT_EQ(one->Id, 0);
  EXPECT_EQ(one->Order, 0);
}

TEST_F(VideoDataTest, AddressesAreEscapedForAUri) {
  // An entry counts as unescaped text: spaces, quotes and angle brackets are escaped, and "ä"
  // becomes its two UTF-8 bytes. The percent sign is escaped too, so "a%20b" turns into "a%2520b"
  // and an entry must not arrive escaped already. Characters with a meaning in an address, such as
  // ":", "?", "&" and "#", stay.
  for (const auto& [entry, url] : std::vector<std::pair<std::string, std::string>>{
           {"Cartoons/ep 1.mp4", "Cartoons/ep%201.mp4"},
           {"http://h:8080/v/a.mp4?q=1&x=y#f", "http://h:8080/v/a.mp4?q=1&x=y#f"},
           {"a%20b.mp4", "a%2520b.mp4"},
           {"ä\"<>.mp4", "%C3%A4%22%3C%3E.mp4"}}) {
    const auto video = VideoData::Create("T", VideoData::ItemType::Song, {entry});
    EXPECT_EQ(video->GetUrl(VideoQuality::SD), url) << entry;
  }
}

TEST_F(VideoDataTest, NoQualitiesIsAnError) {
  const auto video = VideoData::Create("T", VideoData::ItemType::Song, {});
  try {
    (void)video->GetUrl(VideoQuality::SD);
    // Reached only if GetUrl returns. An exception of another type passes the catch below and
    // fails the test as well.
    FAIL() << "no error";
  } catch (const Base::IndexOutOfRangeException& error) {
    EXPECT_STREQ(error.what(), "Qualities not defined in video");
  }
}

TEST_F(VideoDataTest, WatchStateDefaultsKeysAndReset) {
  {
    // The block ends this object's life before the stored strings are read, so the checks after it
    // see the store and not the object's memory.
    UserVideoStateData state("P");
    EXPECT_EQ(state.LastShownVideoIndex().Value(), -1);
    EXPECT_EQ(state.Quality().Value(), VideoQuality::SD);
    EXPECT_FALSE(state.SubtitlesEnabled().Value());
    EXPECT_TRUE(state.ShownEpisodes().Value().empty());
    EXPECT_TRUE(state.SavedVideoTime().Value().empty());
    EXPECT_FALSE(Platform::PlayerPrefs::HasKey("P.LastShownVideoIndex"));  // read, not written
    state.ShownEpisodes().SetValue({3, 5});
    state.SavedVideoTime().SetValue({{"3", 12.5f}});
    state.LastShownVideoIndex().SetValue(1);
    state.Quality().SetValue(VideoQuality::HD);
    state.SubtitlesEnabled().SetValue(true);
  }
  EXPECT_EQ(Platform::PlayerPrefs::GetString("P.ShownEpisodes"), "[3,5]");
  EXPECT_EQ(Platform::PlayerPrefs::GetString("P.SavedVideoTime"), R"({"3":12.5})");
  EXPECT_EQ(Platform::PlayerPrefs::GetString("P.LastShownVideoIndex"), "1");
  // The quality is stored as its number, HD being 2, and under the key "VideoQuality" although the
  // accessor is called Quality.
  EXPECT_EQ(Platform::PlayerPrefs::GetString("P.VideoQuality"), "2");
  EXPECT_EQ(Platform::PlayerPrefs::GetString("P.SubtitlesEnabled"), "true");

  UserVideoStateData again("P");
  EXPECT_EQ(again.ShownEpisodes().Value(), (std::vector<std::int32_t>{3, 5}));
  EXPECT_EQ(again.Quality().Value(), VideoQuality::HD);
  again.Reset();
  // A third object reads what Reset left in the store. The lists, the index and the quality are
  // back at their defaults, while the subtitles choice set to true above survives.
  UserVideoStateData after("P");
  EXPECT_TRUE(after.ShownEpisodes().Value().empty());
  EXPECT_TRUE(after.SavedVideoTime().Value().empty());
  EXPECT_EQ(after.LastShownVideoIndex().Value(), -1);
  EXPECT_EQ(after.Quality().Value(), VideoQuality::SD);
  EXPECT_TRUE(after.SubtitlesEnabled().Value());
  // The prefix separates owners: "Other" sees nothing of what "P" stored.
  EXPECT_EQ(UserVideoStateData("Other").LastShownVideoIndex().Value(), -1);
}

}  // namespace
}  // namespace Velmoor::Video::Testing

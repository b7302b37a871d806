#pragma once
// The parents' lectures: the list in the text resource "Configs/nq-lectures", a JSON array of
// objects with text fields (Id, Name, Tid, PictureLink, PictureLinkWide, TopicId, Status, Badge,
// VideoLink). Load replaces the one static list; a missing or malformed resource leaves it empty
// with an error line, so the lectures' screen opens with no cards instead of failing.

#include <string>
#include <vector>

namespace Velmoor::App::Parents {

struct NestoraData {
  static constexpr const char* ResourcePath = "Configs/nq-lectures";

  struct VideoData {
    std::string Id;
    std::string Name;
    std::string Tid;
    std::string PictureLink;
    std::string PictureLinkWide;
    std::string TopicId;
    std::string Status;
    std::string Badge;
    std::string VideoLink;
    bool operator==(const VideoData&) const = default;
  };

  static std::vector<VideoData>& VideoDatas();
  static void Load();
  // The list in `text`; a FormatException when it is not an array of lecture objects.
  static std::vector<VideoData> Parse(const std::string& text);
};

}  // namespace Velmoor::App::Parents

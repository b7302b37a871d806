#include <algorithm>
#include <cstdio>
#include <string>

#include "base/Errors.h"
#include "shell/content/video/VideoConfig.h"

namespace Velmoor::App {

namespace {

// What a URI string may hold as it is: the unreserved and the reserved characters. Everything
// else ("%" too, as the standard escaping of a URI string does) is percent-encoded byte by byte.
bool StaysInVideoUri(unsigned char c) {
  if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return true;
  static constexpr std::string_view kept = "-._~:/?#[]@!$&'()*+,;=";
  return kept.find(static_cast<char>(c)) != std::string_view::npos;
}

std::string EscapeVideoUri(const std::string& text) {
  std::string escaped;
  escaped.reserve(text.size());
  for (const char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    if (StaysInVideoUri(c)) {
      escaped += ch;
      continue;
    }
    char buffer[4];
    std::snprintf(buffer, sizeof buffer, "%%%02X", c);
    escaped += buffer;
  }
  return escaped;
}

}  // namespace

VideoData::VideoData(std::string titleKey, ItemType type, std::vector<std::string> qualities)
    : TitleKey(std::move(titleKey)), Type(type), Qualities(std::move(qualities)) {}

Platform::Ref<VideoData> VideoData::Create(std::string titleKey, ItemType type,
                                           std::vector<std::string> qualities) {
  return Platform::Object::CreateAsset<VideoData>(std::move(titleKey), type, std::move(qualities));
}

std::string VideoData::GetUrl(VideoQuality quality) const {
  if (Qualities.empty()) throw Base::IndexOutOfRangeException("Qualities not defined in video");
  const auto index =
      static_cast<std::size_t>(std::max<std::int32_t>(0, static_cast<std::int32_t>(quality)));
  return EscapeVideoUri(Qualities[std::min(index, Qualities.size() - 1)]);
}

}  // namespace Velmoor::App

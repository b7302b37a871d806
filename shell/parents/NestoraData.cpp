/*
 * Reads the lecture list from a text resource into one shared vector, with Parse throwing on bad
 * text and Load turning that into a log line.
 */
#include "shell/parents/NestoraData.h"

#include "base/Errors.h"
#include "base/Json.h"
#include "framework/core/logging/LogUtil.h"
#include "platform/assets/Resources.h"
#include "platform/assets/TextAsset.h"

namespace Velmoor::App::Parents {

std::vector<NestoraData::VideoData>& NestoraData::VideoDatas() {
  // Reloading replaces the elements, so pointers into the vector must not be kept across Load.
  static std::vector<VideoData> videos;
  return videos;
}

std::vector<NestoraData::VideoData> NestoraData::Parse(const std::string& text) {
  return Base::Json::Deserialize<std::vector<VideoData>>(text);
}

void NestoraData::Load() {
  VideoDatas().clear();
  const auto asset = Platform::Resources::Load<Platform::TextAsset>(ResourcePath);
  if (!asset) {
    Quarn::LogUtil::LogError(std::string("[NestoraData] No lecture list at ") + ResourcePath);
    return;
  }
  try {
    // The assignment happens only after Parse succeeds, so an exception leaves the list empty, not
    // half filled.
    VideoDatas() = Parse(asset->Text());
  } catch (const std::exception& e) {
    Quarn::LogUtil::LogError(std::string("[NestoraData] The lecture list ") + ResourcePath +
                             " cannot be read: " + e.what());
  }
}

}  // namespace Velmoor::App::Parents

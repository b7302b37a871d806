#pragma once
// The audio encodings the cloud speech service names in a recognition configuration.

#include <string_view>

namespace Velmoor::App::Wordvale {

enum class AudioEncoding {
  ENCODING_UNSPECIFIED = 0,
  LINEAR16 = 1,
  FLAC = 2,
  MULAW = 3,
  AMR = 4,
  AMR_WB = 5,
  OGG_OPUS = 6,
  SPEEX_WITH_HEADER_BYTE = 7,
};

// The enumerator's name, as the service and the error texts spell it; a value outside the list
// reads as "ENCODING_UNSPECIFIED".
constexpr std::string_view ToString(AudioEncoding encoding) {
  switch (encoding) {
    case AudioEncoding::LINEAR16:
      return "LINEAR16";
    case AudioEncoding::FLAC:
      return "FLAC";
    case AudioEncoding::MULAW:
      return "MULAW";
    case AudioEncoding::AMR:
      return "AMR";
    case AudioEncoding::AMR_WB:
      return "AMR_WB";
    case AudioEncoding::OGG_OPUS:
      return "OGG_OPUS";
    case AudioEncoding::SPEEX_WITH_HEADER_BYTE:
      return "SPEEX_WITH_HEADER_BYTE";
    case AudioEncoding::ENCODING_UNSPECIFIED:
      break;
  }
  return "ENCODING_UNSPECIFIED";
}

}  // namespace Velmoor::App::Wordvale

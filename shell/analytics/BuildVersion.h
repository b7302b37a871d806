#pragma once
// The running build's version as analytics report it: the build-information asset's version
// number and full version ("2.5.1" and "2.5.1.345"), or, in a build without that asset, the
// engine's application version and that version with build number 0.

#include <string>

namespace Brisola::Analytics {

struct BuildVersion {
  static std::string Number();
  static std::string Full();
};

}  // namespace Brisola::Analytics

// Decodes fuzzed text as an address's query, in both forms and with both separator sets: every
// outcome is a table whose names are non-empty and free of separators, never an exception.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "shell/content/UriHelper.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using Velmoor::App::UriHelper;
  const std::string text(reinterpret_cast<const char*>(data), size);
  for (std::string_view splitters :
       {UriHelper::ParameterSplitters, UriHelper::ParameterSplitters2}) {
    for (const auto& table :
         {UriHelper::DecodeQueryParameters(std::optional<std::string>(text), splitters),
          UriHelper::DecodeQueryParametersFromText(text, splitters)}) {
      for (const auto& [name, value] : table.Entries()) {
        if (name.empty() || name.find_first_of(splitters) != std::string::npos ||
            name.find('=') != std::string::npos)
          std::abort();
        (void)value;
      }
    }
  }
  (void)UriHelper::IsAbsoluteUri(text);
  return 0;
}

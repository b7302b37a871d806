// Reads fuzzed text with Base::Json::Parse and with nlohmann's own parser: both must accept the
// same texts and give the same document, number kinds included, and a refusal must be a
// Base::FormatException (the fast read path may change neither results nor errors).

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "base/Errors.h"
#include "base/Json.h"

namespace {

bool SameKinds(const nlohmann::json& a, const nlohmann::json& b) {
  std::vector<const nlohmann::json*> x{&a}, y{&b};
  while (!x.empty()) {
    const nlohmann::json* p = x.back();
    const nlohmann::json* q = y.back();
    x.pop_back();
    y.pop_back();
    if (p->type() != q->type()) return false;
    if (p->is_structured()) {
      for (const auto& item : p->items()) x.push_back(&item.value());
      for (const auto& item : q->items()) y.push_back(&item.value());
    }
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  nlohmann::json expected;
  bool valid = true;
  try {
    expected = nlohmann::json::parse(text.begin(), text.end());
  } catch (const nlohmann::json::exception&) {
    valid = false;
  }
  try {
    const nlohmann::json parsed = Base::Json::Parse(text);
    if (!valid || parsed != expected || !SameKinds(parsed, expected)) std::abort();
  } catch (const Base::FormatException&) {
    if (valid) std::abort();
  }
  return 0;
}

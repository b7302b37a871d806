#pragma once
// The header fields of an HTTP request or reply: name and value pairs in the order they came,
// names compared without regard to case, a name may occur several times ("Set-Cookie").

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Platform::Net {

class HttpHeaders {
 public:
  using Field = std::pair<std::string, std::string>;

  HttpHeaders() = default;
  HttpHeaders(std::initializer_list<Field> fields) : fields_(fields) {}

  // Appends a field, keeping those of the same name.
  void Add(std::string name, std::string value);
  // Replaces every field of the name with this one (at the place of the first).
  void Set(std::string_view name, std::string value);
  void Remove(std::string_view name);

  bool Has(std::string_view name) const;
  // The first value of the name.
  std::optional<std::string> Get(std::string_view name) const;
  // Every value of the name, in order.
  std::vector<std::string> GetAll(std::string_view name) const;

  bool Empty() const noexcept { return fields_.empty(); }
  std::size_t Size() const noexcept { return fields_.size(); }
  void Clear() noexcept { fields_.clear(); }
  std::vector<Field>::const_iterator begin() const noexcept { return fields_.begin(); }
  std::vector<Field>::const_iterator end() const noexcept { return fields_.end(); }

  static bool SameName(std::string_view a, std::string_view b) noexcept;

 private:
  std::vector<Field> fields_;
};

}  // namespace Platform::Net

#pragma once
// Small address helpers for the HTTP client's callers.

#include <string>
#include <string_view>

namespace Platform::Net {

// The address without its query ("?...") and fragment: what may be logged of a request.
std::string WithoutQuery(std::string_view url);
// The value percent-encoded for a query or a path segment (unreserved characters stay).
std::string Escape(std::string_view value);
// "scheme://host[:port]" of an absolute address; empty when it has no "://".
std::string Origin(std::string_view url);

}  // namespace Platform::Net

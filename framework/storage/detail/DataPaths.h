#pragma once
// Names that the app joins under one of its folders are outside input (configuration, server
// replies, save names): a name that is absolute or holds a ".." segment would reach files
// outside the folder, so it is refused.

#include <filesystem>
#include <optional>
#include <string_view>

namespace Quarn::Storage::detail {

bool IsInsideName(std::string_view relative);
// `folder` joined with `relative`; none, after one error line from `sender`, when the name is
// refused.
std::optional<std::filesystem::path> JoinInside(const std::filesystem::path& folder,
                                                std::string_view relative, std::string_view sender);
// The same for a write: the folder itself is made when it does not exist yet (the app's data
// folder is there from the first write on).
std::optional<std::filesystem::path> JoinInsideToWrite(const std::filesystem::path& folder,
                                                       std::string_view relative,
                                                       std::string_view sender);

}  // namespace Quarn::Storage::detail

#pragma once
// Whole-file writes that never leave a half-written file behind, and the keeping of a file that
// could not be read. Every store, save file and cache table of the app is written through here:
// the bytes go to a temporary file beside the target, are flushed to the device, and the
// temporary file is renamed over the target, so a crash or a full disk leaves either the old
// file or the new one. Any thread; no shared state.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>

namespace Quarn::Storage {

struct AtomicFile {
  // Replaces (or creates) the file. A failure (no folder, no space, no permission) is a
  // Base::IOException naming the file; the target then keeps what it held.
  static void WriteAllText(const std::filesystem::path& file, std::string_view text);
  static void WriteAllBytes(const std::filesystem::path& file, std::span<const std::uint8_t> bytes);

  // Moves a file that failed to read out of the way before anything replaces it: "<file>.corrupt",
  // or "<file>.<n>.corrupt" when that name is taken, so no earlier copy is overwritten. Returns
  // the new name; none when the path is no regular file or the rename failed.
  static std::optional<std::filesystem::path> KeepCorrupt(const std::filesystem::path& file);
};

}  // namespace Quarn::Storage

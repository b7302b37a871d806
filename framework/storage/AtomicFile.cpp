/*
 * Carries out a write as a fixed chain of POSIX calls: create the temporary file, write, fsync,
 * close, rename, then fsync the folder. A failure after creation and up to the rename removes the
 * temporary file and throws. KeepCorrupt reports file system errors through an empty result
 * instead.
 */
#include "framework/storage/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>

#include "base/Errors.h"

namespace Quarn::Storage {

namespace {

[[noreturn]] void ThrowIo(const std::filesystem::path& file, int error) {
  throw Base::IOException("Cannot write the file '" + file.string() + "': " + std::strerror(error) +
                          ".");
}

// Unique within the process and across processes (pid), so concurrent writers of one file never
// share a temporary file.
std::filesystem::path TemporaryBeside(const std::filesystem::path& file) {
  static std::atomic<std::uint64_t> counter{0};
  std::filesystem::path temp = file;
  // Appended to the name itself, so the file stays in the target's folder, where rename can
  // replace the target in one step: "save.json" becomes, say, "save.json.tmp-4242-1".
  temp += ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(++counter);
  return temp;
}

void SyncFolder(const std::filesystem::path& folder) {
  // A bare file name has an empty parent path, which stands for the current folder.
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;  // the rename is done; a folder that cannot be opened only loses durability
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

void AtomicFile::WriteAllText(const std::filesystem::path& file, std::string_view text) {
  WriteAllBytes(file, std::span<const std::uint8_t>(
                          reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

void AtomicFile::WriteAllBytes(const std::filesystem::path& file,
                               std::span<const std::uint8_t> bytes) {
  const std::filesystem::path temp = TemporaryBeside(file);
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) ThrowIo(file, errno);
  // Takes the error as a value because close and unlink may overwrite errno.
  auto fail = [&](int error) {
    ::close(fd);
    ::unlink(temp.c_str());
    ThrowIo(file, error);
  };
  std::size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
    if (n < 0) {
      // A signal interrupted the call before anything was written, so the same range is tried
      // again.
      if (errno == EINTR) continue;
      fail(errno);
    }
    // write may take fewer bytes than asked; the loop goes on from there.
    written += static_cast<std::size_t>(n);
  }
  // Must come before the rename, or a crash could leave the new name on data that never reached
  // the device.
  if (::fsync(fd) != 0) fail(errno);
  // Does not go through fail, which would close the descriptor a second time.
  if (::close(fd) != 0) {
    const int error = errno;
    ::unlink(temp.c_str());
    ThrowIo(file, error);
  }
  if (::rename(temp.c_str(), file.c_str()) != 0) {
    const int error = errno;
    ::unlink(temp.c_str());
    ThrowIo(file, error);
  }
  SyncFolder(file.parent_path());
}

std::optional<std::filesystem::path> AtomicFile::KeepCorrupt(const std::filesystem::path& file) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error)) return std::nullopt;
  std::filesystem::path target = file;
  target += ".corrupt";
  // On an error exists returns false, which ends the search; the rename then decides.
  for (int n = 1; std::filesystem::exists(target, error); ++n) {
    target = file;
    target += "." + std::to_string(n) + ".corrupt";
  }
  std::filesystem::rename(file, target, error);
  if (error) return std::nullopt;
  SyncFolder(file.parent_path());
  return target;
}

}  // namespace Quarn::Storage

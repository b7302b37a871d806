/*
 * Packs a folder of authored files into a zip archive held in memory, hashes it, and renders the
 * JSON manifest that lists bundles with their hashes. Pack sorts the files, applies the folder's
 * settings, sends each entry through Add and reads the finished bytes back from the libzip source.
 * Manifest works on packed results, since it needs their hashes, and ManifestVersion turns the
 * manifest's text into a label shaped like a time.
 */
#include "platform/assets/BundleWriter.h"

#include <zip.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

#include <nlohmann/json.hpp>

#include "base/CultureInfo.h"
#include "base/DateTime.h"
#include "base/Errors.h"
#include "base/File.h"
#include "base/Hash.h"
#include "base/Json.h"
#include "platform/assets/AssetBundle.h"

namespace Platform {

namespace {

namespace fs = std::filesystem;

// 1980-01-01 00:00, the first time a zip entry can carry, for every entry.
constexpr zip_uint16_t kDosTime = 0;
// A DOS date keeps the year since 1980 from bit 9 up, the month in bits 5 to 8 and the day in bits
// 0 to 4. Month and day count from 1, so the earliest date is 33 and not 0.
constexpr zip_uint16_t kDosDate = (0 << 9) | (1 << 5) | 1;

// Gives up one reference to a libzip source at the end of the scope, also when an exception passes
// through. It must not be copied, as both copies would free the same source.
struct ZipSource {
  zip_source_t* source = nullptr;
  ~ZipSource() {
    if (source != nullptr) zip_source_free(source);
  }
};

std::vector<std::uint8_t> ReadAll(const fs::path& file) {
  std::optional<std::vector<std::uint8_t>> bytes = Base::File::ReadAllBytes(file);
  if (!bytes) throw Base::IOException("Cannot read '" + file.string() + "'.");
  return std::move(*bytes);
}

// Ownership moves in steps: the copy belongs to this function until the source takes it, and the
// source until the archive takes that, so each failure branch frees just what is still held here.
// A copy is needed because libzip reads the data in zip_close, when the caller's vector is gone.
void Add(zip_t* zip, const std::string& name, const std::vector<std::uint8_t>& data) {
  // libzip frees the copy when it is done with it.
  void* copy = std::malloc(data.empty() ? 1 : data.size());
  // malloc(0) may return null, so an empty file asks for one byte and null here means that memory
  // ran out.
  if (copy == nullptr) throw Base::IOException("Out of memory packing '" + name + "'.");
  if (!data.empty()) std::memcpy(copy, data.data(), data.size());
  zip_source_t* source = zip_source_buffer(zip, copy, data.size(), 1);
  if (source == nullptr) {
    std::free(copy);
    throw Base::IOException("Cannot add '" + name + "': " + zip_strerror(zip));
  }
  // Without an overwrite flag a name already in the archive makes this fail. Authored files go
  // below "Assets/", so they cannot collide with "AssetBundle.json".
  zip_int64_t index = zip_file_add(zip, name.c_str(), source, ZIP_FL_ENC_UTF_8);
  if (index < 0) {
    zip_source_free(source);
    throw Base::IOException("Cannot add '" + name + "': " + zip_strerror(zip));
  }
  const auto i = static_cast<zip_uint64_t>(index);
  // Left unset, the time would come from the clock and the bytes would differ between runs.
  // 0100644 is a regular file with mode rw-r--r--, which Unix zips keep in the upper 16 bits.
  if (zip_file_set_dostime(zip, i, kDosTime, kDosDate, 0) != 0 ||
      zip_file_set_external_attributes(zip, i, 0, ZIP_OPSYS_UNIX, 0100644u << 16) != 0 ||
      zip_set_file_compression(zip, i, ZIP_CM_DEFLATE, 9) != 0) {
    throw Base::IOException("Cannot set the attributes of '" + name + "': " + zip_strerror(zip));
  }
}

// The folder's delivery settings (see the header); none when there is no file.
void ReadSettings(const fs::path& file, BundleWriter::Packed& packed) {
  std::error_code error;
  if (!fs::exists(file, error)) return;
  const std::vector<std::uint8_t> bytes = ReadAll(file);
  nlohmann::json j;
  try {
    j = Base::Json::Parse(
        std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  } catch (const Base::FormatException& e) {
    throw Base::FormatException("'" + file.string() + "': " + e.Message());
  }
  auto fail = [&](const std::string& why) {
    throw Base::FormatException("'" + file.string() + "': " + why);
  };
  if (!j.is_object()) fail("expected an object");
  for (const auto& [key, value] : j.items()) {
    if (key == "embedded") {
      if (!value.is_boolean()) fail("\"embedded\" is true or false");
      packed.embedded = value.get<bool>();
    } else if (key == "dependencies") {
      if (!value.is_array()) fail("\"dependencies\" is a list of bundle names");
      for (const nlohmann::json& name : value) {
        // The kind is tested first, because get<std::string>() on another kind throws nlohmann's
        // own exception instead of a FormatException.
        if (!name.is_string() || !AssetBundle::IsValidBundleName(name.get<std::string>()))
          fail("\"dependencies\" is a list of bundle names");
        packed.dependencies.push_back(name.get<std::string>());
      }
    } else if (key == "root") {
      // Below "Assets/" only, as a plain relative folder: the entries stay inside the archive's
      // tree and the app finds them by their authored paths.
      const std::string root = value.is_string() ? value.get<std::string>() : std::string();
      // Pack joins root and file name as plain text, so the last slash matters: "Assets/Fonts"
      // with "a.ttf" would give "Assets/Fontsa.ttf". A value that is not a string has become ""
      // and fails the first test.
      if (!root.starts_with("Assets/") || !root.ends_with("/") ||
          root.find("//") != std::string::npos || root.find("..") != std::string::npos ||
          root.find('\\') != std::string::npos || root.find(':') != std::string::npos)
        fail("\"root\" is a folder below \"Assets/\" ending in \"/\"");
      packed.root = root;
    } else {
      fail("unknown key '" + key + "'");
    }
  }
}

}  // namespace

BundleWriter::Packed BundleWriter::Pack(std::string_view bundleName, const fs::path& folder) {
  if (!AssetBundle::IsValidBundleName(bundleName)) {
    throw Base::ArgumentException("'" + std::string(bundleName) + "' is not a bundle name.",
                                  "bundleName");
  }
  std::error_code error;
  if (!fs::is_directory(folder, error)) {
    throw Base::IOException("'" + folder.string() + "' is not a folder.");
  }
  std::vector<std::string> files;
  fs::recursive_directory_iterator it(folder, fs::directory_options::none, error), end;
  // increment(error) ends the loop on a listing failure instead of throwing, and the test after
  // the loop reports it. A folder whose name starts with a dot is not entered, so nothing below it
  // is packed.
  for (; !error && it != end; it.increment(error)) {
    const std::string leaf = it->path().filename().string();
    if (!leaf.empty() && leaf.front() == '.') {
      if (it->is_directory(error)) it.disable_recursion_pending();
      continue;
    }
    // generic_string writes "/" on each platform, which keeps entry names and their sort order the
    // same everywhere.
    if (it->is_regular_file(error))
      files.push_back(it->path().lexically_relative(folder).generic_string());
  }
  if (error) throw Base::IOException("Cannot list '" + folder.string() + "': " + error.message());
  // The file system lists in no set order, so this sort fixes the entry order and with it the
  // hash. It compares bytes: "B.json" comes before "a.json".
  std::sort(files.begin(), files.end());
  Packed packed;
  packed.name = std::string(bundleName);
  // Needed before the entries are added, as packed.root goes in front of each name.
  ReadSettings(folder / ".bundle.json", packed);

  zip_error_t zipError;
  zip_error_init(&zipError);
  ZipSource buffer;
  buffer.source = zip_source_buffer_create(nullptr, 0, 0, &zipError);
  if (buffer.source == nullptr) throw Base::IOException("Cannot make an archive.");
  zip_t* zip = zip_open_from_source(buffer.source, ZIP_TRUNCATE, &zipError);
  if (zip == nullptr) {
    // The text belongs to the error object, so it is copied before zip_error_fini.
    std::string why = zip_error_strerror(&zipError);
    zip_error_fini(&zipError);
    throw Base::IOException("Cannot make an archive: " + why);
  }
  zip_error_fini(&zipError);
  // The open archive has taken over the first reference and drops it when closed or discarded.
  // This second one is what `buffer` frees, so the source outlives the archive.
  zip_source_keep(buffer.source);  // read back after the archive closes
  try {
    const std::string meta = nlohmann::json{{"name", std::string(bundleName)}}.dump();
    Add(zip, "AssetBundle.json", std::vector<std::uint8_t>(meta.begin(), meta.end()));
    for (const std::string& file : files)
      Add(zip, packed.root + file, ReadAll(folder / file));
  } catch (...) {
    zip_discard(zip);
    throw;
  }
  // Entries are read and compressed only here, so an entry's data error can show up now rather
  // than in Add. A failed close leaves the archive open: its message is copied first, then it is
  // discarded.
  if (zip_close(zip) != 0) {
    std::string why = zip_strerror(zip);
    zip_discard(zip);
    throw Base::IOException("Cannot write the archive: " + why);
  }

  if (zip_source_open(buffer.source) != 0) throw Base::IOException("Cannot read the archive.");
  zip_source_seek(buffer.source, 0, SEEK_END);
  const zip_int64_t size = zip_source_tell(buffer.source);
  zip_source_seek(buffer.source, 0, SEEK_SET);
  packed.bytes.resize(size > 0 ? static_cast<std::size_t>(size) : 0);
  const zip_int64_t got = size > 0 ? zip_source_read(buffer.source, packed.bytes.data(),
                                                     static_cast<zip_uint64_t>(size))
                                   : 0;
  zip_source_close(buffer.source);
  // Also catches a failed tell: with a size of -1 nothing is read, `got` is 0 and the two differ.
  if (got != size) throw Base::IOException("Cannot read the archive back.");
  packed.hash = Base::Hash::Md5Hex(packed.bytes);
  return packed;
}

// Lists direct dependencies only, each with the hash of the first bundle of that name. All bundles
// must be packed before, whatever their order in the list.
std::string BundleWriter::Manifest(const std::vector<Packed>& bundles) {
  nlohmann::json items = nlohmann::json::array();
  for (const Packed& b : bundles) {
    nlohmann::json dependencies = nlohmann::json::array();
    for (const std::string& name : b.dependencies) {
      auto found = std::find_if(bundles.begin(), bundles.end(),
                                [&](const Packed& other) { return other.name == name; });
      if (found == bundles.end())
        throw Base::ArgumentException(
            "The bundle '" + b.name + "' depends on '" + name + "', which is not packed.",
            "bundles");
      dependencies.push_back({{"Name", found->name}, {"Hash", found->hash}});
    }
    items.push_back({{"Description", {{"Name", b.name}, {"Hash", b.hash}}},
                     {"Dependencies", std::move(dependencies)}});
  }
  // nlohmann::json sorts object keys, so "Dependencies" is written before "Description" and "Hash"
  // before "Name", whatever the order above. ManifestVersion depends on this exact text, final
  // newline included.
  return nlohmann::json{{"Items", items}}.dump(2) + "\n";
}

// The first four digest bytes, highest first, give a minute within the span. Bytes 00 00 05 A0 are
// 1440 minutes, one day, hence "v1.20200102-0000"; with minutesLater 5 it ends in "-0005". The
// label is not a clock time: a newer manifest may well get an earlier one.
std::string BundleWriter::ManifestVersion(std::string_view manifest, int minutesLater) {
  const Base::Hash::Bytes digest = Base::Hash::Md5(manifest);
  const std::uint32_t mix = static_cast<std::uint32_t>(digest[0]) << 24 |
                            static_cast<std::uint32_t>(digest[1]) << 16 |
                            static_cast<std::uint32_t>(digest[2]) << 8 | digest[3];
  constexpr std::int64_t kFrom = 1577836800;  // 2020-01-01 00:00 UTC
  // Ten years of 365 days, 5256000 minutes, so before minutesLater is added the latest label is
  // 2029-12-28 23:59.
  constexpr std::uint32_t kSpan = 10u * 365u * 24u * 60u;
  const std::int64_t minutes = static_cast<std::int64_t>(mix % kSpan) + minutesLater;
  return "v1." + Base::DateTime::FromUnixTimeSeconds(kFrom + minutes * 60)
                     .ToString("yyyyMMdd-HHmm", Base::CultureInfo::InvariantCulture());
}

}  // namespace Platform

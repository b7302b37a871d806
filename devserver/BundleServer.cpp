/*
 * Serves packed bundles from one folder under paths that carry the packed version. Handle, Version
 * and UpdateUrl call Refresh first, then answer from the cached manifest text, version and
 * name-to-hash map. Bundle bytes are not cached: Handle reads them for each request. An empty
 * version_ is the shared sign that nothing can be served, and Refresh fills it last.
 */
#include "devserver/BundleServer.h"

#include <algorithm>
#include <system_error>

#include <nlohmann/json.hpp>

#include "devserver/Http.h"

namespace Devserver {

namespace {

using Http::ReadFile;

// Letters, digits, '.', '_' and '-' pass, so a name holds no path separator; ".." is refused
// anywhere, which also turns down "a..b".
bool IsBundleName(std::string_view name) {
  if (name.empty() || name == "." || name.find("..") != std::string_view::npos) return false;
  return std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
           c == '_' || c == '-';
  });
}

Reply NotFound() { return {404, {{"Content-Type", "text/plain"}}, "Not found"}; }

}  // namespace

BundleServer::BundleServer(std::filesystem::path folder) : folder_(std::move(folder)) {}

void BundleServer::Refresh() {
  const std::filesystem::path manifestFile = folder_ / (std::string(kPlatform) + ".manifest.json");
  std::error_code error;
  const auto time = std::filesystem::last_write_time(manifestFile, error);
  const std::uintmax_t size = error ? 0 : std::filesystem::file_size(manifestFile, error);
  if (error) {
    version_.clear();
    manifest_.clear();
    hashes_.clear();
    seenSize_ = 0;
    return;
  }
  // An empty version_ forces another read even when time and size are unchanged, so a folder that
  // was incomplete at the last read is picked up by a later call.
  if (time == seen_ && size == seenSize_ && !version_.empty()) return;
  seen_ = time;
  seenSize_ = size;
  // Cleared before parsing, so that the early return below leaves nothing served instead of
  // pairing an old version with a new manifest.
  version_.clear();
  hashes_.clear();
  manifest_ = ReadFile(manifestFile).value_or("");
  std::string version = ReadFile(folder_ / "ManifestVersion.txt").value_or("");
  while (!version.empty() && (version.back() == '\n' || version.back() == '\r')) version.pop_back();
  const nlohmann::json manifest = nlohmann::json::parse(manifest_, nullptr, false);
  if (!manifest.is_object() || !manifest.contains("Items") || !manifest["Items"].is_array()) return;
  for (const nlohmann::json& item : manifest["Items"]) {
    const nlohmann::json* description =
        item.is_object() && item.contains("Description") ? &item["Description"] : nullptr;
    if (description == nullptr || !description->is_object()) continue;
    const auto name = description->find("Name");
    const auto hash = description->find("Hash");
    // Entries of another shape are skipped without dropping the rest; a repeated name keeps its
    // last hash.
    if (name != description->end() && name->is_string() && hash != description->end() &&
        hash->is_string() && IsBundleName(name->get<std::string>()))
      hashes_[name->get<std::string>()] = hash->get<std::string>();
  }
  version_ = version;
}

std::string BundleServer::Version() {
  Refresh();
  return version_;
}

std::optional<std::string> BundleServer::UpdateUrl(const Exchange& exchange) {
  Refresh();
  const std::optional<std::string> host = exchange.Header("Host");
  if (version_.empty() || !host || host->empty()) return std::nullopt;
  return "http://" + *host + "/bundles/" + version_ + "/";
}

std::optional<Reply> BundleServer::Handle(const Exchange& exchange) {
  constexpr std::string_view kRoot = "/bundles/";
  if (!exchange.path.starts_with(kRoot)) return std::nullopt;
  if (exchange.method != "GET") return Reply{405, {{"Content-Type", "text/plain"}}, "GET only"};
  Refresh();
  // "<version>/Android/<file>"
  const std::string rest = exchange.path.substr(kRoot.size());
  // With version "v1", "/bundles/v1/Android/songs" leaves rest "v1/Android/songs" and file
  // "songs".
  const std::string prefix = version_ + "/" + kPlatform + "/";
  // Without the empty test the prefix would be "/Android/", and "/bundles//Android/..." would
  // match it.
  if (version_.empty() || !rest.starts_with(prefix)) return NotFound();
  const std::string file = rest.substr(prefix.size());
  if (file == std::string(kPlatform) + ".manifest.json")
    return Reply{200, {{"Content-Type", "application/json"}}, manifest_};
  // The requested name must be a key of the manifest's map before it goes into a file path; with
  // hash "ab12", "songs" is read from "songs_ab12.bundle".
  const auto found = hashes_.find(file);
  if (found == hashes_.end()) return NotFound();
  std::optional<std::string> bytes = ReadFile(folder_ / (file + "_" + found->second + ".bundle"));
  if (!bytes) return NotFound();
  return Reply{200, {{"Content-Type", "application/octet-stream"}}, std::move(*bytes)};
}

}  // namespace Devserver

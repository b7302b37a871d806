#pragma once
// The development backend's bundle server: the content bundles the build packed
// (tools/bundle_pack's "Bundles" folder) under one versioned root, as the app's asset manager
// asks for them:
//
//   GET <base>/bundles/<version>/Android/Android.manifest.json   the manifest
//   GET <base>/bundles/<version>/Android/<bundle name>           the bundle's archive
//
// <version> is the packer's server version ("v1.<yyyyMMdd-HHmm>", ManifestVersion.txt), which
// follows the packed content; other versions, names the manifest does not list and names that
// are not bundle names get 404. The folder is read again whenever its manifest changes, so a
// repacked build is served without a restart. UpdateUrl is the address a server settings record
// carries as its "updateURL". Calls from several threads are serialised by the backend.

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "devserver/Exchange.h"

namespace Devserver {

class BundleServer {
 public:
  static constexpr const char* kPlatform = "Android";

  explicit BundleServer(std::filesystem::path folder);

  // The reply for a bundle path; none for any other path.
  std::optional<Reply> Handle(const Exchange& exchange);
  // "http://<host>/bundles/<version>/" for the request's Host; none while nothing is packed.
  std::optional<std::string> UpdateUrl(const Exchange& exchange);
  // The current version segment; empty while nothing is packed.
  std::string Version();

 private:
  // Reads the folder again when its manifest changed since the last read.
  void Refresh();

  std::filesystem::path folder_;
  std::filesystem::file_time_type seen_{};
  std::uintmax_t seenSize_ = 0;
  std::string version_;
  std::string manifest_;
  std::map<std::string, std::string> hashes_;  // bundle name → hash
};

}  // namespace Devserver

// funvale_bundle_pack --source <folder> --out <folder> [--platform <name>]
//
// Packs every sub-folder <name> of the source folder into <out>/<name>_<hash>.bundle and writes
// <out>/<platform>.manifest.json ("Android" by default) listing them by name. Older archives of
// the same bundles are removed. The output depends on nothing but the files, so builds repeat.

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "base/Errors.h"
#include "platform/assets/BundleWriter.h"

namespace {

namespace fs = std::filesystem;

int Usage() {
  std::fprintf(stderr,
               "usage: funvale_bundle_pack --source <folder> --out <folder> [--platform <name>]\n");
  return 2;
}

// `always` rewrites an unchanged file too, so that the build sees the step done.
void Write(const fs::path& file, const std::string& data, bool always) {
  std::ifstream in(file, std::ios::binary);
  if (in && !always) {
    std::string old((std::istreambuf_iterator<char>(in)), {});
    if (old == data) return;
  }
  in.close();
  fs::path temp = file;
  temp += ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(data.data(), static_cast<std::streamsize>(data.size()));
    if (!out) throw Base::IOException("Cannot write '" + temp.string() + "'.");
  }
  fs::rename(temp, file);
}

// "<name>_<32 hex digits>.bundle" of this bundle but another hash.
bool IsStale(const std::string& file, const Platform::BundleWriter::Packed& packed) {
  const std::string prefix = packed.name + "_";
  const std::string suffix = ".bundle";
  if (file.size() != prefix.size() + 32 + suffix.size() || file.rfind(prefix, 0) != 0 ||
      file.compare(file.size() - suffix.size(), suffix.size(), suffix) != 0) {
    return false;
  }
  const std::string hash = file.substr(prefix.size(), 32);
  return hash != packed.hash && std::all_of(hash.begin(), hash.end(), [](char c) {
           return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
         });
}

}  // namespace

int main(int argc, char** argv) {
  fs::path source, out;
  std::string platform = "Android";
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    if (i + 1 >= argc) return Usage();
    if (arg == "--source") {
      source = argv[++i];
    } else if (arg == "--out") {
      out = argv[++i];
    } else if (arg == "--platform") {
      platform = argv[++i];
    } else {
      return Usage();
    }
  }
  if (source.empty() || out.empty() || platform.empty()) return Usage();

  try {
    fs::create_directories(out);
    std::vector<fs::path> folders;
    std::error_code error;
    if (fs::is_directory(source, error)) {
      for (const auto& entry : fs::directory_iterator(source)) {
        const std::string name = entry.path().filename().string();
        if (entry.is_directory() && !name.empty() && name.front() != '.')
          folders.push_back(entry.path());
      }
    }
    std::sort(folders.begin(), folders.end());

    std::vector<Platform::BundleWriter::Packed> bundles;
    for (const fs::path& folder : folders) {
      Platform::BundleWriter::Packed packed =
          Platform::BundleWriter::Pack(folder.filename().string(), folder);
      Write(out / packed.FileName(), std::string(packed.bytes.begin(), packed.bytes.end()), false);
      for (const auto& entry : fs::directory_iterator(out)) {
        if (IsStale(entry.path().filename().string(), packed)) fs::remove(entry.path());
      }
      std::printf("bundle %s (%zu bytes)\n", packed.FileName().c_str(), packed.bytes.size());
      packed.bytes.clear();
      bundles.push_back(std::move(packed));
    }
    Write(out / (platform + ".manifest.json"), Platform::BundleWriter::Manifest(bundles), true);
  } catch (const Base::Exception& e) {
    std::fprintf(stderr, "funvale_bundle_pack: %s\n", e.Message().c_str());
    return 1;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "funvale_bundle_pack: %s\n", e.what());
    return 1;
  }
  return 0;
}

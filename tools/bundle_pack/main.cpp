// funvale_bundle_pack --source <folder> --out <folder> [--platform <name>]
//
// Packs every sub-folder <name> of the source folder (content/Bundles) into the content the
// build makes, below the output folder:
//
//   Bundles/<name>_<hash>.bundle                  every bundle, as the bundle server serves it
//   Bundles/<platform>.manifest.json              the manifest of all of them
//   Bundles/ManifestVersion.txt                   the server's manifest version segment
//   Resources/EmbededBundles/<name>.bytes         the bundles the app ships ("embedded")
//   Resources/EmbededBundles/<platform>.manifest.json   the manifest the app is built with
//   Resources/EmbededBundles/EmbeddedConfig.json  {"ManifestVersion", "BundlesList"}
//
// A bundle's hash is the MD5 of its archive. The app's manifest version and the server's follow
// the manifest's text (the server's is a minute later), so both change whenever the packed
// content does and never equal each other. Files of bundles no longer packed are removed. The
// output depends on nothing but the files, so builds repeat.

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "base/Errors.h"
#include "platform/assets/BundleWriter.h"

namespace {

namespace fs = std::filesystem;
using Platform::BundleWriter;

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

// Removes the files of the folder that this run did not write.
void RemoveOthers(const fs::path& folder, const std::set<std::string>& kept) {
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (entry.is_regular_file() && kept.count(name) == 0) fs::remove(entry.path());
  }
}

std::string Text(const std::vector<std::uint8_t>& bytes) {
  return std::string(bytes.begin(), bytes.end());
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
    const fs::path served = out / "Bundles";
    const fs::path embedded = out / "Resources" / "EmbededBundles";
    fs::create_directories(served);
    fs::create_directories(embedded);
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

    const std::string manifestFile = platform + ".manifest.json";
    std::set<std::string> servedFiles{manifestFile, "ManifestVersion.txt"};
    std::set<std::string> embeddedFiles{manifestFile, "EmbeddedConfig.json"};
    std::vector<BundleWriter::Packed> bundles;
    nlohmann::json shipped = nlohmann::json::array();
    for (const fs::path& folder : folders) {
      BundleWriter::Packed packed = BundleWriter::Pack(folder.filename().string(), folder);
      Write(served / packed.FileName(), Text(packed.bytes), false);
      servedFiles.insert(packed.FileName());
      if (packed.embedded) {
        Write(embedded / (packed.name + ".bytes"), Text(packed.bytes), false);
        embeddedFiles.insert(packed.name + ".bytes");
        shipped.push_back(packed.name);
      }
      std::printf("bundle %s (%zu bytes%s)\n", packed.FileName().c_str(), packed.bytes.size(),
                  packed.embedded ? ", shipped" : "");
      packed.bytes.clear();
      bundles.push_back(std::move(packed));
    }
    const std::string manifest = BundleWriter::Manifest(bundles);
    const nlohmann::json config{{"ManifestVersion", BundleWriter::ManifestVersion(manifest)},
                                {"BundlesList", shipped}};
    Write(served / manifestFile, manifest, false);
    Write(served / "ManifestVersion.txt", BundleWriter::ManifestVersion(manifest, 1) + "\n", false);
    Write(embedded / manifestFile, manifest, false);
    // Written every time: the build's step is done when this file is new.
    Write(embedded / "EmbeddedConfig.json", config.dump(2) + "\n", true);
    RemoveOthers(served, servedFiles);
    RemoveOthers(embedded, embeddedFiles);
  } catch (const Base::Exception& e) {
    std::fprintf(stderr, "funvale_bundle_pack: %s\n", e.Message().c_str());
    return 1;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "funvale_bundle_pack: %s\n", e.what());
    return 1;
  }
  return 0;
}

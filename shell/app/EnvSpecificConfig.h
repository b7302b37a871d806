#pragma once
// What differs between a release and a development build (a configuration asset): the backend's
// base addresses (main and additional lists), offline mode, the debug buttons, the product name,
// the extra embedded bundles, the connection probe addresses, the test gateway and the lectures'
// video folder. The app's --backend option replaces the addresses of the loaded asset for the run
// (UseBackend), and addresses elsewhere that point at the replaced hosts (the files, pictures and
// lecture videos the development backend serves) follow it through BackendAddress. It also holds
// the pass phrase the backend shares.

#include <string>
#include <vector>

#include "platform/assets/ScriptableObject.h"

namespace Base::Reflection {
class ModuleBuilder;
}

namespace Velmoor::App {

void RegisterAppTypes(Base::Reflection::ModuleBuilder& m);

enum class BundleAssetsSourceInEditor : std::int32_t {
  EngineDatabase = 0,
  LocalBundles = 1,
  RemoteBundles = 2
};

// A list of backend base addresses; a new one holds the two defaults.
struct RemotePointSettings {
  const std::vector<std::string>& ServiceEndPoints() const noexcept {
    return _remoteServiceEndPoints;
  }
  std::vector<std::string> _remoteServiceEndPoints = {"https://api.funvale.example/api/",
                                                      "https://203.0.113.10/api/"};
};

class EnvSpecificConfig : public Platform::ScriptableObject {
 public:
  EnvSpecificConfig() = default;

  bool CrossPromoDebugMode() const noexcept { return _crossPromoDebugMode; }
  bool OfflineMode() const noexcept { return _offlineMode; }
  float InternetConnectionWaitTimout() const noexcept { return _internetConnectionWaitTimout; }
  bool EnableDebugButtons() const noexcept { return _enableDebugButtons; }
  const std::string& ProductDisplayName() const noexcept { return _productDisplayName; }
  const std::vector<std::string>& AdditionalEmbeddedBundles() const noexcept {
    return _additionalEmbeddedBundles;
  }
  void SetAdditionalEmbeddedBundles(std::vector<std::string> bundles) {
    _additionalEmbeddedBundles = std::move(bundles);
  }
  const std::vector<std::string>& RemoteServiceEndPoints() const noexcept {
    return _remoteServiceEndPoints;
  }
  const RemotePointSettings& AdditionalRemotePointSettings() const noexcept {
    return _additionalRemotePointSettings;
  }
  static constexpr App::BundleAssetsSourceInEditor BundleAssetsSourceInEditor() noexcept {
    return App::BundleAssetsSourceInEditor::RemoteBundles;
  }
  // The 16 ASCII characters the backend shares for the device id's cipher
  // (RemoteCommandUtils::Encrypt).
  const std::string& ClientPassPhrase() const noexcept { return _clientPassPhrase; }
  // Probed in order by the connection check.
  const std::vector<std::string>& ConnectionCheckUrls() const noexcept {
    return _connectionCheckUrls;
  }

  // The backend's test gateway, whose slow reply the debug menu provokes.
  const std::string& TestGatewayUrl() const noexcept { return _testGatewayUrl; }

  // The English game's speech services (secrets: never logged). The cloud speech API key; its
  // host with the scheme ("https://..."), which the V2 client and the default V1 address use; the
  // token endpoint for the service account (empty: the credentials' own "token_uri"); the
  // recognition-results service (empty: the content's address) and its review token.
  const std::string& SpeechApiKey() const noexcept { return _speechApiKey; }
  const std::string& SpeechServiceHost() const noexcept { return _speechServiceHost; }
  const std::string& SpeechTokenUrl() const noexcept { return _speechTokenUrl; }
  const std::string& RecognitionResultsUrl() const noexcept { return _recognitionResultsUrl; }
  const std::string& RecognitionReviewToken() const noexcept { return _recognitionReviewToken; }

  // The video server's folder of the parents' lectures (its path ends in
  // "Common/Video/Nestora/"); UseBackend moves it to the backend's "/videos/" and it is read
  // through BackendAddress, so --backend moves it with the rest.
  const std::string& LecturesVideoFolderUrl() const noexcept { return _lecturesVideoFolderUrl; }
  static constexpr const char* DefaultLecturesVideoFolderUrl =
      "https://videos.funvale.example/Common/Video/Nestora/";

  // Points both address lists, the probe list, the test gateway, the speech, token and
  // recognition-results addresses and the lectures' video folder at one backend, online.
  void UseBackend(const std::string& baseUrl);
  // `url` on the run's backend when it points at a host that UseBackend replaced ("scheme://host
  // [:port]" alike); otherwise as it is.
  std::string BackendAddress(const std::string& url) const;
  // The same through the loaded configuration; as it is without one.
  static std::string ResolveBackendAddress(const std::string& url);

 private:
  friend void RegisterAppTypes(Base::Reflection::ModuleBuilder& m);

  bool _crossPromoDebugMode = false;
  bool _offlineMode = false;
  float _internetConnectionWaitTimout = 15.0f;
  bool _enableDebugButtons = false;
  std::string _productDisplayName;
  std::vector<std::string> _additionalEmbeddedBundles;
  std::vector<std::string> _remoteServiceEndPoints;
  RemotePointSettings _additionalRemotePointSettings;
  std::vector<std::string> _connectionCheckUrls;
  std::string _clientPassPhrase;
  std::string _testGatewayUrl;
  std::string _speechApiKey;
  std::string _speechServiceHost = "https://speech.googleapis.com";
  std::string _speechTokenUrl;
  std::string _recognitionResultsUrl;
  std::string _recognitionReviewToken;
  std::string _lecturesVideoFolderUrl = DefaultLecturesVideoFolderUrl;
  // Set by UseBackend: the hosts it replaced and the one in their place.
  std::vector<std::string> replacedOrigins_;
  std::string backendOrigin_;
};

}  // namespace Velmoor::App

#pragma once
// The text-table update's file download (Quarn::Engine::Localization::IFileDownloader) over
// DownloadUtils::DownloadFile.

#include "framework/storage/localization/IFileDownloader.h"

namespace Velmoor::Rarerar::Download {

class FileDownloader final : public Quarn::Engine::Localization::IFileDownloader {
 public:
  void DownloadFile(const std::string& url, const std::string& filePath, bool checkExisting,
                    Base::Action<std::optional<std::string>> onComplete) override;
};

}  // namespace Velmoor::Rarerar::Download

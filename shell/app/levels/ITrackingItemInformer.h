#pragma once
// An item view that shows whether its level's bundles are on the device: a progress fill from 0
// to 1 and a downloading mark.

namespace Velmoor::App {

class ITrackingItemInformer {
 public:
  virtual ~ITrackingItemInformer() = default;
  virtual void SetDownLoadFill(float progress) = 0;
  virtual void SetDownloading(bool isDownloading) = 0;
};

}  // namespace Velmoor::App

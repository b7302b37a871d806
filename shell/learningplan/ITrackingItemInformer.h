#pragma once
// A level-selection item that shows its level's download: the fill (0 … 1) and whether the
// download indicator is on. Descriptors report to the item they are bound to.

namespace Velmoor::App {

class ITrackingItemInformer {
 public:
  virtual ~ITrackingItemInformer() = default;
  virtual void SetDownLoadFill(float progress) = 0;
  virtual void SetDownloading(bool isDownloading) = 0;
};

}  // namespace Velmoor::App

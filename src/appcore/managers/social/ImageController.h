#pragma once

#include <deque>
#include <filesystem>
#include <optional>
#include "common/async/Cancellation.h"
#include "common/core/Singleton.h"
#include "models/social/Photo.h"
#include "network/web/IFileDownloader.h"

namespace appcore {

// The pictures that players upload. They are named by their MD5, kept in a folder, and fetched from the image service
// when they are missing: one download at a time, and one upload.
class ImageController : public Singleton<ImageController> {
 public:
  // Every event names its picture, and goes to everyone who listens, whoever asked.
  template <class... Payload>
  using ImageEvent = Event<ImageController&, const std::string&, Payload...>;

  ImageEvent<const Bytes&> OnGetImageSuccess;
  ImageEvent<> OnGetImageFail, OnStartDownloadImage, OnDownloadImageSuccess, OnDownloadImageFail;
  ImageEvent<int32_t> OnDownloadImageProgress;  // percent
  ImageEvent<ImageState> OnUploadImageSuccess;
  // With the error code. The name is empty when another upload was in the way.
  ImageEvent<int32_t> OnUploadImageFail;

  void Start();
  void Stop();

  // Answers at once for a picture that is in the folder, and fails at once for a name that is no plain file name.
  void GetImage(const std::string& name);
  std::optional<Bytes> GetImageFromFile(const std::string& name) const;
  bool ExistsImageFile(const std::string& name) const;
  bool InDownloadQueue(const std::string& name) const;
  int32_t GetImageDownloadedPercent(const std::string& name) const;

  // A thumbnail is fetched like any picture, under this name.
  static std::string GetSmallImageName(const std::string& name);
  // These throw `FormatError` for a name that is no plain file name.
  std::filesystem::path GetImagePath(const std::string& name) const;
  std::filesystem::path GetSmallImagePath(const std::string& name) const;
  std::filesystem::path GetTempImagePath(const std::string& name) const;

  bool IsUploading() const { return m_upload.has_value(); }
  // An empty thumbnail is none.
  void UploadImage(Bytes image, Bytes smallImage, bool needReview);
  // Another upload may start at once; this one's failure event comes later.
  void StopUploadImage();

 private:
  struct Upload {
    std::string Name;
    Bytes Image;
    Bytes SmallImage;
    CancellationToken Stopped;
  };

  void DownloadNext();
  void DownloadSucceeded();
  void DownloadFailed();
  void DownloadProgressed();
  void Post(const Shared<Upload>& upload, bool needReview);
  void UploadEnded(const Upload& upload, bool ok, const std::string& answer);

  std::filesystem::path m_imagesRoot;
  std::deque<std::string> m_downloadQueue;  // the first is under way
  Shared<IFileDownloader> m_downloader;
  std::optional<CancellationSource> m_upload;
  Subscriptions m_whileStarted;
};

}  // namespace appcore

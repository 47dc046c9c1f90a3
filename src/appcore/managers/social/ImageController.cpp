#include "appcore/managers/social/ImageController.h"

#include "appcore/account/AuthController.h"
#include "appcore/live/LiveController.h"
#include "appcore/web/WebClientManager.h"
#include "common/core/log/Logger.h"
#include "common/crypto/Hash.h"
#include "common/records/Json.h"
#include "common/util/Files.h"
#include "engine/services/DataFolders.h"
#include "models/social/ImageUpload.h"
#include "network/web/WebParams.h"

namespace appcore {

namespace {

// Names come from the server, and from other players.
bool IsPlainFileName(std::string_view name) {
  constexpr std::string_view Forbidden("/\\\0", 3);
  return !name.empty() && name != "." && name != ".." && name.find_first_of(Forbidden) == name.npos;
}

UploadResult ReadUploadResult(const std::string& answer) {
  UploadResult result{.ErrorCode = EC::Internal};
  TryAndLog([&] { result = ParseJson<UploadResult>(answer); });
  return result;
}

}  // namespace

void ImageController::Start() {
  m_imagesRoot = DataFolders::Persistent() / "Images";
  CreateFolders(m_imagesRoot);
  m_downloader = FileDownloaderFactory::Instance()->Create();
  m_whileStarted.Add(m_downloader->OnDownloadSuccess, this, &ImageController::DownloadSucceeded);
  m_whileStarted.Add(m_downloader->OnDownloadFail, this, &ImageController::DownloadFailed);
  m_whileStarted.Add(m_downloader->OnDownloadProgress, this, &ImageController::DownloadProgressed);
}

void ImageController::Stop() {
  m_whileStarted.Clear();
  StopUploadImage();
  m_downloadQueue.clear();
  if (const auto downloader = std::exchange(m_downloader, nullptr)) downloader->Stop();
}

// The folder.

std::string ImageController::GetSmallImageName(const std::string& name) { return Format("{0}-small", name); }

std::filesystem::path ImageController::GetImagePath(const std::string& name) const {
  if (!IsPlainFileName(name)) throw FormatError("Not the name of a picture: " + name);
  return m_imagesRoot / name;
}

std::filesystem::path ImageController::GetSmallImagePath(const std::string& name) const {
  return GetImagePath(GetSmallImageName(name));
}

std::filesystem::path ImageController::GetTempImagePath(const std::string& name) const {
  return GetImagePath(name).replace_extension("tmp");
}

bool ImageController::ExistsImageFile(const std::string& name) const {
  std::error_code unreadable;
  return IsPlainFileName(name) && std::filesystem::is_regular_file(GetImagePath(name), unreadable);
}

std::optional<Bytes> ImageController::GetImageFromFile(const std::string& name) const {
  const auto contents = ExistsImageFile(name) ? ReadFile(GetImagePath(name)) : std::nullopt;
  return contents ? std::optional(ToBytes(AsBytes(*contents))) : std::nullopt;
}

// Downloads.

void ImageController::GetImage(const std::string& name) {
  if (name.empty()) return;
  if (!IsPlainFileName(name)) return OnGetImageFail(*this, name);
  if (const auto image = GetImageFromFile(name)) return OnGetImageSuccess(*this, name, *image);
  if (InDownloadQueue(name)) return;
  m_downloadQueue.push_back(name);
  if (m_downloadQueue.size() == 1) DownloadNext();
}

bool ImageController::InDownloadQueue(const std::string& name) const {
  return std::ranges::find(m_downloadQueue, name) != m_downloadQueue.end();
}

int32_t ImageController::GetImageDownloadedPercent(const std::string& name) const {
  return !m_downloadQueue.empty() && m_downloadQueue.front() == name ? m_downloader->DownloadedPercent() : 0;
}

void ImageController::DownloadNext() {
  if (m_downloadQueue.empty()) return;
  const std::string name = m_downloadQueue.front();
  const std::string url =
      Format("{0}/{1}", LiveController::Instance().ClientConfig.ImageUrl, RFC3986Encoder::Encode(name));
  if (m_downloader->Start(url, GetTempImagePath(name))) OnStartDownloadImage(*this, name);
}

// Here and after a failure, a handler that throws must not hold up the pictures that wait.
void ImageController::DownloadSucceeded() {
  const std::string name = m_downloadQueue.at(0);
  if (!TryAndLog([&] { std::filesystem::rename(GetTempImagePath(name), GetImagePath(name)); })) return DownloadFailed();
  m_downloadQueue.pop_front();
  TryAndLog([&] {
    OnDownloadImageSuccess(*this, name);
    const auto image = GetImageFromFile(name);
    image ? OnGetImageSuccess(*this, name, *image) : OnGetImageFail(*this, name);
  });
  DownloadNext();
}

void ImageController::DownloadFailed() {
  const std::string name = m_downloadQueue.at(0);
  // Still queued, so that a handler which asks for it again cannot start an endless round.
  TryAndLog([&] {
    OnDownloadImageFail(*this, name);
    OnGetImageFail(*this, name);
  });
  std::erase(m_downloadQueue, name);
  DownloadNext();
}

void ImageController::DownloadProgressed() {
  if (!m_downloadQueue.empty())
    OnDownloadImageProgress(*this, m_downloadQueue.front(), m_downloader->DownloadedPercent());
}

// Uploads.

void ImageController::UploadImage(Bytes image, Bytes smallImage, bool needReview) {
  if (IsUploading()) return OnUploadImageFail(*this, "", EC::SystemBusy);
  const std::string name = Hash::Md5(image);
  const auto upload =
      New<Upload>(Upload{name, std::move(image), std::move(smallImage), m_upload.emplace().get_token()});
  if (TryAndLog([&] { Post(upload, needReview); })) return;
  m_upload.reset();
  OnUploadImageFail(*this, name, EC::Internal);
}

void ImageController::Post(const Shared<Upload>& upload, bool needReview) {
  UploadRequest body{.Name = upload->Name, .Image = Base64::Encode(upload->Image), .NeedReview = needReview};
  if (!upload->SmallImage.empty()) body.SmallImage = Base64::Encode(upload->SmallImage);

  WebRequest request{.Url = LiveController::Instance().ClientConfig.UploadImageUrl,
                     .RequestData = ToJsonText(body),
                     .ContentType = WebRequest::JSON_CONTENT_TYPE};
  if (!UrlHelper::IsHttps(request.Url)) throw InvalidOperationError("The sign-in token travels only over TLS");
  request.Headers.Set("Token", AuthController::Instance().Token);
  const auto ended = [this, upload](bool ok, const std::string& answer) { UploadEnded(*upload, ok, answer); };
  WebClientManager::Instance().Post(request, Bind(&m_whileStarted, ended), upload->Stopped);
}

void ImageController::UploadEnded(const Upload& upload, bool ok, const std::string& answer) {
  const bool stopped = upload.Stopped.stop_requested();
  if (!stopped) m_upload.reset();  // else it may be a newer upload's by now
  if (stopped || !ok) return OnUploadImageFail(*this, upload.Name, EC::SendMsgFail);
  const UploadResult result = ReadUploadResult(answer);
  if (result.ErrorCode != EC::Success) return OnUploadImageFail(*this, upload.Name, result.ErrorCode);

  // The service has the picture, so a copy that cannot be kept is merely fetched later.
  TryAndLog([&] {
    WriteFileAtomically(GetImagePath(upload.Name), AsText(upload.Image));
    if (!upload.SmallImage.empty()) WriteFileAtomically(GetSmallImagePath(upload.Name), AsText(upload.SmallImage));
  });
  OnUploadImageSuccess(*this, upload.Name, result.State);
}

void ImageController::StopUploadImage() {
  if (auto upload = std::exchange(m_upload, std::nullopt)) upload->request_stop();
}

}  // namespace appcore

#include "common/bytes/TextCodes.h"
#include "common/crypto/Hash.h"
#include "common/records/Describe.h"
#include "common/records/Json.h"
#include "common/timers/ServerTimestamp.h"
#include "common/util/Files.h"
#include "models/general/EC.h"
#include "models/social/ImageUpload.h"
#include "network/web/server/WebServer.h"
#include "server/core/Feature.h"
#include "server/core/Store.h"
#include "server/web/Pictures.h"
#include "server/web/WebServices.h"

namespace server {
namespace {

constexpr size_t LargestPicture = 4 << 20;    // as the album lets one be picked
constexpr size_t LargestThumbnail = 1 << 20;  // a thumbnail is 200 pixels square
// The request that carries the largest of both in Base64, with the rest of its JSON, which escapes no Base64 letter.
constexpr size_t LargestUpload = (LargestPicture + 2) / 3 * 4 + (LargestThumbnail + 2) / 3 * 4 + 1024;
constexpr std::string_view PictureKind = "Pictures";
constexpr std::string_view UploadsKind = "PictureUploads";  // by "{user id} {name}"

struct StoredPicture {
  Binary Data;
};
RECORD(StoredPicture, Data);

struct PictureUpload {
  int64_t Timestamp{};
};
RECORD(PictureUpload, Timestamp);

std::string UploadKey(int32_t userId, std::string_view name) { return Format("{0} {1}", userId, name); }

// The copy of a stored picture that its readers are answered from, a piece at a time off the main thread, as a bundle
// is: the store keeps the picture as ever, so that a copy of the store alone keeps every album, and this file is made
// again from it when it is missing. A copy is replaced whole as its record is (a thumbnail that a later upload of the
// same picture brings), and a reader who has begun keeps the file that he began.
std::filesystem::path CopyOf(std::string_view name) { return Store::Instance().Folder() / "pictures" / name; }

// Takes pictures from players who are signed in, and gives them to anyone who names one. A picture is kept only when
// it is whole, under the MD5 of its bytes; its thumbnail beside it, or the picture again when none came. Each uploader
// is kept with it, as only they may put it in their album.
class ImageService : public Feature<ImageService> {
 public:
  void Start() {
    WebServer& web = WebServer::Instance();
    // Only a player who is signed in may send a picture, so a stranger's upload is refused before its body is read.
    web.RegisterHttpHandler(WebServices::UploadImagePath, &Upload, LargestUpload,
                            [](HttpContext& context) { return bool(WebServices::Authorise(context)); });
    web.RegisterHttpHandler(Format("{0}/*", WebServices::ImagePath), &Download, WebServer::NoBody);
  }

 private:
  static void Answer(HttpContext& context, int32_t errorCode, ImageState state = ImageState::Unreview) {
    WebServices::Respond(context, "application/json", ToJsonText(UploadResult{errorCode, state}));
  }

  static std::optional<Bytes> Decoded(const String& base64) {
    try {
      return Base64::Decode(base64);
    } catch (const std::invalid_argument&) {
      return std::nullopt;
    }
  }

  static void Upload(HttpContext& context) {
    const Ref<Session> uploader = WebServices::Authorise(context);
    if (!uploader) return;
    UploadRequest request;
    try {
      request = ParseJson<UploadRequest>(context.RequestData());
    } catch (const std::exception&) {
      return Answer(context, EC::InvalidArg);
    }
    const auto image = Decoded(request.Image);
    const auto thumbnail = request.SmallImage.IsAbsent() ? image : Decoded(request.SmallImage);
    if (!image || !thumbnail) return Answer(context, EC::InvalidArg);
    if (image->size() >= LargestPicture || thumbnail->size() >= LargestThumbnail)
      return Answer(context, EC::ImageSizeTooLarge);
    if (!Pictures::IsPicture(*image) || !Pictures::IsPicture(*thumbnail)) return Answer(context, EC::InvalidArg);
    // The client names the picture by its bytes too, and shows it under that name.
    const std::string name = Hash::Md5(*image);
    if (request.Name != name) return Answer(context, EC::InvalidArg);

    Store& store = Store::Instance();
    store.Save(PictureKind, name, StoredPicture{*image});
    store.Save(PictureKind, name + "-small", StoredPicture{*thumbnail});
    // Before it is known to be kept, so that no reader finds the record without its copy.
    WriteFileAtomically(CopyOf(name), AsText(*image));
    WriteFileAtomically(CopyOf(name + "-small"), AsText(*thumbnail));
    store.Save(UploadsKind, UploadKey(uploader->UserId, name), PictureUpload{ServerTimestamp::Instance().Now()});
    store.Commit();
    // Nobody reviews pictures here, so each is approved as it comes.
    Answer(context, EC::Success, ImageState::Reviewed);
  }

  // The main thread only opens the copy; the listener reads it as the reader takes it. Its length is that of the file
  // opened, which the answer sends whatever replaces the copy meanwhile.
  static void Download(HttpContext& context) {
    const std::string name = context.RequestPath.substr(WebServices::ImagePath.size() + 1);
    std::optional<OpenFile> copy = Pictures::IsPictureName(name) ? Copied(name) : std::nullopt;
    if (!copy) return context.Refuse(404, "Not Found");
    const int64_t size = copy->Size();
    context.ResponseHeaders.Set("Content-Type", "application/octet-stream");
    context.ResponseHeaders.Set("Content-Length", ToText(size));
    context.WriteResponseFile(std::move(*copy), 0, size);
  }

  // The picture's copy, opened, made first from the store where it is missing (a store of an earlier server, or a
  // folder that lost it); none for a picture that is not kept. Each copy is made once, however many ask.
  static std::optional<OpenFile> Copied(const std::string& name) {
    const std::filesystem::path copy = CopyOf(name);
    if (auto opened = OpenFile::Open(copy)) return opened;
    const auto picture = Store::Instance().Load<StoredPicture>(PictureKind, name);
    if (!picture) return std::nullopt;
    WriteFileAtomically(copy, AsText(picture->Data));
    return OpenFile::Open(copy);
  }
};
FEATURE(ImageService);

}  // namespace

bool Pictures::IsUploadedBy(const std::string& name, int32_t userId) {
  Store& store = Store::Instance();
  return IsPictureName(name) && store.Has(UploadsKind, UploadKey(userId, name)) && store.Has(PictureKind, name);
}

}  // namespace server

#include <deque>

#include "common/async/MessageLooper.h"
#include "common/async/ThreadPool.h"
#include "common/bytes/TextCodes.h"
#include "common/core/log/Logger.h"
#include "common/crypto/Hash.h"
#include "common/records/Json.h"
#include "common/util/Files.h"
#include "models/general/EC.h"
#include "models/social/ImageUpload.h"
#include "network/web/server/WebServer.h"
#include "server/core/Feature.h"
#include "server/core/Session.h"
#include "server/core/ShareTurns.h"
#include "server/web/PictureKeeping.h"
#include "server/web/PictureTuning.h"
#include "server/web/Pictures.h"
#include "server/web/WebServices.h"

namespace server {
namespace {

constexpr size_t LargestPicture = 4 << 20;    // as the album lets one be picked
constexpr size_t LargestThumbnail = 1 << 20;  // a thumbnail is 200 pixels square
// The request that carries the largest of both in Base64, with the rest of its JSON, which escapes no Base64 letter.
constexpr size_t LargestUpload = (LargestPicture + 2) / 3 * 4 + (LargestThumbnail + 2) / 3 * 4 + 1024;

// The copy of a stored picture that its readers are answered from, a piece at a time off the main thread, as a bundle
// is: the store keeps the picture as ever, so that a copy of the store alone keeps every album, and this file is made
// again from it when it is missing. A reader who has begun keeps the file that he began.
std::filesystem::path CopyOf(std::string_view name) { return PictureKeeping::CopyOf(name); }

// Takes pictures from players who are signed in, and gives them to anyone who names one. A picture is kept only when
// it is whole, under the MD5 of its bytes; its thumbnail beside it, or the picture again when none came. Each uploader
// is kept with it, as only they may put it in their album (`PictureKeeping`, which also bounds what they may upload).
//
// An upload is read, decoded and digested, and its copies written, off the main thread, which only checks its budget,
// gives it its turn among the uploads of all (`ShareTurns`) and commits it to the store.
class ImageService : public Feature<ImageService> {
 public:
  void Start() {
    PictureKeeping::Instance().Start();
    WebServer& web = WebServer::Instance();
    // Only a player who is signed in and within his budget may send a picture, so that any other upload is refused
    // before its body is read, and a body read spends the budget whatever it holds.
    web.RegisterAsyncHttpHandler(WebServices::UploadImagePath, &Upload, LargestUpload, &Admit);
    web.RegisterHttpHandler(Format("{0}/*", WebServices::ImagePath), &Download, WebServer::NoBody);
  }

 private:
  using Received = PictureKeeping::Upload;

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

  static bool Admit(HttpContext& context) {
    const Ref<Session> uploader = WebServices::Authorise(context);
    if (!uploader) return false;
    const bool seasoned = uploader->Seasoned;
    const int32_t refused =
        PictureKeeping::Instance().Admit(uploader->UserId, context.RemoteEndPoint.Address, seasoned);
    if (refused != EC::Success) {
      Answer(context, refused);
      return false;
    }
    // Bodies that arrive share their bound by account too; one that the door cuts for others' sake spends nothing.
    context.BodySender = std::to_string(uploader->UserId);
    context.OnBodyCut = [userId = uploader->UserId, address = context.RemoteEndPoint.Address, seasoned] {
      MessageLooper::Instance().Post(
          [userId, address, seasoned] { PictureKeeping::Instance().Refund(userId, address, seasoned); }, "Upload");
    };
    return true;
  }

  // Off the main thread: the picture and its thumbnail, whole, or why the upload is refused. JSON is UTF-8, and this
  // holds Base64, so the body is read as it came, and let go once read: each upload under way holds its picture alone.
  static int32_t Read(HttpContext& context, Received& upload) {
    UploadRequest request;
    try {
      request = ParseJson<UploadRequest>(AsText(context.RequestBytes()));
    } catch (const std::exception&) {
      return EC::InvalidArg;
    }
    context.DropRequestBody();
    auto image = Decoded(request.Image);
    auto thumbnail = request.SmallImage.IsAbsent() ? image : Decoded(request.SmallImage);
    if (!image || !thumbnail) return EC::InvalidArg;
    if (image->size() >= LargestPicture || thumbnail->size() >= LargestThumbnail) return EC::ImageSizeTooLarge;
    if (!Pictures::IsPicture(*image) || !Pictures::IsPicture(*thumbnail)) return EC::InvalidArg;
    // The client names the picture by its bytes too, and shows it under that name.
    upload.Name = Hash::Md5(*image);
    if (request.Name != upload.Name) return EC::InvalidArg;
    upload.Image = std::move(*image);
    upload.Thumbnail = std::move(*thumbnail);
    return EC::Success;
  }

  // Each step holds the task, which holds the context until it ends.
  static Task<> Upload(HttpContext& context) {
    Task<> answered;
    const auto upload = New<Received>();
    if (const int32_t refused = Read(context, *upload); refused != EC::Success) {
      Answer(context, refused);
      answered.SetResult();
    } else {
      MessageLooper::Instance().Post([&context, upload, answered] { Take(context, upload, answered); }, "Upload");
    }
    return answered;
  }

  // On the main thread, again for the uploader, who may have signed out meanwhile; the door has spent his budget. Then
  // it waits for its turn.
  static void Take(HttpContext& context, const Shared<Received>& upload, const Task<>& answered) {
    const Ref<Session> uploader = WebServices::Authorise(context);
    if (!uploader) return End(answered);
    upload->UserId = uploader->UserId;
    upload->Seasoned = uploader->Seasoned;
    upload->Address = context.RemoteEndPoint.Address;
    const ShareTurns::Taker who{uploader->UserId, context.RemoteEndPoint.Address, uploader->Seasoned};
    Instance().m_turns.Take(who, [&context, upload, answered](bool granted) {
      if (granted) return Begin(context, upload, answered);
      Answer(context, EC::SystemBusy);
      End(answered);
    });
  }

  // Its turn has come: once more for what can be kept, which other uploads may have changed.
  static void Begin(HttpContext& context, const Shared<Received>& upload, const Task<>& answered) {
    bool fresh = false;
    if (const int32_t refused = PictureKeeping::Instance().Begin(*upload, fresh); refused != EC::Success) {
      Answer(context, refused);
      return End(answered);
    }
    if (!fresh) return InTurn([&context, upload, answered] { Keep(context, upload, false, answered); });
    // Dropped as the pool stops: the server is stopping too, and its peer is told.
    const auto dropped = [&context, answered] {
      context.Refuse(503, "Service Unavailable");
      End(answered);
    };
    const bool taken = ThreadPool::Instance().Run(
        [&context, upload, answered] {
          const bool written = TryAndLog([&] { PictureKeeping::WriteCopies(*upload); });
          MessageLooper::Instance().Post(
              [&context, upload, answered, written] {
                if (written) return InTurn([&context, upload, answered] { Keep(context, upload, true, answered); });
                PictureKeeping::Instance().Abandon(*upload, true);
                context.Refuse(500, "Internal Server Error");
                End(answered);
              },
              "Upload");
        },
        dropped);
    if (taken) return;
    PictureKeeping::Instance().Abandon(*upload, true);
    Answer(context, EC::SystemBusy);
    End(answered);
  }

  static void Keep(HttpContext& context, const Shared<Received>& upload, bool fresh, const Task<>& answered) {
    int32_t kept = EC::Internal;
    if (TryAndLog([&] { kept = PictureKeeping::Instance().Keep(*upload, fresh); })) {
      // Nobody reviews pictures here, so each is approved as it comes.
      Answer(context, kept, kept == EC::Success ? ImageState::Reviewed : ImageState::Unreview);
    } else {
      context.Refuse(500, "Internal Server Error");
    }
    End(answered);
  }

  static void End(const Task<>& answered) { answered.SetResult(); }

  // Commits one upload a turn of the main thread, behind what has come meanwhile, so that uploads that end together
  // hold the fight for one commit at a time rather than for all of theirs.
  static void InTurn(Action commit) {
    ImageService& self = Instance();
    self.m_commits.push_back(std::move(commit));
    if (!std::exchange(self.m_committing, true)) MessageLooper::Instance().Post(&CommitNext, "Upload");
  }
  static void CommitNext() {
    ImageService& self = Instance();
    if (self.m_commits.empty()) return void(self.m_committing = false);
    const Action next = std::move(self.m_commits.front());
    self.m_commits.pop_front();
    MessageLooper::Instance().Post(&CommitNext, "Upload");
    next();
  }

  std::deque<Action> m_commits;  // of uploads under way, which `PictureKeeping` bounds
  bool m_committing = false;
  ShareTurns m_turns{[] {
    const PictureTuning& tuning = PictureTuning::Get();
    return ShareTurns::Limits{.InAll = tuning.UploadsInAll,
                              .Young = tuning.YoungUploadsInAll,
                              .Window = tuning.UploadWindow,
                              .Waiting = tuning.UploadsWaiting,
                              .LongestWait = tuning.LongestUploadWait};
  }};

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
    const auto picture = PictureKeeping::Instance().Stored(name);
    if (!picture) return std::nullopt;
    WriteFileAtomically(copy, AsText(*picture));
    return OpenFile::Open(copy);
  }
};
FEATURE(ImageService);

}  // namespace
}  // namespace server

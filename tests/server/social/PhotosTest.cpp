/*
 * Uploads and fetches pictures over HTTPS, and handles albums, worn heads and likes over the game
 * protocol, against one server process for each test. The MD5 of a picture joins the two sides: it
 * is the name that an upload must give, that a download asks for and that AddPhoto refers to. A
 * picture is first uploaded with a player's token, then added to that player's album, which yields
 * the photo id that wearing, liking and removing work on.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "common/bytes/TextCodes.h"
#include "common/crypto/Hash.h"
#include "common/records/Json.h"
#include "models/general/EC.h"
#include "models/social/ImageUpload.h"
#include "network/web/HttpClient.h"
#include "serialisation/account/ProfileMessages.h"
#include "serialisation/economy/CosmeticMessages.h"
#include "serialisation/social/PhotoMessages.h"
#include "support/models/ShippedTables.h"
#include "support/network/ProtocolClient.h"
#include "support/network/ServerProcess.h"

namespace server {
namespace {

using support::ProtocolClient;

// A whole picture of one pixel.
const Bytes Pixel = {0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48,
                     0x44, 0x52, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00,
                     0x00, 0x1f, 0x15, 0xc4, 0x89, 0x00, 0x00, 0x00, 0x0a, 0x49, 0x44, 0x41, 0x54, 0x78,
                     0x9c, 0x63, 0x00, 0x01, 0x00, 0x00, 0x05, 0x00, 0x01, 0x0d, 0x0a, 0x2d, 0xb4, 0x00,
                     0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

// Both players enter in the constructor, so a test can use their tokens and user ids from its
// first line.
struct PhotosTest : testing::Test {
  support::ShippedTables tables;
  support::ServerProcess server;
  ProtocolClient ann{server};
  ProtocolClient ben{server};

  PhotosTest() {
    ann.EnterAs("Annabel");
    ben.EnterAs("Benedict");
  }

  // The name defaults to the image's own MD5, so a test passes one only to get it wrong. The token
  // is a parameter, which lets a test upload as either player or with a token that belongs to
  // nobody.
  HttpResponse Upload(const Bytes& image, const std::string& token, std::optional<std::string> name = {}) const {
    UploadRequest body{.Name = name.value_or(Hash::Md5(image)), .Image = Base64::Encode(image), .NeedReview = true};
    HttpRequest request{server.Url("https") + "/upload-image", ToJsonText(body)};
    request.Headers.Set("Token", token);
    request.Headers.Set("Content-Type", "application/json");
    return HttpClient::SendAsync(request).Get();
  }
  // Folds two kinds of failure into one number: an HTTP refusal becomes its negated status, such
  // as -401, and its body is not parsed. Otherwise the result is the error code in the answer. The
  // upload is Ann's in each case.
  int32_t UploadCode(const Bytes& image, std::optional<std::string> name = {}) const {
    const HttpResponse response = Upload(image, ann.Token(), std::move(name));
    return response.IsSuccess() ? ParseJson<UploadResult>(response.Body).ErrorCode : -response.Status;
  }
  // Sends no token, which is how the tests show that fetching needs no account.
  HttpResponse Download(const std::string& name) const {
    return HttpClient::SendAsync(HttpRequest{server.Url("https") + "/images/" + name}).Get();
  }
  // A failed expectation does not stop the test, so the id is returned even when the server
  // refused the photo.
  int64_t AddPhoto(const std::string& name) {
    const auto answer = ann.Ask<AddPhotoRspMsg>(AddPhotoReqMsg{name, ImageState::Unreview});
    EXPECT_EQ(answer.ErrorCode, 0);
    return answer.PhotoId;
  }
};

TEST_F(PhotosTest, OnlyAWholePictureIsKeptUnderItsOwnNameAndAnyoneMayFetchIt) {
  const std::string name = Hash::Md5(Pixel);
  // Keeps the start of the picture and loses only its end, so a look at the first bytes would not
  // be enough to refuse it. It is uploaded under its own MD5, so the name is not what is wrong
  // with it.
  Bytes cut(Pixel.begin(), Pixel.end() - 12);
  EXPECT_EQ(-Upload(Pixel, "not a token").Status, -401);
  EXPECT_EQ(UploadCode(cut), EC::InvalidArg);
  EXPECT_EQ(UploadCode(Bytes{'h', 'i'}), EC::InvalidArg);
  // The picture is whole this time, and the name has the length of an MD5 but is not this
  // picture's.
  EXPECT_EQ(UploadCode(Pixel, std::string(32, '0')), EC::InvalidArg);
  // Two of the refused uploads carried this very picture, so the 404 shows that neither of them
  // left it behind.
  EXPECT_EQ(Download(name).Status, 404);

  const HttpResponse uploaded = Upload(Pixel, ann.Token());
  EXPECT_EQ(ParseJson<UploadResult>(uploaded.Body).State, ImageState::Reviewed);
  EXPECT_EQ(Download(name).Body, AsText(Pixel));
  EXPECT_EQ(Download(name + "-small").Body, AsText(Pixel));  // none came, so the picture is its own thumbnail
  EXPECT_EQ(Download("../server.db").Status, 404);
}

// Readers are answered from a copy of each picture beside the store, which keeps the picture as ever: a store of a
// server from before the copies, or a data folder that lost them, still serves every picture, its copy made again.
TEST_F(PhotosTest, APictureThatTheStoreAloneKeepsIsStillServed) {
  const std::string name = Hash::Md5(Pixel);
  ASSERT_EQ(UploadCode(Pixel), EC::Success);
  server.Stop();
  // The folder goes while the server is down, so the new process starts with the store alone.
  std::filesystem::remove_all(server.DataFolder() / "pictures");
  server.Start();
  EXPECT_EQ(Download(name).Body, AsText(Pixel));
  EXPECT_EQ(Download(name + "-small").Body, AsText(Pixel));
  EXPECT_TRUE(exists(server.DataFolder() / "pictures" / name));
  // Falling back on the store changes nothing for a name that was never uploaded.
  EXPECT_EQ(Download(std::string(32, '0')).Status, 404);
}

// The server reviews photos itself; a reviewed one can be worn, liked once by another, and removed once taken off.
TEST_F(PhotosTest, APhotoIsWornLikedAndRemoved) {
  // The client calls the picture reviewed, but nobody has uploaded it yet, and the claim does not
  // help.
  EXPECT_EQ(ann.Ask<AddPhotoRspMsg>(AddPhotoReqMsg{Hash::Md5(Pixel), ImageState::Reviewed}).ErrorCode, EC::InvalidArg);
  ASSERT_TRUE(Upload(Pixel, ann.Token()).IsSuccess());
  const int64_t id = AddPhoto(Hash::Md5(Pixel));
  const auto album = ben.Ask<GetPhotosRspMsg>(GetPhotosReqMsg{ann.UserId()}).Photos;
  ASSERT_EQ(album.size(), 1u);
  // AddPhoto said Unreview, so the state shown here is the server's own. The album is keyed by
  // photo id, not by position.
  EXPECT_EQ(album.at(id)->ImageState(), ImageState::Reviewed);

  // Ben can see the photo in Ann's album, but cannot wear it.
  EXPECT_EQ(ben.Ask<UsePhotoHeadIconRspMsg>(UsePhotoHeadIconReqMsg{id}).ErrorCode, EC::InvalidOperation);
  EXPECT_EQ(ann.Ask<UsePhotoHeadIconRspMsg>(UsePhotoHeadIconReqMsg{id}).ErrorCode, 0);
  // A worn photo shows as a colon followed by the picture's name, unlike a built-in head, which
  // goes by its plain name.
  EXPECT_EQ(ben.Ask<GetPlayerInfoRspMsg>(GetPlayerInfoReqMsg{ann.UserId()}).PlayerInfo->HeadIcon,
            ":" + Hash::Md5(Pixel));

  const auto like = [&](ProtocolClient& who) {
    return who.Ask<LikePhotoRspMsg>(LikePhotoReqMsg{ann.UserId(), id}).ErrorCode;
  };
  EXPECT_EQ(like(ann), EC::InvalidArg);
  EXPECT_EQ(like(ben), 0);
  EXPECT_EQ(like(ben), EC::PhotoLikeCountTooMuch);
  // Still one: the refused second like added nothing.
  EXPECT_EQ(ben.Ask<GetPhotosRspMsg>(GetPhotosReqMsg{ann.UserId()}).Photos.at(id)->LikeCount(), 1);

  const auto remove = [&] { return ann.Ask<RemovePhotoRspMsg>(RemovePhotoReqMsg{id}).ErrorCode; };
  EXPECT_EQ(remove(), EC::InvalidOperation);  // worn
  // Putting on a built-in head takes the photo off, which is what makes it removable.
  ann.Ask<UseBuiltinHeadIconRspMsg>(UseBuiltinHeadIconReqMsg{"Head_Fox"});
  EXPECT_EQ(remove(), 0);
  EXPECT_TRUE(ben.Ask<GetPhotosRspMsg>(GetPhotosReqMsg{ann.UserId()}).Photos.empty());
}

// A picture is its uploader's: another who names it, to put it in their album or to wear it, is refused, until they
// upload the same picture themselves.
TEST_F(PhotosTest, OnlyItsUploaderPutsAPictureInAnAlbum) {
  const std::string name = Hash::Md5(Pixel);
  ASSERT_TRUE(Upload(Pixel, ann.Token()).IsSuccess());
  const auto add = [&](ProtocolClient& who) {
    return who.Ask<AddPhotoRspMsg>(AddPhotoReqMsg{name, ImageState::Reviewed});
  };
  // The picture is on the server and Ben gives its right name, but the upload was Ann's.
  EXPECT_EQ(add(ben).ErrorCode, EC::InvalidArg);
  EXPECT_TRUE(ben.Ask<GetPhotosRspMsg>(GetPhotosReqMsg{ben.UserId()}).Photos.empty());

  // Uploading bytes that the server already has succeeds, and gives Ben the same right to them.
  ASSERT_EQ(ParseJson<UploadResult>(Upload(Pixel, ben.Token()).Body).ErrorCode, EC::Success);
  const auto own = add(ben);
  ASSERT_EQ(own.ErrorCode, EC::Success);
  EXPECT_EQ(ben.Ask<UsePhotoHeadIconRspMsg>(UsePhotoHeadIconReqMsg{own.PhotoId}).ErrorCode, EC::Success);
  // Ben's upload did not take Ann's right away.
  EXPECT_EQ(add(ann).ErrorCode, EC::Success);
}

}  // namespace
}  // namespace server

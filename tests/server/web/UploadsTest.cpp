#include <gmock/gmock.h>
#include <openssl/ssl.h>
#include <poll.h>

#include <memory>

#include "common/bytes/TextCodes.h"
#include "common/crypto/Hash.h"
#include "common/records/Json.h"
#include "models/general/EC.h"
#include "models/player/Player.h"
#include "models/social/ImageUpload.h"
#include "network/service/GatewayUrl.h"
#include "network/web/HttpClient.h"
#include "network/web/RawPeer.h"
#include "serialisation/account/ProfileMessages.h"
#include "serialisation/economy/CosmeticMessages.h"
#include "serialisation/social/PhotoMessages.h"
#include "support/models/ShippedTables.h"
#include "support/network/ProtocolClient.h"
#include "support/network/ServerProcess.h"

namespace server {
namespace {

using support::ProtocolClient;

// The bones of a JPEG of that size, a different picture for each.
Bytes Jpeg(uint8_t height, uint8_t width = 1) {
  return {0xff, 0xd8, 0xff, 0xc0, 0x00, 0x0b, 0x08, 0x00, height, 0x00, width, 0x01, 0x01, 0x11,
          0x00, 0xff, 0xda, 0x00, 0x08, 0x01, 0x01, 0x00, 0x00,   0x3f, 0x00,  0x2a, 0xff, 0xd9};
}

struct UploadsTest : testing::Test {
  support::ShippedTables tables;
  support::ServerProcess server;
  ProtocolClient ann{server};
  ProtocolClient ben{server};

  // Unless a test says otherwise, turns come as fast as it uploads.
  explicit UploadsTest(const std::string& tuning = R"({"UploadsInAll": 6000, "YoungUploadsInAll": 6000})")
      : server({{"Server/PictureTuning.json", tuning}}) {
    ann.EnterAs("Annabel");
    ben.EnterAs("Benedict");
  }

  // The upload's error code, or the HTTP status, negated, of a refusal without one.
  int32_t Upload(ProtocolClient& who, const Bytes& image, std::optional<Bytes> thumbnail = {}) const {
    UploadRequest body{.Name = Hash::Md5(image), .Image = Base64::Encode(image), .NeedReview = true};
    if (thumbnail) body.SmallImage = Base64::Encode(*thumbnail);
    HttpRequest request{server.Url("https") + "/upload-image", ToJsonText(body)};
    request.Headers.Set("Token", who.Token());
    request.Headers.Set("Content-Type", "application/json");
    const HttpResponse response = HttpClient::SendAsync(request).Get();
    return response.IsSuccess() ? ParseJson<UploadResult>(response.Body).ErrorCode : -response.Status;
  }
  HttpResponse Download(const std::string& name) const {
    return HttpClient::SendAsync(HttpRequest{server.Url("https") + "/images/" + name}).Get();
  }
  bool IsKept(const Bytes& image) const { return Download(Hash::Md5(image)).Status == 200; }
  AddPhotoRspMsg Add(ProtocolClient& who, const Bytes& image) {
    return who.Ask<AddPhotoRspMsg>(AddPhotoReqMsg{Hash::Md5(image), ImageState::Reviewed});
  }
};

struct UploadBudgetTest : UploadsTest {
  UploadBudgetTest() : UploadsTest(R"({"UploadsPerAccount": 3, "UploadsPerAddress": 5})") {}
};

// Each account has its own budget, and the young accounts of one address share its larger one: a refused upload keeps
// nothing. Everyone here shares 127.0.0.1, as every local player does; an account made long enough ago that no crowd
// could have made it in minutes is bound by its own budget alone.
TEST_F(UploadBudgetTest, AnUploadOverItsAccountsOrItsAddresssBudgetIsRefused) {
  struct Case {
    ProtocolClient& who;
    uint8_t picture;
    int32_t answer;
  };
  const auto upload = [&](std::initializer_list<Case> cases) {
    for (const auto& [who, picture, answer] : cases) {
      EXPECT_EQ(Upload(who, Jpeg(picture)), answer) << int(picture);
      EXPECT_EQ(IsKept(Jpeg(picture)), answer == EC::Success) << int(picture);
    }
  };
  upload({
      Case{ann, 1, EC::Success},
      Case{ann, 2, EC::Success},
      Case{ann, 3, EC::Success},
      Case{ann, 4, EC::ChatSendTooFrequently},
      Case{ben, 5, EC::Success},
      Case{ben, 6, EC::Success},
      Case{ben, 7, EC::ChatSendTooFrequently},
  });
  EXPECT_EQ(Add(ann, Jpeg(4)).ErrorCode, EC::InvalidArg);

  server.Stop();
  server.ShiftClock(TimeSpan::FromDays(2));
  server.Start();
  ProtocolClient seasoned(server), cora(server), dan(server);
  seasoned.EnterAs("Annabel");
  cora.EnterAs("Cora");
  dan.EnterAs("Dan");
  upload({
      Case{cora, 11, EC::Success},
      Case{cora, 12, EC::Success},
      Case{cora, 13, EC::Success},
      Case{dan, 14, EC::Success},
      Case{dan, 15, EC::Success},
      Case{dan, 16, EC::ChatSendTooFrequently},
      Case{seasoned, 17, EC::Success},
      Case{seasoned, 18, EC::Success},
      Case{seasoned, 19, EC::Success},
      Case{seasoned, 20, EC::ChatSendTooFrequently},
  });
}

struct CutUploadsTest : UploadsTest {
  CutUploadsTest() : UploadsTest(R"({"UploadsPerAccount": 1, "UploadsPerAddress": 100})") {}
};

// An upload whose body the door cuts, to keep what arriving bodies hold within its bound, spends nothing: eleven
// accounts each hold one upload open with most of the largest body sent, more than the door lets all bodies hold, and
// each whose body was cut may upload again at once, while one whose body still arrives has spent his one a minute.
TEST_F(CutUploadsTest, AnUploadThatTheDoorCutsSpendsNothing) {
  constexpr int32_t Accounts = 11;
  constexpr size_t Declared = 6'990'000, Sent = 6'500'000;
  const int32_t port = network::GatewayUrl::Parse(server.Url("https")).Port;
  const std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> context(SSL_CTX_new(TLS_client_method()), &SSL_CTX_free);
  SSL_CTX_set_verify(context.get(), SSL_VERIFY_NONE, nullptr);
  struct Stalled {
    std::unique_ptr<ProtocolClient> Player;
    std::unique_ptr<network::RawPeer> Peer;
    std::unique_ptr<SSL, decltype(&SSL_free)> Tls{nullptr, &SSL_free};
  };
  std::vector<Stalled> stalled;
  stalled.reserve(Accounts);
  const std::string body(Sent, '{');
  for (int32_t account = 0; account < Accounts; ++account) {
    Stalled& next = stalled.emplace_back();
    next.Player = std::make_unique<ProtocolClient>(server);
    next.Player->EnterAs(Format("Stalling{0}", account));
    next.Peer = std::make_unique<network::RawPeer>(port);
    next.Tls.reset(SSL_new(context.get()));
    SSL_set_fd(next.Tls.get(), next.Peer->Descriptor());
    ASSERT_EQ(SSL_connect(next.Tls.get()), 1);
    const std::string header =
        Format("POST /upload-image HTTP/1.1\r\nHost: x\r\nToken: {0}\r\nContent-Length: {1}\r\n\r\n",
               next.Player->Token(), Declared);
    SSL_write(next.Tls.get(), header.data(), static_cast<int>(header.size()));
    for (size_t at = 0; at < body.size(); at += 1 << 20) {
      if (SSL_write(next.Tls.get(), body.data() + at, static_cast<int>(std::min<size_t>(1 << 20, body.size() - at))) <=
          0)
        break;
    }
  }
  int32_t cut = 0;
  for (int32_t account = 0; account < Accounts; ++account) {
    Stalled& each = stalled[static_cast<size_t>(account)];
    const bool ended = each.Peer->Ends(std::chrono::milliseconds(500));
    cut += ended ? 1 : 0;
    EXPECT_EQ(Upload(*each.Player, Jpeg(static_cast<uint8_t>(100 + account))),
              ended ? EC::Success : EC::ChatSendTooFrequently)
        << account;
  }
  EXPECT_GE(cut, 1);
  EXPECT_LT(cut, Accounts);
}

// What an account keeps is what its album can use: of the uploads that no photo has taken, as many as it has room
// for, and those only for a while; a picture goes with the last upload of it, and a photo keeps its own.
TEST_F(UploadsTest, AnAccountKeepsOnlyWhatItsAlbumCanUse) {
  for (uint8_t picture = 1; picture <= 9; ++picture) ASSERT_EQ(Upload(ann, Jpeg(picture)), EC::Success);
  EXPECT_FALSE(IsKept(Jpeg(1))) << "the oldest untaken upload makes room for the ninth";
  EXPECT_EQ(Add(ann, Jpeg(1)).ErrorCode, EC::InvalidArg);
  ASSERT_EQ(Add(ann, Jpeg(2)).ErrorCode, EC::Success);
  const int64_t removed = Add(ann, Jpeg(3)).PhotoId;
  ASSERT_EQ(ann.Ask<RemovePhotoRspMsg>(RemovePhotoReqMsg{removed}).ErrorCode, EC::Success);
  ASSERT_EQ(Upload(ben, Jpeg(4)), EC::Success);
  ASSERT_EQ(Add(ben, Jpeg(4)).ErrorCode, EC::Success);

  server.Stop();
  server.ShiftClock(TimeSpan::FromMinutes(11));
  server.Start();
  EXPECT_TRUE(IsKept(Jpeg(2))) << "a photo";
  EXPECT_FALSE(IsKept(Jpeg(3))) << "a photo removed, and not taken again";
  EXPECT_TRUE(IsKept(Jpeg(4))) << "Ben's photo, though Ann's upload of it went";
  EXPECT_FALSE(IsKept(Jpeg(5)));
  EXPECT_FALSE(exists(server.DataFolder() / "pictures" / Hash::Md5(Jpeg(5))));
  EXPECT_FALSE(exists(server.DataFolder() / "pictures" / (Hash::Md5(Jpeg(5)) + "-small")));

  ProtocolClient again(server);
  again.EnterAs("Annabel");
  EXPECT_EQ(Add(again, Jpeg(5)).ErrorCode, EC::InvalidArg);
  EXPECT_EQ(Upload(again, Jpeg(5)), EC::Success) << "uploaded anew";
  EXPECT_EQ(Add(again, Jpeg(5)).ErrorCode, EC::Success);
}

// A full album takes no upload, as nothing could use it.
TEST_F(UploadsTest, AFullAlbumTakesNoUpload) {
  for (uint8_t picture = 1; picture <= 8; ++picture) {
    ASSERT_EQ(Upload(ann, Jpeg(picture)), EC::Success);
    ASSERT_EQ(Add(ann, Jpeg(picture)).ErrorCode, EC::Success);
  }
  EXPECT_EQ(Upload(ann, Jpeg(9)), EC::InvalidOperation);
  EXPECT_FALSE(IsKept(Jpeg(9)));
  EXPECT_EQ(Upload(ben, Jpeg(9)), EC::Success);
}

// Anyone may fetch a picture and upload it again, with a thumbnail of his own, to put it in his own album: the
// thumbnail that others see stays the first uploader's.
TEST_F(UploadsTest, AnotherUploadOfAPictureKeepsItsFirstThumbnail) {
  const Bytes picture = Jpeg(200, 200), own = Jpeg(20, 20), other = Jpeg(21, 21);
  ASSERT_EQ(Upload(ann, picture, own), EC::Success);
  ASSERT_EQ(Download(Hash::Md5(picture)).Body, AsText(picture));
  EXPECT_EQ(Upload(ben, picture, other), EC::Success);
  EXPECT_EQ(Download(Hash::Md5(picture) + "-small").Body, AsText(own));
  EXPECT_EQ(Add(ben, picture).ErrorCode, EC::Success);
}

struct NoneUnderWayTest : UploadsTest {
  NoneUnderWayTest() : UploadsTest(R"({"UploadsUnderWay": 0})") {}
};

// What young accounts' uploads hold between being read and being answered is bounded in all; a player whose account no
// crowd could have made in minutes is not held to it.
TEST_F(NoneUnderWayTest, YoungAccountsUploadsAreBoundedInAll) {
  EXPECT_EQ(Upload(ann, Jpeg(1)), EC::SystemBusy);
  EXPECT_FALSE(IsKept(Jpeg(1)));
  server.Stop();
  server.ShiftClock(TimeSpan::FromDays(2));
  server.Start();
  ProtocolClient seasoned(server);
  seasoned.EnterAs("Annabel");
  EXPECT_EQ(Upload(seasoned, Jpeg(1)), EC::Success);
}

struct UploadsInAllTest : UploadsTest {
  // Ten a minute in all, two at once; none of young accounts; none waits.
  UploadsInAllTest() : UploadsTest(R"({"UploadsInAll": 10, "YoungUploadsInAll": 0, "UploadsWaiting": 0})") {}
};

// Once read, an upload waits for its turn among the uploads of all, young accounts' at their own lower rate: past it,
// with no room to wait, it is refused and nothing is kept.
TEST_F(UploadsInAllTest, UploadsAreKeptSoManyAMinuteInAllAndYoungAccountsFewer) {
  EXPECT_EQ(Upload(ann, Jpeg(1)), EC::SystemBusy);
  EXPECT_FALSE(IsKept(Jpeg(1)));
  server.Stop();
  server.ShiftClock(TimeSpan::FromDays(2));
  server.Start();
  ProtocolClient annAgain(server), benAgain(server), cora(server);
  annAgain.EnterAs("Annabel");
  benAgain.EnterAs("Benedict");
  cora.EnterAs("Cora");
  EXPECT_EQ(Upload(annAgain, Jpeg(2)), EC::Success);
  EXPECT_EQ(Upload(cora, Jpeg(3)), EC::SystemBusy) << "a young account";
  EXPECT_EQ(Upload(benAgain, Jpeg(4)), EC::Success);
  EXPECT_EQ(Upload(annAgain, Jpeg(5)), EC::SystemBusy) << "the minute's turns at once are spent";
  EXPECT_FALSE(IsKept(Jpeg(5)));
}

// A PNG of that size, its data different for each seed, as the server reads a picture's structure alone.
Bytes Png(size_t size, uint8_t seed) {
  const auto chunk = [](Bytes& png, std::string_view type, const Bytes& data) {
    const auto length = static_cast<uint32_t>(data.size());
    for (const int shift : {24, 16, 8, 0}) png.push_back(static_cast<uint8_t>(length >> shift));
    png.insert(png.end(), type.begin(), type.end());
    png.insert(png.end(), data.begin(), data.end());
    png.insert(png.end(), 4, 0);
  };
  Bytes png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  chunk(png, "IHDR", Bytes{0, 0, 1, 0, 0, 0, 1, 0, 8, 6, 0, 0, 0});
  chunk(png, "IDAT", Bytes(size - png.size() - 12 - 12, seed));
  chunk(png, "IEND", {});
  return png;
}

struct PicturesKeptTest : UploadsTest {
  // 1 MiB in all, half of it for young accounts; each upload here keeps 400,000 bytes, its picture standing for its
  // thumbnail, both copies of each.
  PicturesKeptTest() : UploadsTest(R"({"PicturesKeptMiB": 1, "YoungPicturesPercent": 50})") {}
  static Bytes Picture(uint8_t seed) { return Png(100'000, seed); }
};

// What pictures keep is bounded in all, and young accounts' uploads keep their share of it and no more, however many
// accounts share it, while a seasoned account's upload still fits; an upload that goes gives its share back, and what
// is kept is counted again from the store at start.
TEST_F(PicturesKeptTest, YoungAccountsFillTheirShareAndSeasonedOnesTheRest) {
  struct Case {
    ProtocolClient& who;
    uint8_t picture;
    int32_t answer;
  };
  const auto upload = [&](std::initializer_list<Case> cases) {
    for (const auto& [who, picture, answer] : cases) {
      EXPECT_EQ(Upload(who, Picture(picture)), answer) << int(picture);
      EXPECT_EQ(IsKept(Picture(picture)), answer == EC::Success) << int(picture);
    }
  };
  upload({Case{ann, 1, EC::Success}, Case{ann, 2, EC::SystemBusy}, Case{ben, 3, EC::SystemBusy}});

  server.Stop();
  server.ShiftClock(TimeSpan::FromMinutes(11));  // Ann's upload, taken by no photo, goes
  server.Start();
  ProtocolClient annLater(server), benLater(server);
  annLater.EnterAs("Annabel");
  benLater.EnterAs("Benedict");
  upload({Case{benLater, 3, EC::Success}, Case{annLater, 4, EC::SystemBusy}});
  ASSERT_EQ(Add(benLater, Picture(3)).ErrorCode, EC::Success);

  server.Stop();
  server.ShiftClock(TimeSpan::FromDays(2));
  server.Start();
  ProtocolClient seasoned(server), cora(server);
  seasoned.EnterAs("Annabel");
  cora.EnterAs("Cora");
  upload({Case{cora, 5, EC::SystemBusy}, Case{seasoned, 6, EC::Success}, Case{seasoned, 7, EC::SystemBusy}});
  EXPECT_TRUE(IsKept(Picture(3))) << "Ben's photo";
}

struct YoungShareGivesWayTest : UploadsTest {
  // 2 MiB in all, of which two uploads' worth for young accounts; each upload keeps 400,000 bytes, as above.
  YoungShareGivesWayTest() : UploadsTest(R"({"PicturesKeptMiB": 2, "YoungPicturesPercent": 40})") {}
  static Bytes Picture(uint8_t seed) { return Png(100'000, seed); }
};

// Where the young accounts' share is full, its largest part gives way to another young account's upload, its newest
// upload first, also after a restart, and a photo that held it goes from its owner's album, his head showing his own
// again; but only while it holds more than the newcomer's would, so that the two do not take each other's in turn.
TEST_F(YoungShareGivesWayTest, TheLargestPartOfAFullYoungShareGivesWayItsNewestFirst) {
  std::vector<int64_t> photos;
  for (const uint8_t picture : {1, 2}) {
    ASSERT_EQ(Upload(ann, Picture(picture)), EC::Success);
    photos.push_back(Add(ann, Picture(picture)).PhotoId);
  }
  ASSERT_EQ(ann.Ask<UsePhotoHeadIconRspMsg>(UsePhotoHeadIconReqMsg{photos[1]}).ErrorCode, EC::Success);
  server.Stop();
  server.Start();
  ProtocolClient annAgain(server), benAgain(server);
  annAgain.EnterAs("Annabel");
  benAgain.EnterAs("Benedict");

  EXPECT_EQ(Upload(benAgain, Picture(3)), EC::Success) << "Benedict's first picture";
  EXPECT_THAT(std::vector({IsKept(Picture(1)), IsKept(Picture(2)), IsKept(Picture(3))}),
              testing::ElementsAre(true, false, true));
  const auto album = benAgain.Ask<GetPhotosRspMsg>(GetPhotosReqMsg{annAgain.UserId()}).Photos;
  ASSERT_EQ(album.size(), 1u);
  EXPECT_EQ(album.at(photos[0])->ImageName(), Hash::Md5(Picture(1)));
  EXPECT_THAT(server.Log(), testing::HasSubstr("gives way"));

  EXPECT_EQ(Upload(annAgain, Picture(4)), EC::SystemBusy) << "hers would be the largest";
  EXPECT_EQ(Upload(benAgain, Picture(5)), EC::SystemBusy) << "his would be";
  EXPECT_TRUE(IsKept(Picture(3)));
  ProtocolClient annLater(server);
  EXPECT_NE(annLater.EnterAs("Annabel")->HeadIcon(), ":" + Hash::Md5(Picture(2)));
}

struct NoShareOfDiskTest : UploadsTest {
  NoShareOfDiskTest() : UploadsTest(R"({"PicturesKeptOfDiskPercent": 0})") {}
};

// Whatever the table's figure, pictures keep no more than their share of the disk that the store found free.
TEST_F(NoShareOfDiskTest, PicturesKeepNoMoreThanTheirShareOfTheDisk) {
  EXPECT_EQ(Upload(ann, Jpeg(1)), EC::SystemBusy);
  EXPECT_FALSE(IsKept(Jpeg(1)));
}

struct DiskFloorTest : UploadsTest {
  DiskFloorTest() : UploadsTest(R"({"KeptFreeDiskMiB": 1099511627776})") {}  // more than any disk has
};

// Below the floor of free disk that uploads leave to the store, an upload is refused and told once in the log, while
// the players' records commit as ever.
TEST_F(DiskFloorTest, BelowItsFloorUploadsAreRefusedAndRecordsStillCommit) {
  EXPECT_EQ(Upload(ann, Jpeg(1)), EC::SystemBusy);
  EXPECT_EQ(Upload(ben, Jpeg(2)), EC::SystemBusy);
  EXPECT_FALSE(IsKept(Jpeg(1)));
  EXPECT_EQ(ann.Ask<ModifySignatureRspMsg>(ModifySignatureReqMsg{"still here"}).ErrorCode, EC::Success);
  const std::string log = server.Log();
  const std::string told = "Uploads are refused: the store's disk has";
  EXPECT_EQ(log.find(told), log.rfind(told));
  EXPECT_NE(log.find(told), std::string::npos);

  server.Stop();
  server.Start();
  EXPECT_EQ(ProtocolClient(server).EnterAs("Annabel")->Signature(), "still here");
}

}  // namespace
}  // namespace server

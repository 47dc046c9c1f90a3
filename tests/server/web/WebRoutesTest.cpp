#include <gmock/gmock.h>

#include "common/bytes/TextCodes.h"
#include "common/records/Json.h"
#include "models/social/ImageUpload.h"
#include "network/web/HttpClient.h"
#include "support/models/ShippedTables.h"
#include "support/network/ProtocolClient.h"
#include "support/network/ServerProcess.h"

namespace server {
namespace {

// Each route takes at most the body that its requests need, and refuses a larger one with 413 before reading it; what
// the client sends passes.
TEST(WebRoutesTest, EachRouteTakesTheBodyThatItNeeds) {
  const support::ShippedTables tables;
  const support::ServerProcess server;
  support::ProtocolClient player(server);
  player.EnterAs("Uploader");
  const auto status = [&](const std::string& path, std::optional<std::string> body, const std::string& token = {}) {
    HttpRequest request{.Url = server.Url("https") + path, .Body = std::move(body)};
    request.Headers.Set("Token", token.empty() ? player.Token() : token);
    request.Headers.Set("Content-Type", "application/json");
    return HttpClient::SendAsync(request).Get().Status;
  };

  // The largest upload that the album lets a player make: its picture and its thumbnail one byte short of theirs.
  const UploadRequest upload{.Name = std::string(32, '0'),
                             .Image = Base64::Encode(Bytes((4 << 20) - 1, 0xFF)),
                             .SmallImage = Base64::Encode(Bytes((1 << 20) - 1, 0xFF))};
  const std::string report = R"({"Reason": 1, "Remark1": ")" + std::string(16'000, 'x') + "\"}";
  struct Case {
    std::string path;
    std::optional<std::string> taken;  // none for a request without a body
    size_t refused;                    // the size of a body that is too large
    int32_t status;                    // the answer to the one taken
  };
  for (const auto& [path, taken, refused, answer] : {
           Case{"/config?platform=0&channel=0&system=0&version=0", {}, 1, 200},
           Case{"/bundles/none", {}, 1, 404},
           Case{"/share?code=1", {}, 1, 200},
           Case{"/survey", {}, 1, 200},
           Case{"/images/none", {}, 1, 404},
           Case{"/replay?id=1", {}, 1, 200},
           Case{"/report", report, 1 << 20, 200},
           Case{"/channel/paid", R"({"PlatformId": 1, "Order": "1", "Sign": "x"})", 1 << 20, 200},
           Case{"/upload-image", ToJsonText(upload), 8 << 20, 200},
       }) {
    EXPECT_EQ(status(path, taken), answer) << path;
    EXPECT_EQ(status(path, std::string(refused, 'x')), 413) << path;
  }
  EXPECT_EQ(status("/nowhere", "x"), 404);
  EXPECT_EQ(status("/upload-image", ToJsonText(upload), "not a token"), 401) << "refused before its body is read";
}

// The client configuration is kept as it was made, and made again as soon as its table is edited while the server runs.
TEST(WebRoutesTest, TheClientConfigurationFollowsItsTableAsItIsEdited) {
  const support::ShippedTables tables;
  support::ServerProcess server;
  const auto config = [&] {
    return HttpClient::SendAsync({.Url = server.Url("https") + "/config?platform=0&channel=0&system=0&version=0"})
        .Get()
        .Body;
  };
  const std::string made = config();
  EXPECT_EQ(config(), made);
  server.Override("Server/ClientConfig.json", R"({"SurveyUrl": "https://example.org/edited"})");
  EXPECT_THAT(config(), testing::HasSubstr(R"("SurveyUrl":"https://example.org/edited")"));
}

}  // namespace
}  // namespace server

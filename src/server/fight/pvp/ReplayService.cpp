#include "common/bytes/TextCodes.h"
#include "common/records/Describe.h"
#include "common/records/Json.h"
#include "network/web/server/WebServer.h"
#include "server/core/Feature.h"
#include "server/fight/pvp/Replay.h"
#include "server/web/WebServices.h"

namespace server {
namespace {

struct ReplayAnswer {
  int32_t ErrorCode{};
  int64_t FightId{};
  std::string Data;
};
JSON_RECORD(ReplayAnswer, ErrorCode, FightId, Data);

// Hands replays to anyone who is signed in.
class ReplayService : public Feature<ReplayService> {
 public:
  void Start() { WebServer::Instance().RegisterHttpHandler(WebServices::ReplayPath, &Serve, WebServer::NoBody); }

 private:
  static void Serve(HttpContext& context) {
    if (!WebServices::Authorise(context)) return;
    const int64_t fightId = ParseInt64(context.RequestQueryParams.Get("id")).value_or(0);
    const auto replay = Replay::Find(fightId);
    const auto answer = replay ? ReplayAnswer{EC::Success, fightId, Base64::Encode(replay->Encode())}
                               : ReplayAnswer{EC::FightReplayDataNotFound, fightId};
    WebServices::Respond(context, "application/json", ToJsonText(answer));
  }
};
FEATURE(ReplayService);

}  // namespace
}  // namespace server

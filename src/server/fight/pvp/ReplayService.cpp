/*
 * Registers one HTTP handler that takes a fight id from the query and answers an authorised caller
 * with JSON, whether or not a replay is found.
 */
#include "network/web/server/WebServer.h"
#include "server/core/Feature.h"
#include "server/fight/pvp/Replay.h"
#include "server/web/WebServices.h"

namespace server {
namespace {

// Hands replays to anyone who is signed in.
class ReplayService : public Feature<ReplayService> {
 public:
  void Start() { WebServer::Instance().RegisterHttpHandler(WebServices::ReplayPath, &Serve, WebServer::NoBody); }

 private:
  static void Serve(HttpContext& context) {
    if (!WebServices::Authorise(context)) return;
    // An id that does not parse becomes 0 and goes through the same lookup.
    const int64_t fightId = ParseInt64(context.RequestQueryParams.Get("id")).value_or(0);
    const auto replay = Replay::Find(fightId);
    if (!replay) return WebServices::Respond(context, "application/json", Replay::Missing(fightId));
    WebServices::Respond(context, "application/json", replay->Answer());
  }
};
FEATURE(ReplayService);

}  // namespace
}  // namespace server

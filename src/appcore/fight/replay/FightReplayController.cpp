/*
 * Fetches a recorded fight over HTTPS and turns the reply into a FightReplayPlayer.
 * GetFightReplayData starts the request and returns without waiting; the continuation reduces the
 * outcome to an optional body and posts it to the MessageLooper, where OnOperationCompleted parses
 * it and raises the event. Stop cancels through the token that each download holds.
 */
#include "appcore/fight/replay/FightReplayController.h"

#include "appcore/account/AuthController.h"
#include "appcore/live/LiveController.h"
#include "common/async/MessageLooper.h"
#include "common/bytes/TextCodes.h"
#include "common/records/Describe.h"
#include "common/records/Json.h"
#include "models/general/EC.h"
#include "network/web/HttpClient.h"
#include "network/web/WebParams.h"
#include "serialisation/codec/MessagePackSerializer.h"

namespace appcore {

struct GetFightReplayDataResult {
  int32_t ErrorCode{};
  int64_t FightId{};
  std::string Data;  // the records' bytes in Base64
};
JSON_RECORD(GetFightReplayDataResult, ErrorCode, FightId, Data);

namespace {

std::pair<int32_t, Shared<FightReplayPlayer>> ReadReply(const std::string& body) {
  // Whatever throws while the JSON, Base64 or MessagePack is decoded becomes EC::Internal, so the
  // event still follows a reply that cannot be read.
  try {
    const auto reply = ParseJson<GetFightReplayDataResult>(body);
    if (reply.ErrorCode != EC::Success) return {reply.ErrorCode, nullptr};
    auto records = MessagePackSerializer::Deserialize<List<ReplayRecord>>(Base64::Decode(reply.Data));
    // An absent list is an error here, unlike an empty one, which still makes a player.
    if (records.IsAbsent()) return {EC::Internal, nullptr};
    return {EC::Success, New<FightReplayPlayer>(reply.FightId, std::move(records))};
  } catch (const std::exception&) {
    return {EC::Internal, nullptr};
  }
}

std::optional<std::string> BodyOf(const Task<HttpResponse>& download) {
  try {
    // An exception from the download or from EnsureSuccess becomes an empty result instead of
    // escaping from the continuation.
    HttpResponse response = download.Get();
    response.EnsureSuccess();
    return std::move(response.Body);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

}  // namespace

void FightReplayController::Stop() { m_cancellation.request_stop(); }

// The token goes to that address alone, and never in the clear.
int32_t FightReplayController::GetFightReplayData(int64_t fightId) {
  try {
    HttpRequest request{.Url = Format(LiveController::Instance().ClientConfig.ReplayDataUrl, fightId),
                        .FollowRedirects = false};
    if (!UrlHelper::IsHttps(request.Url)) return EC::NetworkingError;
    request.Headers.Add("Token", AuthController::Instance().Token);

    // Each download keeps its own token, because Start replaces m_cancellation and the new source
    // would not show an earlier stop.
    const CancellationToken token = m_cancellation.get_token();
    HttpClient::SendAsync(std::move(request), token).Then([this, token](const Task<HttpResponse>& download) {
      MessageLooper::Instance().Post([this, token, body = BodyOf(download)] {
        // Tested only when the posted call runs, so a Stop made after the download ended still
        // silences it.
        if (!token.stop_requested()) OnOperationCompleted(body);
      });
    });
    return EC::Success;
  } catch (const std::exception&) {  // a malformed address or token
    return EC::NetworkingError;
  }
}

void FightReplayController::OnOperationCompleted(const std::optional<std::string>& body) {
  if (!body) return OnGetFightReplayDataRsp(*this, EC::NetworkingError, nullptr);
  const auto [errorCode, player] = ReadReply(*body);
  OnGetFightReplayDataRsp(*this, errorCode, player);
}

}  // namespace appcore

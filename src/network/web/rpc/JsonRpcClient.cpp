/*
 * Turns a method call into a JSON-RPC request, posts it, and reads the reply into an outcome that
 * decides which callback runs. Call builds the body and hands it to SendRequest, which is static
 * and takes any ready request. A failed post, an unreadable reply and an error sent by the server
 * all reach the failure callback, with the code and message telling them apart.
 */
#include "network/web/rpc/JsonRpcClient.h"

#include <nlohmann/json.hpp>

#include "common/core/Numbers.h"
#include "common/core/log/Logger.h"
#include "network/web/WebClient.h"
#include "network/web/rpc/JsonRpcCodes.h"

namespace network {
namespace {

struct RpcOutcome {
  // Set means success, even when it points to a JSON null; otherwise Code and Message describe the
  // failure.
  Shared<Json> Result;
  int32_t Code = 0;
  std::string Message;
};

RpcOutcome Failure(int32_t code) { return {.Code = code, .Message = JsonRpcCodes::ToString(code)}; }

RpcOutcome ReadAnswer(const std::string& text) {
  const Shared<Json> tree = ParseJsonTree(text);
  Json& answer = *tree;
  if (!answer.is_object()) throw FormatError("A JSON-RPC answer must be an object");
  if (answer.contains("error")) {
    Json& error = answer["error"];
    if (!error.at("code").is_number()) throw FormatError("A JSON-RPC error needs a number as its code");
    // Indexing inserts a null when the message is absent, so an absent and a null message both
    // become empty text.
    const Json& message = error["message"];
    return {.Code = TruncateToInt(error["code"].get<double>()),
            .Message = message.is_null() ? "" : message.get<std::string>()};
  }
  if (answer.contains("result")) return {.Result = New<Json>(std::move(answer["result"]))};
  return Failure(JsonRpcCodes::ParseError);
}

}  // namespace

void JsonRpcClient::Call(const Json& id, const std::string& method, const Json& args, Succeeded successed,
                         Failed failed) const {
  if (id.is_null() || args.is_null()) throw std::invalid_argument("A JSON-RPC call needs an id and arguments");
  const Json request{{"method", method}, {"params", args}, {"id", id}, {"jsonrpc", Version}};
  SendRequest({.Url = Url, .RequestData = request.dump(), .ContentType = WebRequest::JSON_CONTENT_TYPE},
              std::move(successed), std::move(failed));
}

void JsonRpcClient::SendRequest(const WebRequest& webRequest, Succeeded successed, Failed failed) {
  WebClient::Post(webRequest,
                  [successed = std::move(successed), failed = std::move(failed)](bool ok, const std::string& text) {
                    // Set beforehand, so that a throw from ReadAnswer leaves ParseError in place;
                    // after a failed post InternalError stays and the text is not read.
                    RpcOutcome outcome = Failure(ok ? JsonRpcCodes::ParseError : JsonRpcCodes::InternalError);
                    if (ok) TryAndLog([&] { outcome = ReadAnswer(text); });
                    // Guarded apart from the reading, so that an exception from the success
                    // callback is logged and does not run the failure callback as well.
                    TryAndLog([&] {
                      if (outcome.Result && successed) successed(*outcome.Result);
                      if (!outcome.Result && failed) failed(outcome.Code, outcome.Message);
                    });
                  });
}

}  // namespace network

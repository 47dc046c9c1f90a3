/*
 * Answers JSON-RPC requests by looking up a handler under the method's name. Call parses the text
 * and passes it to Dispatch, which runs the handler on a context; the handler leaves its response
 * there, and Call adds the version and writes it out as text.
 */
#include "network/web/rpc/JsonRpcServer.h"

#include <nlohmann/json.hpp>

#include "common/core/log/Logger.h"
#include "network/web/rpc/JsonRpcCodes.h"

namespace network {

void JsonRpcContext::SetResultResponse(const Json& result) { Response = New<Json>(Json{{"result", result}}); }

void JsonRpcContext::SetErrorResponse(int32_t code) {
  Response = New<Json>(Json{{"error", {{"code", code}, {"message", JsonRpcCodes::ToString(code)}}}});
}

void JsonRpcServer::RegisterMethodHandler(const std::string& method, Handler handler) {
  // On a duplicate name emplace keeps the handler already there, so the throw changes nothing.
  if (!m_handlers.emplace(method, std::move(handler)).second) ThrowDuplicateKey();
}

std::string JsonRpcServer::Call(std::string_view requestJson) const {
  JsonRpcContext context;
  // Covers parsing, lookup and handler alike; the error replaces any response the handler had set
  // before it threw.
  if (!TryAndLog([&] { Dispatch(*ParseJsonTree(requestJson), context); }))
    context.SetErrorResponse(JsonRpcCodes::ParseError);
  (*context.Response)["jsonrpc"] = Version;
  // With the replace handler, invalid UTF-8 in a result becomes a replacement character; the
  // default would throw here.
  return context.Response->dump(2, ' ', false, Json::error_handler_t::replace);
}

void JsonRpcServer::Dispatch(Json& request, JsonRpcContext& context) const {
  const auto found = m_handlers.find(request.at("method").get<std::string>());
  if (found == m_handlers.end()) {
    context.SetErrorResponse(JsonRpcCodes::MethodNotFound);
  } else {
    if (request.contains("params")) context.Args = New<Json>(std::move(request["params"]));
    const Handler handler = found->second;  // it may unregister itself
    handler(context);
  }
  // Must precede the id, which is written through Response. A request without an id gets null, as
  // indexing inserts it.
  if (!context.Response) context.SetResultResponse(nullptr);
  (*context.Response)["id"] = request["id"];
}

}  // namespace network

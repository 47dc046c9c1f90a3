/*
 * Checks both ends of JSON-RPC separately: the server by handing request texts straight to Call,
 * without HTTP, and the client against an HTTP route that returns canned answers. Both tests
 * compare whole texts, so an extra or missing field or callback fails them.
 */
#include <nlohmann/json.hpp>

#include "network/web/WebFixture.h"
#include "network/web/rpc/JsonRpcClient.h"
#include "network/web/rpc/JsonRpcServer.h"

namespace network {
namespace {

using JsonRpcTest = WebFixture;

TEST_F(JsonRpcTest, TheServerAnswersEveryRequest) {
  JsonRpcServer rpc;
  rpc.RegisterMethodHandler("echo", [](JsonRpcContext& call) { call.SetResultResponse(*call.Args); });
  rpc.RegisterMethodHandler("idle", [](JsonRpcContext&) {});
  EXPECT_ANY_THROW(rpc.RegisterMethodHandler("idle", {}));

  const std::string parseError = R"({"error":{"code":-32700,"message":"Parse error"},"jsonrpc":"2.0"})";
  // A handler that sets no result answers null, and so does an absent id. Method names are
  // case-sensitive. Params may be left out for "idle", which ignores them, but "echo" dereferences
  // Args and ends in a parse error, which carries no id even though the request had 7.
  const std::map<std::string, std::string> answers{
      {R"({"method":"echo","params":[1],"id":"x"})", R"({"result":[1],"id":"x","jsonrpc":"2.0"})"},
      {R"({"method":"idle"})", R"({"result":null,"id":null,"jsonrpc":"2.0"})"},
      {R"({"method":"Idle","id":7})",
       R"({"error":{"code":-32601,"message":"Method not found"},"id":7,"jsonrpc":"2.0"})"},
      {R"({"method":"echo","id":7})", parseError},
      {"[1]", parseError},
      {"abc", parseError}};
  // Parsing and dumping the answer again removes differences in whitespace.
  for (const auto& [request, answer] : answers) EXPECT_EQ(Json::parse(rpc.Call(request)).dump(), answer);
}

TEST_F(JsonRpcTest, TheClientReportsExactlyOneOutcome) {
  std::string answer, outcome;
  server.RegisterHttpHandler("/rpc", [&](HttpContext& context) {
    EXPECT_EQ(context.RequestData(), R"({"method":"sum","params":[1,2],"id":1,"jsonrpc":"2.0"})");
    EXPECT_EQ(context.RequestHeaders.Get("Content-Type"), "application/json");
    context.WriteResponseData(answer);
  });
  const auto call = [&](const std::string& url) {
    const auto succeed = [&](const Json& result) {
      outcome += result.dump();
      // A throw from the success callback must not be taken for a failed call: the failure
      // callback would then append a second outcome to the first.
      throw std::runtime_error("a fault of the caller's own");
    };
    // The client is a temporary, gone before the wait below, so a pending call must not depend on
    // it.
    JsonRpcClient(url).Call(1, "sum", {1, 2}, succeed,
                            [&](int32_t code, const std::string& text) { outcome += Format("{0} {1}", code, text); });
    support::RunUntil([&] { return !outcome.empty(); });
    return std::exchange(outcome, {});
  };

  // An error wins over a result beside it: 3 with code 5 gives "5 No". A missing message becomes
  // empty text, but an error without a code, or an answer with neither field, counts as a parse
  // error.
  const std::map<std::string, std::string> outcomes{
      {R"({"result":null})", "null"},    {R"({"result":3,"error":{"code":5,"message":"No"}})", "5 No"},
      {R"({"error":{"code":5}})", "5 "}, {R"({"error":{}})", "-32700 Parse error"},
      {"{}", "-32700 Parse error"},      {"<html>", "-32700 Parse error"}};
  for (const auto& [sent, expected] : outcomes) {
    answer = sent;
    EXPECT_EQ(call(Url("/rpc")), expected);
  }
  // With no HTTP answer at all, the client reports an internal error instead of a parse error.
  EXPECT_EQ(call("http://127.0.0.1:1/"), "-32603 Internal error");
}

}  // namespace
}  // namespace network

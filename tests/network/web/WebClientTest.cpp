/*
 * Sends requests through the callback-style client to the fixture's server and checks what each
 * completion reports. Completions append to one list; Next waits until it holds an outcome,
 * expects exactly one, and empties it for the following request. The captured log then shows which
 * failures are also reported as errors.
 */
#include "network/web/WebClient.h"

#include "network/web/WebFixture.h"

namespace network {
namespace {

struct WebClientTest : WebFixture {
  WebCompletion Complete() {
    // The thread is noted when Complete is called, so call it on the thread where the completion
    // is expected to run.
    return [this, mainThread = std::this_thread::get_id()](bool ok, const std::string& text) {
      EXPECT_EQ(std::this_thread::get_id(), mainThread);
      // A failure has no colon, so an outcome of exactly "failed" also proves that its text was
      // empty.
      outcomes.push_back(ok ? "ok:" + text : "failed" + text);
    };
  }

  std::string Next() {
    support::RunUntil([&] { return !outcomes.empty(); });
    EXPECT_EQ(outcomes.size(), 1U);
    return std::exchange(outcomes, {}).front();
  }

  std::vector<std::string> outcomes;
};

TEST_F(WebClientTest, GetFollowsRedirectsAndDecodesOnlyText) {
  Answer("/latin", 200, "caf\xE9", {{"Content-Type", "text/plain; charset=\"ISO-8859-1\""}});
  // The redirect's own body and charset must play no part: only the final answer's Latin-1 byte E9
  // is decoded, to a UTF-8 é.
  Answer("/moved", 302, "elsewhere", {{"Location", "/latin"}, {"Content-Type", "text/plain; charset=utf-16"}});
  WebClient::Get({.Url = Url("/moved")}, Complete());
  EXPECT_EQ(Next(), "ok:café");
  WebClient::GetByGetByteArray({.Url = Url("/latin")}, Complete());
  EXPECT_EQ(Next(), "ok:caf\xE9");
}

TEST_F(WebClientTest, AnErrorStatusFailsAGetButNotAPost) {
  Answer("/broken", 500, "error");
  WebClient::Post({.Url = Url("/broken")}, Complete());
  EXPECT_EQ(Next(), "ok:error");
  EXPECT_EQ(Await(HttpClient::GetStringAsync(Url("/broken"))), "error");
  WebClient::Get({.Url = Url("/broken"), .IgnoreException = true}, Complete());
  EXPECT_EQ(Next(), "failed");
  EXPECT_THAT(log.Errors(), testing::IsEmpty());
  WebClient::Get({.Url = Url("/broken")}, Complete());
  EXPECT_EQ(Next(), "failed");
  EXPECT_EQ(log.Errors().size(), 1U);
}

TEST_F(WebClientTest, APostCarriesItsHeadersAndBytes) {
  server.RegisterHttpHandler("/echo", [](HttpContext& context) {
    for (const char* name : {"content-type", "token", "authorization"})
      context.WriteResponseData(context.RequestHeaders.Get(name) + '|');
    context.WriteResponseBytes(context.RequestBytes());
  });
  // The length is given because the zero byte would otherwise end the string after "a".
  const std::string bytes("a\0\xFF", 3);
  WebRequest request{
      .Url = Url("/echo"), .RequestData = bytes, .Headers = {{"Token", "t"}}, .AuthorizationScheme = "Bearer"};
  WebClient::Post(request, Complete());
  // The third field is empty, as a scheme without a value yields no authorization header.
  EXPECT_EQ(Next(), "ok:text/plain; charset=utf-8|t||" + bytes);

  request.AuthorizationValue = "v";
  request.ContentType = WebRequest::JSON_CONTENT_TYPE;
  request.ContentCharset = "utf-8";
  WebClient::Post(request, Complete());
  EXPECT_EQ(Next(), "ok:application/json; charset=utf-8|t|Bearer v|" + bytes);
}

TEST_F(WebClientTest, WhatCannotBePreparedFailsAtOnceAndSilently) {
  const std::vector<WebRequest> requests{{.Url = "nowhere"},
                                         {.Url = "file:///etc/hostname"},
                                         {.Url = Url("/"), .Headers = {{"Content-Type", "a/b"}}},
                                         {.Url = Url("/"), .Headers = {{"Token", "a\r\nForged: b"}}}};
  for (const WebRequest& request : requests) WebClient::Post(request, Complete());
  // Nothing is awaited here: the completions must already have run inside Post.
  EXPECT_EQ(outcomes, std::vector<std::string>(requests.size(), "failed"));
  EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_F(WebClientTest, ATimeOutIsNotLoggedAndACancelledPostIsNotReported) {
  const Task<> arrived = NeverAnswer("/cancelled");
  NeverAnswer("/silent");
  CancellationSource source;
  WebClient::Post(
      {.Url = Url("/cancelled"), .Timeout = 1}, [](bool, const std::string&) { ADD_FAILURE(); }, source.get_token());
  // Stopping silences the completion, yet the request must still reach the server, or the wait
  // below would not end.
  source.request_stop();
  Await(arrived);
  // This longer timeout outlasts that of the cancelled post, so a late report of it would still be
  // caught while Next waits.
  WebClient::Get({.Url = Url("/silent"), .Timeout = 2}, Complete());
  EXPECT_EQ(Next(), "failed");
  EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

}  // namespace
}  // namespace network

/*
 * Starts a server for each test and offers canned answers, requests that stay unanswered, and ways
 * to wait for results. Waiting goes through RunUntil, so that work due on the test's thread can
 * run meanwhile.
 */
#pragma once

#include <gmock/gmock.h>

#include "common/async/MessageLooper.h"
#include "network/web/HttpClient.h"
#include "network/web/server/WebServer.h"
#include "support/common/LogCapture.h"
#include "support/common/RunUntil.h"

namespace network {

// A web server on a free loopback port, with the test's thread as the main thread.
struct WebFixture : testing::Test {
  void SetUp() override { server.Start({"127.0.0.1:0"}); }
  void TearDown() override {
    server.Stop();
    // Only after the server has stopped, so that ending the shared task cannot answer the requests
    // held by NeverAnswer.
    never.SetResult();
    MessageLooper::Instance().Clear();
  }

  int32_t Port() const { return server.LocalPorts().at(0); }
  std::string Url(const std::string& path) const { return Format("http://127.0.0.1:{0}{1}", Port(), path); }

  void Answer(const std::string& path, int32_t status, const std::string& body,
              const NameValueCollection& headers = {}) {
    // Captured by value, as the handler runs after Answer has returned and its arguments may be
    // gone.
    server.RegisterHttpHandler(path, [=](HttpContext& context) {
      context.SetResponseStatusCode(status, "Some Reason");
      context.ResponseHeaders = headers;
      context.WriteResponseBytes(AsBytes(body));
    });
  }

  // The task ends when a request has arrived.
  Task<> NeverAnswer(const std::string& path) {
    Task<> arrived;
    server.RegisterAsyncHttpHandler(path, [arrived, never = never](HttpContext&) {
      arrived.SetResult();
      return never;
    });
    return arrived;
  }

  template <class T>
  static T Await(const Task<T>& task) {
    support::RunUntil([&] { return task.IsCompleted(); });
    return task.Get();
  }

  static HttpResponse Fetch(HttpRequest request) { return Await(HttpClient::SendAsync(std::move(request))); }

  // Members are destroyed in reverse order, so the log outlives the server declared last.
  support::LogCapture log;
  Object owner;
  Task<> never;
  WebServer server;
};

}  // namespace network

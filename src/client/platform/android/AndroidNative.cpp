/*
 * Passes calls to the installed layer and hands its JSON messages to the handler registered for
 * their id. The typed calls build on `Call` and turn a missing or unexpected answer into a
 * default.
 */
#include "client/platform/android/AndroidNative.h"

#include <nlohmann/json.hpp>

#include "common/core/log/Logger.h"

namespace client {
namespace {

// An answer of another type counts as none: the text "true" asked for as a flag gives false.
template <class T>
T ValueOrDefault(const IAndroidLayer::Result& result) {
  const T* value = std::get_if<T>(&result);
  return value ? *value : T{};
}

}  // namespace

IAndroidLayer::Result AndroidNative::Call(const std::string& method, const Arguments& arguments) {
  return Exists() ? Instance().m_layer->Call(method, arguments) : IAndroidLayer::Result();
}

bool AndroidNative::CallForFlag(const std::string& method, const Arguments& arguments) {
  return ValueOrDefault<bool>(Call(method, arguments));
}

std::string AndroidNative::CallForText(const std::string& method, const Arguments& arguments) {
  return ValueOrDefault<std::string>(Call(method, arguments));
}

void AndroidNative::RegisterMessageHandler(const std::string& id, Handler handler) {
  if (!Instance().m_handlers.emplace(id, std::move(handler)).second) ThrowDuplicateKey();
}

void AndroidNative::HandleMessage(std::string_view json) {
  // The handler runs inside as well, so its exceptions are also logged here.
  TryAndLog([&] {
    const auto message = ParseJsonTree(json);
    const auto found = Instance().m_handlers.find(message->at("Id").get<std::string>());
    if (found == Instance().m_handlers.end()) return;
    const Handler handler = found->second;  // it may unregister itself
    // A message without "Param" hands over a default `Json`.
    handler(message->value("Param", Json()));
  });
}

}  // namespace client

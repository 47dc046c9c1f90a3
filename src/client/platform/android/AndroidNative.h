#pragma once

#include <map>
#include <variant>

#include "common/core/Singleton.h"
#include "common/records/Json.h"

namespace client {

// The application's own Android code, where the channels' libraries and the device's services live.
class IAndroidLayer {
 public:
  using Argument = std::variant<int32_t, bool, std::string>;
  using Result = std::variant<std::monostate, bool, std::string>;

  virtual ~IAndroidLayer() = default;
  virtual Result Call(const std::string& method, const std::vector<Argument>& arguments) = 0;
};

// The one road to the Android layer: calls go out by name, and messages come in as JSON. Without a layer, as on a
// desktop, a call does nothing and answers false or an empty text. Main thread only.
class AndroidNative : public Singleton<AndroidNative> {
 public:
  using Arguments = std::vector<IAndroidLayer::Argument>;
  using Handler = std::function<void(const Json& param)>;

  enum class ResultCode : int32_t { Success = 1, Failed, Cancel };

  // The caller keeps the layer alive; null takes it out again.
  static void Install(IAndroidLayer* layer) { Instance().m_layer = layer; }
  static bool Exists() { return Instance().m_layer != nullptr; }

  static IAndroidLayer::Result Call(const std::string& method, const Arguments& arguments = {});
  static bool CallForFlag(const std::string& method, const Arguments& arguments = {});
  static std::string CallForText(const std::string& method, const Arguments& arguments = {});

  // Throws when the id has a handler already.
  static void RegisterMessageHandler(const std::string& id, Handler handler);
  static void UnregisterMessageHandler(const std::string& id) { Instance().m_handlers.erase(id); }
  // Takes {"Id": …, "Param": …}. An id without a handler is dropped, and a malformed message logged.
  static void HandleMessage(std::string_view json);

 private:
  IAndroidLayer* m_layer = nullptr;
  std::map<std::string, Handler> m_handlers;
};

}  // namespace client

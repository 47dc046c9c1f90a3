#pragma once

#include <memory>
#include <mutex>

#include "common/config/IConfigLoader.h"
#include "common/core/Singleton.h"
#include "common/records/Record.h"

namespace network {
class HttpContext;
}

namespace server {

class Session;

// The live-operations side of the server: the client's configuration, its operation reports, and the bundles.
class WebServices : public Singleton<WebServices> {
 public:
  // A feature serves these itself, through `WebServer`; the configuration tells the client where they are.
  static constexpr std::string_view ReplayPath = "/replay";
  static constexpr std::string_view ImagePath = "/images";
  static constexpr std::string_view UploadImagePath = "/upload-image";

  void Start(std::string baseUrl, std::vector<std::string> gatewayUrls, Shared<IConfigLoader> tables);
  std::string ConfigUrlTemplate() const;

  // The session whose token the request carries. Without one, it answers 401 and returns empty.
  static Ref<Session> Authorise(HttpContext& context);
  static void Respond(HttpContext& context, std::string_view contentType, std::string_view body);
  // With bytes that are kept for every reader, which the listener writes as each takes them, off the main thread.
  static void Respond(HttpContext& context, std::string_view contentType, std::shared_ptr<const std::string> body);

 private:
  // The answer made from the table's text: made again only when the text has changed.
  struct KeptConfig {
    std::string Table;
    std::shared_ptr<const std::string> Answer;
  };

  void ServeConfig(HttpContext& context);

  std::string m_baseUrl;
  std::vector<std::string> m_gatewayUrls;
  Shared<IConfigLoader> m_tables;
  std::mutex m_configLock;
  KeptConfig m_config;
};

}  // namespace server

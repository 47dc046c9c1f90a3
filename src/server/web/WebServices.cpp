#include "server/web/WebServices.h"

#include "common/core/Format.h"
#include "common/records/Json.h"
#include "common/util/Files.h"
#include "models/account/ClientConfig.h"
#include "network/web/server/WebServer.h"
#include "server/core/Options.h"
#include "server/core/Session.h"

namespace server {
namespace {

constexpr std::string_view BundlePath = "/bundles";
constexpr std::string_view SharePath = "/share";  // what a shared picture's code leads to
constexpr std::string_view SurveyPath = "/survey";
// A report is a line or two of the client's log; one past it is refused, and the client never minds a lost report.
constexpr size_t LargestReport = 64 << 10;

// The page behind a share link. It says nothing of the code it carries, which the game reads for itself.
constexpr std::string_view SharePage =
    "<!doctype html><meta charset=\"utf-8\"><title>Twinpath</title>"
    "<p>You are invited to a race in Twinpath! Start the game to play together.</p>";

// The players' survey that the lobby's button opens in the browser. Nobody reads the answers of a local server, so the
// form is sent nowhere and only thanks the player.
constexpr std::string_view SurveyPage =
    "<!doctype html><meta charset=\"utf-8\"><title>Twinpath survey</title>"
    "<h1>How is Twinpath for you?</h1>"
    "<form onsubmit=\"this.hidden = true; thanks.hidden = false; return false\">"
    "<p>How much fun are the races?<br>"
    "<label><input type=\"radio\" name=\"fun\"> A lot</label> "
    "<label><input type=\"radio\" name=\"fun\"> Some</label> "
    "<label><input type=\"radio\" name=\"fun\"> Not much</label></p>"
    "<p>What would you like to see next?<br><textarea rows=\"4\" cols=\"50\"></textarea></p>"
    "<p><button>Send</button></p></form>"
    "<p id=\"thanks\" hidden>Thank you! See you in the next race.</p>";

// Only the form that resumes a download: "bytes=START-".
std::optional<int64_t> RangeStart(std::string_view header) {
  constexpr std::string_view unit = "bytes=";
  if (!header.starts_with(unit) || !header.ends_with('-')) return std::nullopt;
  const auto start = ParseInt64(header.substr(unit.size(), header.size() - unit.size() - 1));
  return start >= 0 ? start : std::nullopt;
}

// The file goes from the disk a piece at a time, as its reader takes it, so that no reader holds a bundle in memory.
void ServeBundle(HttpContext& context) {
  const std::string path = context.RequestPath.substr(BundlePath.size());
  const std::filesystem::path file = (BuildFolder() / "content/remote").string() + path;
  const bool safe = path.find("..") == path.npos && path.find('\0') == path.npos;
  std::optional<OpenFile> opened = safe ? OpenFile::Open(file) : std::nullopt;
  if (!opened) return context.Refuse(404, "Not Found");
  const int64_t size = opened->Size();

  const auto start = RangeStart(context.RequestHeaders.Get("Range"));
  if (start >= size) return context.Refuse(416, "Range Not Satisfiable");
  if (start) {
    context.SetResponseStatusCode(206, "Partial Content");
    context.ResponseHeaders.Set("Content-Range", Format("bytes {0}-{1}/{2}", *start, size - 1, size));
  }
  const int64_t from = start.value_or(0);
  context.ResponseHeaders.Set("Content-Type", "application/octet-stream");
  context.ResponseHeaders.Set("Content-Length", ToText(size - from));
  context.WriteResponseFile(std::move(*opened), from, size - from);
}

}  // namespace

void WebServices::Start(std::string baseUrl, std::vector<std::string> gatewayUrls, Shared<IConfigLoader> tables) {
  m_baseUrl = std::move(baseUrl);
  m_gatewayUrls = std::move(gatewayUrls);
  m_tables = std::move(tables);

  WebServer& web = WebServer::Instance();
  // Off the main thread, as it reads only the table and what was given here.
  web.RegisterAsyncHttpHandler(
      "/config",
      [this](HttpContext& context) {
        ServeConfig(context);
        Task<> served;
        served.SetResult();
        return served;
      },
      WebServer::NoBody);
  web.RegisterHttpHandler(Format("{0}/*", BundlePath), ServeBundle, WebServer::NoBody);
  web.RegisterHttpHandler(
      SharePath, [](HttpContext& context) { Respond(context, "text/html; charset=utf-8", SharePage); },
      WebServer::NoBody);
  web.RegisterHttpHandler(
      SurveyPath, [](HttpContext& context) { Respond(context, "text/html; charset=utf-8", SurveyPage); },
      WebServer::NoBody);
  // Nobody operates a local server, so reports are taken and not kept.
  web.RegisterHttpHandler(
      "/report", [](HttpContext& context) { Respond(context, "application/json", "{}"); }, LargestReport);
}

std::string WebServices::ConfigUrlTemplate() const {
  return m_baseUrl + "/config?platform={0}&channel={1}&system={2}&version={3}";
}

Ref<Session> WebServices::Authorise(HttpContext& context) {
  Ref<Session> session = Sessions::Instance().FindByToken(context.RequestHeaders.Get("Token"));
  if (!session) context.Refuse(401, "Unauthorized");
  return session;
}

void WebServices::Respond(HttpContext& context, std::string_view contentType, std::string_view body) {
  context.ResponseHeaders.Set("Content-Type", contentType);
  context.ResponseHeaders.Set("Content-Length", ToText(body.size()));
  context.WriteResponseBytes(AsBytes(body));
}

void WebServices::Respond(HttpContext& context, std::string_view contentType, std::shared_ptr<const std::string> body) {
  context.ResponseHeaders.Set("Content-Type", contentType);
  context.WriteResponseKept(std::move(body));
}

// The table is read anew each time, so that editing it opens and closes the game while the server runs; the answer is
// made only when its text has changed.
void WebServices::ServeConfig(HttpContext& context) {
  std::string table = m_tables->Load("Server/ClientConfig.json").value();
  const std::lock_guard guard(m_configLock);
  if (m_config.Answer && m_config.Table == table) return Respond(context, "application/json", m_config.Answer);
  auto config = ParseJson<ClientConfig>(table);
  if (config.AgentUrls.IsAbsent()) config.AgentUrls = m_gatewayUrls;
  if (config.ResourceUrl.empty()) config.ResourceUrl = m_baseUrl + std::string(BundlePath);
  config.ReportOperationUrl = m_baseUrl + "/report";
  config.ReplayDataUrl = m_baseUrl + std::string(ReplayPath) + "?id={0}";
  if (config.ShareUrl.empty()) config.ShareUrl = m_baseUrl + std::string(SharePath) + "?code={0}";
  if (config.SurveyUrl.empty()) config.SurveyUrl = m_baseUrl + std::string(SurveyPath);
  config.ImageUrl = m_baseUrl + std::string(ImagePath);
  config.UploadImageUrl = m_baseUrl + std::string(UploadImagePath);
  m_config = {std::move(table), std::make_shared<const std::string>(ToJsonText(config))};
  Respond(context, "application/json", m_config.Answer);
}

}  // namespace server

#include <nlohmann/json.hpp>

#include "common/core/Format.h"
#include "common/core/log/Logger.h"
#include "models/account/IllegalWordManager.h"
#include "models/player/Player.h"
#include "serialisation/account/SignInMessages.h"
#include "server/core/Feature.h"
#include "server/services/ChannelStandIns.h"
#include "server/services/Players.h"

namespace server {
namespace {

using JsonObject = nlohmann::ordered_json;

// A portal's services, which its client reaches through this server: they are answered here, from the word list, the
// players and the stand-in's table, for a signed-in player on a platform whose channel has a stand-in.
class ChannelFunctions : public Feature<ChannelFunctions> {
 public:
  void Start() { Handle(&ChannelFunctions::CallFunction); }

  enum Function : int32_t { PortalFilterText = 1, HallProfiles, HallFilterText, HallReport, HallSignInCheck };
  // The reports that say how long the player has played.
  enum Action : int64_t { SignedOut = 9, Exits = 13 };

  static constexpr size_t LongestText = 1024;  // bytes of a text to filter
  static constexpr size_t MostProfiles = 100;  // in one question

 private:
  CallFunctionRspMsg CallFunction(Session& session, const CallFunctionReqMsg& request) {
    Require(session.UserId != 0);
    const ChannelStandIn* channel = ChannelStandIn::For(session.PlatformId);
    Require(channel != nullptr && request.FunctionId >= PortalFilterText && request.FunctionId <= HallSignInCheck);
    const auto asked = JsonObject::parse(std::string_view(request.RawRequest), nullptr, false);
    Require(asked.is_object(), EC::InvalidArg);
    if (request.FunctionId == HallReport) {
      Record(session, asked);
    } else if (request.FunctionId != PortalFilterText) {
      // The hall's services name its user, whom only the hall's key proves.
      const std::string openId = Text(asked, "openid");
      Require(openId == ChannelAccounts::Of(session.UserId) &&
                  channel->Vouches(session.PlatformId, AccountType::Default, openId, Text(asked, "openkey")),
              EC::InvalidArg);
    }
    return {.FunctionId = request.FunctionId, .RawResult = Answer(*channel, request.FunctionId, asked).dump()};
  }

  // What the client tells the hall of its own player, who signed in with the hall's key: it names that player alone.
  // The log stands in for the hall's record of it.
  static void Record(const Session& session, const JsonObject& report) {
    const std::string openId = ChannelAccounts::Of(session.UserId);
    const auto action = Integer(report, "actionid");
    const auto level = Integer(report, "level");
    Require(!openId.empty() && Text(report, "opopenid") == openId && Text(report, "toopenid") == openId &&
                Integer(report, "opuid") == session.UserId && Integer(report, "touid") == session.UserId &&
                report.contains("iversion") && report.at("iversion").is_string() && action && level,
            EC::InvalidArg);
    std::string online;
    if (*action == SignedOut || *action == Exits) {
      const auto seconds = Integer(report, "onlinetime");
      Require(seconds && *seconds >= 0, EC::InvalidArg);
      online = Format(", online {0} s", *seconds);
    }
    Logger::LogInfo("The hall is told: action {0} of {1} (user {2}), level {3}{4}", *action, openId, session.UserId,
                    *level, online);
  }

  static std::string Text(const JsonObject& object, const char* member) {
    const auto found = object.find(member);
    return found != object.end() && found->is_string() ? found->get<std::string>() : "";
  }

  static std::optional<int64_t> Integer(const JsonObject& object, const char* member) {
    const auto found = object.find(member);
    if (found == object.end() || !found->is_number_integer()) return std::nullopt;
    return found->get<int64_t>();
  }

  static JsonObject Answer(const ChannelStandIn& channel, int32_t function, const JsonObject& asked) {
    switch (function) {
      case PortalFilterText: {
        const auto [illegal, text] = Filtered(asked);
        return {{"contextId", ContextId(asked)}, {"isIllegal", illegal}, {"text", text}};
      }
      case HallFilterText: {
        const auto [illegal, text] = Filtered(asked);
        return {{"contextId", ContextId(asked)},
                {"ret", 0},
                {"text_result_cnt_", 1},
                {"text_result_list_", {{{"check_ret_", illegal ? 1 : 0}, {"result_text_", text}}}}};
      }
      case HallProfiles:
        return {{"ret", 0}, {"infos", Profiles(channel, asked)}};
      default:  // what the hall is told and the hall's check of its user need no more than a yes
        return {{"ret", 0}};
    }
  }

  static int64_t ContextId(const JsonObject& asked) {
    const auto found = asked.find("contextId");
    return found != asked.end() && found->is_number_integer() ? found->get<int64_t>() : 0;
  }

  static std::pair<bool, std::string> Filtered(const JsonObject& asked) {
    const std::string text = Text(asked, "text");
    Require(text.size() <= LongestText, EC::InvalidArg);
    const IllegalWordManager& words = IllegalWordManager::Instance();
    return {words.Contains(text), words.Replace(text, '*')};
  }

  static JsonObject Profiles(const ChannelStandIn& channel, const JsonObject& asked) {
    const auto ids = asked.find("userids");
    Require(ids != asked.end() && ids->is_array() && ids->size() <= MostProfiles, EC::InvalidArg);
    JsonObject infos = JsonObject::array();
    for (const auto& id : *ids) {
      Require(id.is_number_integer(), EC::InvalidArg);
      const auto userId = id.get<int64_t>();
      if (userId <= 0 || userId > INT32_MAX) continue;
      // The hall calls its users by its own names, and knows those whom it names before the game has a player for
      // them; the others go by their players' names.
      const Shared<Player> player = Players::Instance().Find(static_cast<int32_t>(userId));
      const std::string openId = ChannelAccounts::Of(static_cast<int32_t>(userId));
      const std::string* hallName = openId.empty() ? nullptr : channel.Names.Find(openId);
      if (!player && !hallName) continue;
      const ChannelStandIn::Member* member = openId.empty() ? nullptr : channel.Members.Find(openId);
      const ChannelStandIn::Member membership = member ? *member : ChannelStandIn::Member{};
      const std::string nickName = hallName ? *hallName : std::string(player->NickName());
      infos.push_back({{"userid", userId},
                       {"id", openId},
                       {"nickname", nickName},
                       {"is_skyshard_vip", membership.Level > 0 ? 1 : 0},
                       {"is_super_skyshard_vip", membership.Super ? 1 : 0},
                       {"skyshard_vip_level", membership.Level},
                       {"is_skyshard_year_vip", membership.Year ? 1 : 0}});
    }
    return infos;
  }
};

FEATURE(ChannelFunctions);

}  // namespace
}  // namespace server

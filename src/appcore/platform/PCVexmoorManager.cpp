/*
 * Requests one heartbeat over HTTP, parses the JSON into nested records and hands it to the
 * caller's callback; the timer is only ever stopped here, so starting and pacing it is left to its
 * owner.
 */
#include "appcore/platform/PCVexmoorManager.h"

#include "appcore/web/WebClientManager.h"
#include "common/core/log/Logger.h"
#include "common/records/Describe.h"
#include "common/records/Json.h"

namespace appcore {

JSON_RECORD(PCVexmoorHeartBeatUrlInfo, Url, Target);
JSON_RECORD(PCVexmoorHeartBeatButton, Name, Func, Popup_id, Url_Info);
JSON_RECORD(PCVexmoorHeartBeatCloseButton, Show, Func);
JSON_RECORD(PCVexmoorHeartBeatFinal, Time, Url_Info);
JSON_RECORD(PCVexmoorHeartBeatPopWindow, Id, Title, Content, Tips, Buttons, Close_Button, Final, Type, Moment,
            Only_First);
JSON_RECORD(PCVexmoorHeartBeatResult, Interval, Token, Time_Remaining, Idcard_Status, Playtime, Pop_Config, Countdown,
            Offline, Other_Popups);
JSON_RECORD(PCVexmoorHeartBeatRsp, Code, Message, Result);

void PCVexmoorManager::GetHeartBeatRsp(const std::string& url, Object& owner, Timer& timer,
                                       std::function<void(const PCVexmoorHeartBeatRsp&)> completed) {
  const auto receive = [&timer, completed = std::move(completed)](bool ok, const std::string& text) {
    // The guard encloses the callback as well as the parsing, so an exception thrown by
    // `completed` ends the heartbeat just as malformed JSON or a failed request does.
    if (!ok || !TryAndLog([&] { completed(ParseJson<PCVexmoorHeartBeatRsp>(text)); })) timer.Stop();
  };
  WebClientManager::Instance().Get({.Url = url}, Bind(&owner, receive));
}

}  // namespace appcore

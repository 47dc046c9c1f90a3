#pragma once

#include "common/records/Record.h"
#include "common/timers/Timer.h"

// The heartbeat of the first PC portal. The members have the names of the portal's JSON.
namespace appcore {

enum class PCVexmoorHeartBeatStatus : int32_t {
  NotNeedAntiAddiction = 100,
  NeedAntiAddiction = 200,
  NeedAntiAddictionAndExcessTime,
  ExcessTimeLessThanTenMinutes,
  BanGame,
  ParametersException = 401,
  TokenException,
  ServerException
};
enum class PCVexmoorHeartBeatIdCardStatus : int32_t { Adult = 1, Nonage, NoRealName };
enum class PCVexmoorHeartBeatPopWindowType : int32_t { PopWindow = 1, Bubble };

struct PCVexmoorHeartBeatUrlInfo {
  std::string Url;
  std::string Target;
};

struct PCVexmoorHeartBeatButton {
  std::string Name;
  std::string Func;
  std::string Popup_id;  // a key of `Other_Popups`
  Shared<PCVexmoorHeartBeatUrlInfo> Url_Info;
};

struct PCVexmoorHeartBeatCloseButton {
  bool Show{};
  std::string Func;
};

struct PCVexmoorHeartBeatFinal {
  int32_t Time{};  // seconds from the dialog to going offline
  Shared<PCVexmoorHeartBeatUrlInfo> Url_Info;
};

struct PCVexmoorHeartBeatPopWindow {
  std::string Id;
  std::string Title;
  std::string Content;
  List<std::string> Tips;
  List<PCVexmoorHeartBeatButton> Buttons;
  Shared<PCVexmoorHeartBeatCloseButton> Close_Button;
  Shared<PCVexmoorHeartBeatFinal> Final;
  PCVexmoorHeartBeatPopWindowType Type{};
  int32_t Moment{};  // the seconds left at which a countdown dialog shows
  std::string Only_First;
};

struct PCVexmoorHeartBeatResult {
  int32_t Interval{};  // seconds until the next heartbeat, which sends the token back
  std::string Token;
  int32_t Time_Remaining{};
  PCVexmoorHeartBeatIdCardStatus Idcard_Status{};
  int32_t Playtime{};
  List<PCVexmoorHeartBeatPopWindow> Pop_Config;
  List<PCVexmoorHeartBeatPopWindow> Countdown;
  Shared<PCVexmoorHeartBeatPopWindow> Offline;
  Dictionary<std::string, PCVexmoorHeartBeatPopWindow> Other_Popups;
};

struct PCVexmoorHeartBeatRsp {
  PCVexmoorHeartBeatStatus Code{};
  std::string Message;
  Shared<PCVexmoorHeartBeatResult> Result;
};

namespace PCVexmoorManager {

// Any failure stops the timer, and so the heartbeat. The timer belongs to the owner; nothing happens after its life.
void GetHeartBeatRsp(const std::string& url, Object& owner, Timer& timer,
                     std::function<void(const PCVexmoorHeartBeatRsp&)> completed);

}  // namespace PCVexmoorManager
}  // namespace appcore

#include "common/core/log/Logger.h"
#include "common/records/Describe.h"
#include "engine/scene/Binding.h"
#include "serialisation/codec/MessagePackSerializer.h"

namespace client {
namespace {

struct BaseNetworkMsg {
  int32_t MsgId{};
  int32_t ErrorCode{};
  String ErrorText;
};

struct MyMsg : BaseNetworkMsg {
  String Name;
};
RECORD(MyMsg, MsgId, ErrorCode, ErrorText, Name);

}  // namespace

// Put into a scene, it shows in the log that the codec works on this device.
class TestMsg : public Component {
  void OnStarted() override {
    const Bytes bytes = MessagePackSerializer::Serialize(MyMsg{{255, 1, "text"}, "name"});
    Logger::LogInfo(MessagePackSerializer::Deserialize<MyMsg>(bytes).Name);
  }
};

COMPONENT(TestMsg);

}  // namespace client

#pragma once

#include "appcore/platform/IPlatform.h"
#include "appcore/shell/Manager.h"
#include "common/records/Json.h"

// Lets the platform table name this class, which is made from its id and its entry. Goes in the class's .cpp file.
#define PLATFORM(Class)                                                                                   \
  [[maybe_unused]] static const bool PASTE(platform, __COUNTER__) = ::appcore::PlatformManager::Register( \
      #Class, [](int32_t id, const Json& entry) { return New<Class>(id, entry); })

namespace appcore {

struct PlatformId {
  enum : int32_t { Default, TavixGameHall, Press, Test, Internal, TouTiao = 6, Ferrowind, TouTiao2, Internal_En };
};

// Makes and holds the platform that the package's table "Live/Platforms" gives for the build's platform id.
class PlatformManager : public Manager<PlatformManager> {
 public:
  using Factory = std::function<Shared<IPlatform>(int32_t id, const Json& entry)>;

  // (function id, raw result); subscribers pick theirs by the id.
  Answer<int32_t, const std::string&> OnCallFunction;

  static bool Register(const std::string& typeName, Factory factory);

  // Throws when the table gives no usable platform: the client cannot go on without one.
  void Start();
  // With a platform that the caller has made.
  void Start(Shared<IPlatform> platform);
  void Stop();

  // Throws before `Start`.
  static IPlatform& CurrentPlatform() { return *Instance().m_currentPlatform; }
  // The platform's further contract, or null when it has no such, or before `Start`.
  template <class Capability>
  static Capability* CurrentAs() {
    return dynamic_cast<Capability*>(Instance().m_currentPlatform.Get());
  }
  static bool IsPress() { return CurrentPlatform().Id() == PlatformId::Press; }

  // Has the game server call the platform's own service.
  int32_t CallFunction(int32_t functionId, const std::string& rawRequest);

 private:
  std::map<std::string, Factory> m_platformTypes;
  Shared<IPlatform> m_currentPlatform;
};

}  // namespace appcore

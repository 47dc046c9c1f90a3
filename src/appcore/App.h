#pragma once

#include <span>

#include "common/core/Event.h"
#include "common/core/Singleton.h"

namespace appcore {

// The life of every service and manager of the client. A start that has run, or failed, does nothing a second time.
class App : public Singleton<App> {
 public:
  // Those of the client. `services` are what `Start` brings up after the log and the clocks, and `deferred` what
  // `DeferredStart` starts, the tables first, each in its order; `Exit` stops each in the reverse one.
  App();
  App(std::span<const ManagerEntry> services, std::span<const ManagerEntry> deferred)
      : m_services(services), m_deferred(deferred) {}

  // Raised before the first manager stops, and after all else.
  Event<App&> OnBeforeExit, OnAfterExit;
  Event<App&> OnUpdate;

  // What needs no bundle: the log, the clocks, the connection, the live-operations client and the platform.
  void Start();
  // Once the bundles are loaded: the tables and the managers.
  void DeferredStart();
  // Runs the main thread's queue; every frame.
  void Update();
  // Stops what has started, in the reverse order, and warns of whatever is still rented.
  void Exit();

 private:
  void StopManagers();
  void StopServices();

  std::span<const ManagerEntry> m_services, m_deferred;
  bool m_started = false;
  bool m_deferredStarted = false;
  size_t m_startedServices = 0;
  size_t m_startedManagers = 0;
  Subscriptions m_hooks;
};

}  // namespace appcore

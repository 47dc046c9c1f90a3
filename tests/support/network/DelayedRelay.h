#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace support {

// A TCP relay on the loopback that holds every byte for a while, each way, before it passes it on: a slow network
// between a client and a server of this machine. It can also cut every connection, as a lost network does.
class DelayedRelay {
 public:
  // To a "tcp://host:port" URL; `oneWay` is half the round trip that it adds.
  DelayedRelay(const std::string& targetUrl, std::chrono::milliseconds oneWay);
  DelayedRelay(const DelayedRelay&) = delete;
  DelayedRelay& operator=(const DelayedRelay&) = delete;
  ~DelayedRelay();

  // The URL that clients use in place of the target's.
  std::string Url() const;
  // Ends the connections that are open; later ones are relayed as before.
  void Sever();
  int32_t ConnectionCount() const { return m_connections.load(); }

 private:
  void Accept();
  void Pump(int from, int to);

  std::string m_targetHost;
  uint16_t m_targetPort = 0;
  std::chrono::milliseconds m_delay;
  int m_listener = -1;
  uint16_t m_port = 0;
  std::atomic<bool> m_stopping = false;
  std::atomic<int32_t> m_connections = 0;
  std::mutex m_mutex;
  std::vector<int> m_sockets;  // under the mutex
  std::vector<std::thread> m_threads;
  std::thread m_acceptor;
};

}  // namespace support

#pragma once

#include <QObject>
#include <functional>

namespace engine {

// Connects a signal that a layout declares, and that is therefore known only by name, to a function.
class SignalRelay : public QObject {
  Q_OBJECT

 public:
  // The sender owns the relay.
  SignalRelay(QObject& sender, const char* signal, std::function<void()> receiver);

 private slots:
  void Relay() { m_receiver(); }

 private:
  std::function<void()> m_receiver;
};

}  // namespace engine

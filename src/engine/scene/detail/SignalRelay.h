#pragma once

#include <QObject>
#include <functional>

namespace engine {

// Connects a signal that a layout declares, and that is therefore known only by name, to a function.
class SignalRelay : public QObject {
  Q_OBJECT

 public:
  // Calls the receiver on each of the sender's signals, for as long as the sender lives: the sender owns the relay.
  static void Attach(QObject& sender, const char* signal, std::function<void()> receiver);

 private slots:
  void Relay() { m_receiver(); }

 private:  // NOLINT(readability-redundant-access-specifiers): ends the slots for moc
  SignalRelay(QObject& sender, const char* signal, std::function<void()> receiver);

  std::function<void()> m_receiver;
};

}  // namespace engine

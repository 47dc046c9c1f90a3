/*
 * Joins a signal known by its text to a function, through a small object owned by the sender.
 */
#include "engine/scene/detail/SignalRelay.h"

namespace engine {

void SignalRelay::Attach(QObject& sender, const char* signal, std::function<void()> receiver) {
  new SignalRelay(sender, signal, std::move(receiver));
}

SignalRelay::SignalRelay(QObject& sender, const char* signal, std::function<void()> receiver)
    : QObject(&sender), m_receiver(std::move(receiver)) {
  // The code in front is what the SIGNAL macro would add, so callers pass the bare signature, such
  // as clicked().
  connect(&sender, QByteArray::number(QSIGNAL_CODE) + signal, this, SLOT(Relay()));
}

}  // namespace engine

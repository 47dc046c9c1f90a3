#pragma once

#include <array>
#include <list>
#include <map>
#include <memory>

#include "common/core/Singleton.h"
#include "common/core/Strings.h"
#include "common/records/Record.h"

namespace server {

// An answer made before and kept as its whole frame, ready to be sent as it is. A handler that returns one is answered
// with those bytes, which cost the main thread no encoding.
template <class MessageType>
struct KeptAnswer {
  using Message = MessageType;
  std::shared_ptr<const Bytes> Frame;
};

// The frames of answers that only read and that many ask for (the boards), each made once for each change of what it
// shows and sent as often as it is asked for until then. A frame is kept under a key that names the request and, where
// the answer holds the asker's own part, the asker; with it goes the version of what it shows, which its maker gives:
// a frame made at another version is made again. What is kept is bounded in all, by count and by bytes; past either,
// the frame asked for longest ago goes, and is made again if it is asked for.
class KeptAnswers : public Singleton<KeptAnswers> {
 public:
  static constexpr size_t MostKept = 4096;
  static constexpr size_t MostKeptBytes = 32 << 20;

  struct Key {
    const void* Kind;  // the address of something of the handler's own
    int64_t Of = 0, Asker = 0, Variant = 0;
    auto operator<=>(const Key&) const = default;
  };
  using Version = std::array<int64_t, 3>;

  // The frame kept under that key at that version, or `make()`'s message, framed and kept.
  template <class Message, class Make>
  KeptAnswer<Message> Get(const Key& key, const Version& version, Make make) {
    if (auto frame = Find(key, version)) return {std::move(frame)};
    const Message message = make();
    return {Keep(key, version, FrameOf(TableOf<Message>(), &message))};
  }

  // The frame of a message as it is sent: the same for every reader, as no reader's id is in it.
  static std::shared_ptr<const Bytes> FrameOf(const RecordTable& type, const void* message);

  // Frames made since the start; kept now, and their bytes.
  int64_t Made() const { return m_made; }
  size_t Count() const { return m_byKey.size(); }
  size_t KeptBytes() const { return m_bytes; }
  void Clear();

 private:
  struct Entry {
    Key Of;
    Version At;
    std::shared_ptr<const Bytes> Frame;
  };

  std::shared_ptr<const Bytes> Find(const Key& key, const Version& version);
  std::shared_ptr<const Bytes> Keep(const Key& key, const Version& version, std::shared_ptr<const Bytes> frame);
  void Forget(std::list<Entry>::iterator entry);

  std::list<Entry> m_used;  // the latest asked for first
  std::map<Key, std::list<Entry>::iterator> m_byKey;
  size_t m_bytes = 0;
  int64_t m_made = 0;
};

}  // namespace server

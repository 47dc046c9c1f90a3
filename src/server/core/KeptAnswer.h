#pragma once

#include <array>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <tuple>
#include <vector>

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
    std::string Text;  // what the asker searches for
    bool operator<(const Key& other) const {
      return std::tie(Kind, Of, Asker, Variant, Text) <
             std::tie(other.Kind, other.Of, other.Asker, other.Variant, other.Text);
    }
  };
  using Version = std::array<int64_t, 3>;

  // The frame kept under that key at that version, or `make()`'s message, framed and kept.
  template <class Message, class Make>
  KeptAnswer<Message> Get(const Key& key, const Version& version, Make make) {
    if (auto frame = Find(key, version, nullptr)) return {std::move(frame)};
    const Message message = make();
    return {Keep(key, version, FrameOf(TableOf<Message>(), &message), {}, 0)};
  }

  // For an answer that shows records which its maker finds only as it makes it: `make` names the user ids of their
  // people in the list that it is given, and the frame is made again once `latest` tells of a change to one of them.
  using LatestChange = std::function<int64_t(std::span<const int32_t> userIds)>;
  template <class Message, class Make>
  KeptAnswer<Message> GetFollowing(const Key& key, const Version& version, const LatestChange& latest, Make make) {
    if (auto frame = Find(key, version, &latest)) return {std::move(frame)};
    std::vector<int32_t> followed;
    const Message message = make(followed);
    const int64_t followedAt = latest(followed);
    return {Keep(key, version, FrameOf(TableOf<Message>(), &message), std::move(followed), followedAt)};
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
    std::vector<int32_t> Followed;
    int64_t FollowedAt = 0;
    size_t Size() const { return Frame->size() + Followed.size() * sizeof(int32_t) + Of.Text.size(); }
  };

  std::shared_ptr<const Bytes> Find(const Key& key, const Version& version, const LatestChange* latest);
  std::shared_ptr<const Bytes> Keep(const Key& key, const Version& version, std::shared_ptr<const Bytes> frame,
                                    std::vector<int32_t> followed, int64_t followedAt);
  void Forget(std::list<Entry>::iterator entry);

  std::list<Entry> m_used;  // the latest asked for first
  std::map<Key, std::list<Entry>::iterator> m_byKey;
  size_t m_bytes = 0;
  int64_t m_made = 0;
};

}  // namespace server

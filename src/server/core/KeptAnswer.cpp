/*
 * Keeps framed answers in a list ordered by last use, with a map from each key to its place there
 * and a byte total; the three must change together. A lookup that meets a stale entry drops it and
 * returns null, upon which the caller makes the message, frames it and stores it.
 */
#include "server/core/KeptAnswer.h"

#include "common/core/Format.h"
#include "common/records/RecordTable.h"
#include "network/service/NetMessageSerializer.h"
#include "network/service/NetPackage.h"

namespace server {

std::shared_ptr<const Bytes> KeptAnswers::FrameOf(const RecordTable& type, const void* message) {
  const PooledBytes body = NetMessageSerializer::Serialize(type, message);
  auto frame = std::make_shared<Bytes>();
  // As the outbox frames what it sends: encrypted, with no user id.
  NetPackage::ToBytes(type, body.Span(), 0, true, [&](ByteSpan bytes) {
    frame->assign(bytes.begin(), bytes.end());
    return true;
  });
  if (frame->empty()) throw std::runtime_error(Format("{0} could not be framed.", type.Name));
  return frame;
}

std::shared_ptr<const Bytes> KeptAnswers::Find(const Key& key, const Version& version, const LatestChange* latest) {
  const auto found = m_byKey.find(key);
  if (found == m_byKey.end()) return nullptr;
  const Entry& entry = *found->second;
  // Any difference counts as stale, not just a later value; `latest` is asked only if the version
  // still matches.
  if (entry.At != version || (latest && (*latest)(entry.Followed) != entry.FollowedAt)) {
    Forget(found->second);
    return nullptr;
  }
  // Splicing moves the node itself, so the iterator held in `m_byKey` stays valid.
  m_used.splice(m_used.begin(), m_used, found->second);
  return found->second->Frame;
}

std::shared_ptr<const Bytes> KeptAnswers::Keep(const Key& key, const Version& version,
                                               std::shared_ptr<const Bytes> frame, std::vector<int32_t> followed,
                                               int64_t followedAt) {
  ++m_made;
  // `emplace` below would not replace an existing key, so the old entry must go first.
  if (const auto found = m_byKey.find(key); found != m_byKey.end()) Forget(found->second);
  Entry entry{key, version, frame, std::move(followed), followedAt};
  // One frame larger than all that may be kept is sent, and not kept.
  if (entry.Size() > MostKeptBytes) return frame;
  // At 4096 entries one goes from the back, leaving 4095 and room for this one.
  while (!m_used.empty() && (m_byKey.size() >= MostKept || m_bytes + entry.Size() > MostKeptBytes))
    Forget(std::prev(m_used.end()));
  m_bytes += entry.Size();
  m_used.push_front(std::move(entry));
  m_byKey.emplace(key, m_used.begin());
  return frame;
}

void KeptAnswers::Forget(std::list<Entry>::iterator entry) {
  m_bytes -= entry->Size();
  // The key is read from the list's node, so the node is erased last.
  m_byKey.erase(entry->Of);
  m_used.erase(entry);
}

void KeptAnswers::Clear() {
  m_used.clear();
  m_byKey.clear();
  m_bytes = 0;
}

}  // namespace server

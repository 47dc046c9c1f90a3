/*
 * Lays tweens, pauses and calls along one time line. The methods of Sequence lock its timeline and
 * pass the work to SequenceTimeline, which keeps its parts sorted by start and, when shown a
 * position, seeks them to their own times. JoinTime is where the latest appended part began, so
 * that Join can start beside it. Once the timeline is gone, these methods change nothing.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>

#include "common/core/Ref.h"
#include "engine/tween/Timeline.h"

namespace engine {
namespace {

// A pause, or with no length the place of a call.
class Wait : public Timeline {
 public:
  using Timeline::Timeline;

 private:
  void Show(double) override {}
};

class SequenceTimeline : public Timeline {
 public:
  explicit SequenceTimeline(const Object& owner) : Timeline(owner, 0), m_ownerRef(&owner) {}

  double JoinTime = 0;

  double End() const { return m_seconds; }

  void Insert(double start, std::shared_ptr<Timeline> part) {
    if (!part) return;
    if (part->IsNested || part.get() == this) throw InvalidOperationError("A tween can be in one sequence only");
    part->IsNested = true;
    m_seconds = std::max(m_seconds, start + part->TotalSeconds());
    // Goes behind parts with the same start, so that calls set for one moment run in the order
    // added.
    m_parts.insert(std::ranges::upper_bound(m_parts, start, {}, &Part::Start), {start, std::move(part)});
  }

  void InsertWait(double start, double seconds, Action then) {
    if (!m_ownerRef) return;
    const auto wait = std::make_shared<Wait>(*m_ownerRef, seconds);
    if (then) wait->Handlers.emplace_back(Tween::Moment::Complete, std::move(then));
    Insert(start, wait);
  }

 private:
  struct Part {
    double Start;
    std::shared_ptr<Timeline> Line;
  };

  void Show(double position) override {
    const double previous = std::exchange(m_position, position);
    if (position >= previous) {
      // A handler run by Seek may add parts or kill the sequence, so the loop goes by index, looks
      // at IsOver each time and holds its own copy of the part.
      for (size_t i = 0; i < m_parts.size() && !IsOver(); ++i)
        if (const Part part = m_parts[i]; !part.Line->IsComplete()) part.Line->Seek(position - part.Start);
      return;
    }
    // Backwards, the later parts give back their values first.
    for (size_t i = m_parts.size(); i-- > 0 && !IsOver();) {
      const Part part = m_parts[i];
      const double time = position - part.Start;
      // A part that is still past its end is left alone: one that starts at 1 and lasts 2 is
      // skipped at 4 and sought to 1.5 at 2.5.
      if (time < part.Line->TotalSeconds()) part.Line->Seek(time);
    }
  }

  void KillParts() override {
    // The list is emptied first, so that a kill which leads back here finds no parts.
    for (const auto& part : std::exchange(m_parts, {})) part.Line->Kill();
  }

  Ref<const Object> m_ownerRef;
  std::vector<Part> m_parts;  // by start, then in the order added
  // Below zero, so that a first Show at 0 counts as forwards.
  double m_position = -1;
};

std::shared_ptr<SequenceTimeline> Lock(const std::weak_ptr<Timeline>& timeline) {
  return std::static_pointer_cast<SequenceTimeline>(timeline.lock());
}

}  // namespace

Sequence::Sequence(const Object* owner) : Tween(Launch(std::make_shared<SequenceTimeline>(*owner))) {}

Sequence Sequence::Append(const Tween& tween) const {
  // End is read before Insert lengthens the sequence: after parts of 2 s and 1 s, JoinTime is 2
  // and not 3.
  if (const auto line = Lock(m_timeline)) line->Insert(line->JoinTime = line->End(), tween.m_timeline.lock());
  return *this;
}

Sequence Sequence::Join(const Tween& tween) const {
  if (const auto line = Lock(m_timeline)) line->Insert(line->JoinTime, tween.m_timeline.lock());
  return *this;
}

Sequence Sequence::Insert(float atSeconds, const Tween& tween) const {
  if (const auto line = Lock(m_timeline)) line->Insert(atSeconds, tween.m_timeline.lock());
  return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
  if (const auto line = Lock(m_timeline)) line->InsertWait(line->JoinTime = line->End(), seconds, {});
  return *this;
}

Sequence Sequence::AppendCallback(Action call) const {
  if (const auto line = Lock(m_timeline)) line->InsertWait(line->JoinTime = line->End(), 0, std::move(call));
  return *this;
}

Sequence Sequence::InsertCallback(float atSeconds, Action call) const {
  if (const auto line = Lock(m_timeline)) line->InsertWait(atSeconds, 0, std::move(call));
  return *this;
}

}  // namespace engine

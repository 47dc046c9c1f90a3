#pragma once

#include "common/core/Singleton.h"
#include "common/records/Record.h"

namespace models {

// A short dialogue before, during or after a level.
struct Storyline {
  enum class SpeakerPos : int32_t { Undefined, Left, Right };

  struct Snippet {
    std::string BigImageAtlas;
    std::string BigImage;
    std::string SpeakerAtlas;
    std::string SpeakerPortrait;
    std::string SpeakerName;
    Storyline::SpeakerPos SpeakerPos{};
    std::string Speech;
  };

  std::string Name;
  List<Snippet> Snippets;
};

class StorylineManager : public Singleton<StorylineManager> {
 public:
  void Start();
  void Stop() { m_storylines.clear(); }

  // Empty for an unknown name.
  Shared<Storyline> GetStorylineByName(const std::string& name) const { return m_storylines.GetOrDefault(name); }

 private:
  OrderedMap<std::string, Shared<Storyline>> m_storylines;
};

}  // namespace models

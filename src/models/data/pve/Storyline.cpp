/*
 * Describes the dialogues and loads them by name.
 */
#include "models/data/pve/Storyline.h"

#include "common/records/Describe.h"
#include "models/data/NamedTable.h"

namespace models {

ENUM_NAMES(Storyline::SpeakerPos, Undefined, Left, Right);
JSON_RECORD(Storyline::Snippet, BigImageAtlas, BigImage, SpeakerAtlas, SpeakerPortrait, SpeakerName, SpeakerPos,
            Speech);
JSON_RECORD(Storyline, Name, Snippets);

// Each storyline takes its key in the table as its Name, replacing one given in the row.
void StorylineManager::Start() { m_storylines = LoadNamedTable<Storyline>("StoryLines.json"); }

}  // namespace models

/*
 * Describes the tuning record's fields for JSON and fetches the record by its path from the
 * configuration manager.
 */
#include "server/social/SocialTuning.h"

#include "common/config/ConfigManager.h"
#include "common/records/Describe.h"

namespace server {

// A field added to the struct has to be listed here too, to be described with the rest.
JSON_RECORD(SocialTuning, RobotAnswerDelay, SeatHoldTime, ListLength, FriendRequestsKept, ContestOpenPlaces,
            ContestJoinInterval, ContestHintDuration, ContestResultPause, ContestPoints, RobotFamilies, BoardLength,
            BoardNoteLength, BoardLikersKept, RobotBoardNotes, PushesPerSender, PushesPerPair, PushesPerTarget,
            PushWindow);

const SocialTuning& SocialTuning::Get() {
  return *ConfigManager::Instance().Get<SocialTuning>("Server/SocialTuning.json");
}

}  // namespace server

/*
 * Sends the claim for a chapter cover's award and passes the server's answer to
 * `OnTakeCoverAward`, with the define name in the answer resolved to its `ChapterCoverDefine`.
 */
#pragma once

#include "appcore/shell/Manager.h"
#include "models/data/pve/ChapterCover.h"
#include "serialisation/progression/AwardMessages.h"

namespace appcore {

// Claims the award for a chapter's finished cover.
class ChapterBook : public Manager<ChapterBook> {
 public:
  Answer<const Shared<ChapterCoverDefine>&> OnTakeCoverAward;

  void Start() {
    using Taken = TakeChapterCoverAwardRspMsg;
    Relay<Taken>(OnTakeCoverAward, Defined<ChapterCoverDefine>(&Taken::DefineName));
  }

  int32_t TakeCoverAward(const std::string& defineName) { return SendRequest(TakeChapterCoverAwardReqMsg{defineName}); }
};

}  // namespace appcore

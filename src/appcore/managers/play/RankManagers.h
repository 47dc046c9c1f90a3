#pragma once

#include "appcore/shell/Manager.h"
#include "common/core/EnumHelper.h"
#include "serialisation/progression/RankMessages.h"

namespace appcore {

// Keeps the boards of one family of leaderboards. A board is sent again only when its change tag has moved on.
template <class Self, class Request, class Response>
class RankManager : public Manager<Self> {
 public:
  using Type = decltype(Request::Type);
  using Row = std::remove_cvref_t<decltype(*Response().MyRank)>;

  // Both have an entry for every type. The own row stays the same object, so a page may hold on to it.
  std::map<Type, List<Shared<Row>>> TypedRanks;
  std::map<Type, Shared<Row>> TypedMyRanks;

  Event<Self&, int32_t, Type> OnGetRanks;

  void Start() {
    EnumHelper::Foreach<Type>([this](Type type) {
      TypedRanks[type].clear();
      TypedMyRanks[type] = New<Row>();
      m_changeTags[type] = 0;
      return true;
    });
    this->template Handle<Response>([this](const Response& answer) { Receive(answer); });
  }

  int32_t GetRanks(Type type) { return SendRequest(Request{type, m_changeTags.at(type)}); }

 private:
  void Receive(const Response& answer) {
    const auto tag = m_changeTags.find(answer.Type);
    if (tag == m_changeTags.end())
      return Logger::LogWarning("{0} has no board {1}", TypeName(typeid(Self)), answer.Type);
    if (answer.ErrorCode == EC::Success && answer.ChangeTag != tag->second) {
      tag->second = answer.ChangeTag;
      if (!answer.Ranks.IsAbsent()) TypedRanks[answer.Type] = answer.Ranks;
      if (answer.MyRank) *TypedMyRanks[answer.Type] = *answer.MyRank;
    }
    OnGetRanks(static_cast<Self&>(*this), answer.ErrorCode, answer.Type);
  }

  std::map<Type, int64_t> m_changeTags;
};

class ScoreRankManager : public RankManager<ScoreRankManager, GetScoreRanksReqMsg, GetScoreRanksRspMsg> {};
class DivisionRankManager : public RankManager<DivisionRankManager, GetDivisionRanksReqMsg, GetDivisionRanksRspMsg> {};
class PassRankManager : public RankManager<PassRankManager, GetPassRanksReqMsg, GetPassRanksRspMsg> {};
class StarRankManager : public RankManager<StarRankManager, GetStarRanksReqMsg, GetStarRanksRspMsg> {};

}  // namespace appcore

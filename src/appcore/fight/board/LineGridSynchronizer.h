#pragma once

#include "appcore/fight/board/FightBoard.h"

namespace appcore {

// Applies the notices that name a board (swaps, terrain, destroyed cells) to that board and to its front buffer.
class LineGridSynchronizer : public Object {
 public:
  // The boards outlive it.
  explicit LineGridSynchronizer(const FightBoards& boards) : m_boards(boards) {}

  void Init();
  void UnInit();

 private:
  template <class Message>
  void Handle(void (*apply)(LineGrid&, const Message&));

  const FightBoards& m_boards;
};

}  // namespace appcore

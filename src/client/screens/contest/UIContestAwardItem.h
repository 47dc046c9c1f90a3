#pragma once

#include "client/ui/binding/PooledRows.h"
#include "models/play/ContestDefine.h"

namespace client {

// What a range of places wins. The first three rows have medals.
class UIContestAwardItem : public Component {
 public:
  static void ShowAll(PooledRows<UIContestAwardItem>& rows, const ContestDefine& contest);
  // Empty for an unknown award.
  static std::string AwardName(const ContestAwardScheme& scheme);
  static std::string AwardName(const std::string& awardName);
  // The entry fee, as "200 coins" or "1 contest token".
  static std::string FeeText(const ContestDefine& contest);

 private:
  Ref<Label> m_labTitle;
  Ref<Label> m_labAward;
};

// What one place wins, where the layout fixes the place. Places 1 to 3 have medals.
class UIFContestAwardItem : public Component {
 public:
  void Refresh(const ContestAwardScheme& scheme);

 private:
  Ref<Node> m_imgIcon;
  Ref<Label> m_labTitle;
  Ref<Label> m_labAward;
  int Index = 1;
};

}  // namespace client

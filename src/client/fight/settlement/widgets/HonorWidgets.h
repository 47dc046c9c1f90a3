#pragma once

#include "client/ui/binding/PooledRows.h"
#include "models/fight/results/Honors.h"

namespace client {

// Levels, by the name of the honour's define. An honour or a level that the tables lack is left out.
using PVPHonors = Dictionary<std::string, int32_t>;

// Whether one of the honours is in the table, at a level that it has: only those are shown.
bool HasKnownHonors(const PVPHonors& honors);

class PVPHonorLabelItem : public Component {
 public:
  void Refresh(const PVPHonorDefine& define, const HonorLevel& level);

 private:
  Ref<Image> _background;
  Ref<Label> _displayText;
};

// A label for each honour.
class PVPHonorLabels : public Component {
 public:
  void Refresh(const PVPHonors& honors);

 private:
  PooledRows<PVPHonorLabelItem> _labels;
};

// For a narrow place: the first honour, and all of them in a list that opens when there are more.
class PVPHonorDropDownList : public Component {
 public:
  void Refresh(const PVPHonors& honors);

 private:
  Ref<Button> _honorsList;
  Ref<PVPHonorLabelItem> _first;
  Ref<Node> _arrow;
  Ref<Label> _honorCount;
  PooledRows<PVPHonorLabelItem> _options;
};

// A last-stand honour: its medal and name, and in the help list what earns it.
class LastStandHonorItem : public Component {
 public:
  void Refresh(const LastStandModeHonor& honor);

 private:
  Ref<Image> m_Icon;
  Ref<Label> m_IconName, m_Explain;
};

}  // namespace client

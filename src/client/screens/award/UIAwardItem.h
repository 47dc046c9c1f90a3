#pragma once

#include "common/core/Namespaces.h"
#include "engine/scene/Component.h"

namespace models {
struct AwardDefine;
struct BoxAwardDefine;
struct DisguiseDefine;
struct PropsDefine;
}  // namespace models

namespace client {

// The cell in which every screen draws an award. A tap describes it.
class UIAwardItem : public Component {
 public:
  static constexpr const char* RES_NAME = "Views/Award/PFBAwardItem";
  static constexpr const char* RES_BIG_NAME = "Views/Award/PFBAwardItemBig";

  void Refresh(const AwardDefine& define, bool displayName);
  void Refresh(const AwardDefine& define, int32_t count, bool displayName);
  void Refresh(const BoxAwardDefine& define, bool displayName);
  void Refresh(const PropsDefine& define, bool displayName);

 private:
  template <class Row>
  void Show(const Row& define, const std::string& atlas, const std::string& count, bool displayName);
  void OnClick();

  Ref<Image> m_imgIcon;
  Ref<Label> m_labCount;
  Ref<Label> m_labName;
  Ref<Node> m_Effect;
  Ref<Node> m_imgIsTimeliness;
  std::string m_sDescript;
};

// A large award, which may be one of several to choose from.
class UIBigAwardItem : public Component {
 public:
  void Refresh(const AwardDefine& define);
  void Refresh(const BoxAwardDefine& define);

 private:
  Ref<Image> m_imgIcon;
  Ref<Label> m_labName;
  Ref<Node> m_imgIsTimeliness;
};

class AwardFashionItem : public Component {
 public:
  static constexpr const char* RES_NAME = "Views/Common/PFBAwardFashionItem";

  void Refresh(const DisguiseDefine& define);

 private:
  Ref<Image> m_AwardIcon;
};

}  // namespace client

#pragma once

#include "engine/scene/Component.h"

namespace client {

// The game notices of the client configuration, one to a tab. The first scene and the lobby both show it.
class UINoticeBoard : public Component {
 public:
  void Init();

 private:
  void ShowNotice(size_t index);

  Ref<Label> m_Text;
  std::vector<Ref<Toggle>> m_togPage;
};

}  // namespace client

#pragma once

#include "client/ui/Views.h"

namespace client {

// The lucky bag, on offer while the player holds its buff: what it may bring, who won lately, and the way to buy it.
class UIOneYuanKoiBagView : public UIBaseView {
 public:
  static constexpr const char* KoiBundle = "koi";

  // At lobby entry: queues the bag while its buff lasts, when the live switch asks for it.
  static void ShowKoiView();
  static void UnloadBundle();
};

}  // namespace client

#pragma once

#include "client/ui/Views.h"

namespace client {

// The month of daily sign-in awards, a week a page, with the awards for days signed in along the month's bar.
class UISignedinView : public UIBaseView {
 public:
  // At lobby entry: queues the view while today's award waits.
  static void ShowSignedinView();
};

}  // namespace client

#pragma once

#include "client/ui/views/UIBaseView.h"

namespace client {

// The curtain behind which views are switched. Its tiles bounce while it waits, and keep still while a dialog stands
// over it, such as a new player's first question, which it stays under until that is answered.
class UIEffectSceneView : public UIBaseView {
 public:
  // Runs the action as soon as the scene is covered. With positive seconds the curtain lifts that long afterwards;
  // otherwise it stays until `Hide`.
  static void Show(Action whenCovered, float closeAfterSeconds = -1);
  static void Hide();

 private:
  void DoOpenStart() override;
  void DoOpenComplete() override;
  void DoCloseStart() override;
  void RunActions();
  // A dialog opened after it in its layer, the topmost, lies over it.
  void RestUnderDialogs();

  std::vector<Action> m_actions;
  float m_seconds = -1;
  bool m_covering = false;
};

}  // namespace client

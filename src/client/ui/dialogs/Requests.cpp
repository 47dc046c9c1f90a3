#include "client/ui/dialogs/Requests.h"

#include "client/ui/dialogs/Waiting.h"
#include "client/ui/hints/HintUtility.h"
#include "models/general/EC.h"

namespace client {

bool Succeeded(int32_t errorCode) {
  HintUtility::ShowHintAtErrorCode(errorCode);
  return errorCode == EC::Success;
}

bool WaitForAnswer(int32_t sendResult) {
  if (sendResult == EC::Success) Waiting::Show();
  return Succeeded(sendResult);
}

bool Answered(int32_t errorCode) {
  Waiting::Hide();
  return Succeeded(errorCode);
}

}  // namespace client

#include <gmock/gmock.h>

#include "client/screens/messageboard/UIOfflineMessageSendView.h"
#include "client/screens/playerspace/PlayerCards.h"
#include "client/ui/Views.h"
#include "models/general/EC.h"
#include "serialisation/economy/CDkeyMessages.h"
#include "serialisation/social/FamilyMessages.h"
#include "serialisation/social/MessageBoardMessages.h"
#include "support/client/ScreenTest.h"
#include "views/Family.h"
#include "views/MessageBoard.h"
#include "views/Shop.h"

namespace client {
namespace {

using ReturnInAField = support::ScreenTest;

// Return in a field with a button beside it does what the button does, as in the chats and the friends' search: it
// posts on a board, leaves a message, finds a family, names a new one and redeems a gift code.
TEST_F(ReturnInAField, DoesWhatItsButtonDoes) {
  struct Case {
    const char* Field;
    std::function<void()> Open;
    std::function<std::string()> Sent;
  };
  const auto sent = [this]<class Request>(String Request::*member) {
    return [this, member] {
      const std::vector<Request> requests = server.Sent<Request>();
      return requests.empty() ? std::string("nothing") : std::string(requests.back().*member);
    };
  };
  // Without a family, the list shows the first page. A search that a case leaves unanswered would take the answer.
  const auto openFamilies = [this] {
    Open(views::UIFamilyView);
    Deliver(SearchFamiliesRspMsg{EC::Success, {}});
  };
  for (const Case& c : std::vector<Case>{
           {"m_OfflineMessagePage/m_edtText", [] { PlayerCards::ShowSpace(Me, "togOfflineMessage"); },
            sent(&MessageBoardSendReqMsg::Content)},
           {"UIOfflineMessageSendView/m_edtText",
            [this] {
              Open<UIOfflineMessageSendView>(views::UIOfflineMessageSendView)
                  .Refresh(PlayerInfo{.UserId = 202, .NickName = "Juniper"});
            },
            sent(&MessageBoardSendReqMsg::Content)},
           {"UIInputDialogView/m_input",
            [&] {
              openFamilies();
              Click("create");
            },
            sent(&CreateFamilyReqMsg::Name)},
           {"m_labSearch", [&] { openFamilies(); }, sent(&SearchFamiliesReqMsg::Condition)},
           {"UIGiftCodeView/m_Code", [this] { Open(views::UIGiftCodeView); }, sent(&UseCDkeyReqMsg::Code)},
       }) {
    SCOPED_TRACE(c.Field);
    c.Open();
    Settle();
    Type(c.Field, "Sunny");
    server.ForgetSent();
    driver.PressKey(Key::Return);
    EXPECT_EQ(c.Sent(), "Sunny");
    UIViewManager::HidAllView();
    Settle();
  }
}

}  // namespace
}  // namespace client

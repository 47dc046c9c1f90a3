#include "support/client/ViewTest.h"

#include "appcore/account/PlayerManager.h"
#include "appcore/resources/pools/ResourcePool.h"
#include "appcore/resources/pools/SceneObjectPool.h"
#include "appcore/shell/InternalTimerFactory.h"
#include "client/ui/hints/HintUtility.h"
#include "client/ui/text/Language.h"
#include "common/async/MessageLooper.h"
#include "engine/app/Texts.h"
#include "engine/scene/Frame.h"

namespace support {

using namespace client;

ViewTest::ViewTest(std::map<std::string, std::string> replacements) : tables(std::move(replacements)) {
  TimerFactory::Install(&InternalTimerFactory::Instance());
  Frame::OnUpdate().Add(this, [] { MessageLooper::Instance().RunOnce(); });
  HintUtility::OnShowHint.Add(this, [this](const std::string& text) { toasts.push_back(text); });
  Language::Init();
  UIViewManager::Init();
}

ViewTest::~ViewTest() {
  EndLife();  // what a test subscribed may name its locals, and closing the scene raises events
  PlayerManager::Instance().SetMyPlayer(nullptr);
  SceneObjectPool::Clear();
  ResourcePool::Clear();
  MessageLooper::Instance().Clear();
  Texts::SetResolver(nullptr);
  TimerFactory::Install(nullptr);
}

void ViewTest::SignIn(Shared<models::Player> record) {
  player = std::move(record);
  player->UserId.Set(Me);
  PlayerManager::Instance().SetMyPlayer(player);
}

void ViewTest::Photograph(std::string_view name) {
  Node& backdrop = driver.Build("Backdrop {}");
  backdrop.SetAsFirstSibling();
  Settle();
  driver.Photograph(name);
  backdrop.Destroy();
}

}  // namespace support

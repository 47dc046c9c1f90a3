#pragma once

#include <variant>

#include "common/core/Event.h"
#include "common/core/Singleton.h"
#include "models/general/AccountEnums.h"

namespace client {

// The application's own iOS code: the store, the Tavix and Pellor sign-in, photos, sharing, saving pictures and
// attribution.
class IIOSLayer {
 public:
  using Argument = std::variant<int32_t, bool, std::string>;
  using Result = std::variant<std::monostate, bool, std::string>;

  virtual ~IIOSLayer() = default;
  virtual Result Call(const std::string& method, const std::vector<Argument>& arguments) = 0;
};

// The one road to the iOS layer: operations go out by name, and notifications come back by name with one text. Without
// a layer, as on a desktop, an operation does nothing and a query answers false. Main thread only.
class IOSNative : public Singleton<IOSNative> {
 public:
  Event<IOSNative&, const std::string&> OnTakePhotoSuccess;  // the photo as Base64
  Event<IOSNative&> OnTakePhotoCancel;
  Event<IOSNative&> OnSaveImageSuccess;
  Event<IOSNative&> OnSaveImageFail;
  Event<IOSNative&, const std::string&> OnPaySuccess;  // the store's receipt: a secret
  Event<IOSNative&> OnPayFail;
  // (bind, success, account type, account, the channel's proof)
  Event<IOSNative&, bool, bool, models::AccountType, const std::string&, const std::string&> OnLogin;

  // The caller keeps the layer alive; null takes it out again.
  static void Install(IIOSLayer* layer) { Instance().m_layer = layer; }
  static bool Exists() { return Instance().m_layer != nullptr; }

  static void Init() { Call("init"); }
  static void TakePhoto() { Call("takePhoto"); }
  static void Share(const std::string& path, const std::string& content, const std::string& url) {
    Call("share", {path, content, url});
  }
  static void SaveImage(const std::string& path, const std::string& mimeType) { Call("saveImage", {path, mimeType}); }
  static void Pay(const std::string& productId) { Call("pay", {productId}); }
  static void Exit(int32_t code) { Call("exit", {code}); }
  static void TouTiaoReportEventRegister(const std::string& method, bool isSuccess) {
    Call("touTiaoReportEventRegister", {method, isSuccess});
  }
  static void TouTiaoReportEventLogin(const std::string& method, bool isSuccess) {
    Call("touTiaoReportEventLogin", {method, isSuccess});
  }
  static void TouTiaoReportEventPurchase(const std::string& contentType, const std::string& contentName,
                                         const std::string& contentId, int32_t contentNumber,
                                         const std::string& paymentChannel, const std::string& currency, bool isSuccess,
                                         int32_t currencyAmount) {
    Call("touTiaoReportEventPurchase",
         {contentType, contentName, contentId, contentNumber, paymentChannel, currency, isSuccess, currencyAmount});
  }
  static bool IsTavixInstalled();
  static bool IsPellorInstalled();
  static void Login(models::AccountType type, bool bind) { Call("login", {static_cast<int32_t>(type), bind}); }
  static void Logout(models::AccountType type) { Call("logout", {static_cast<int32_t>(type)}); }

  // What the iOS layer tells: the operation's name and its one text. An unknown name is dropped, and a sign-in answer
  // that is not its record is logged and dropped.
  static void HandleMessage(std::string_view name, const std::string& text);

 private:
  static IIOSLayer::Result Call(const std::string& method, const std::vector<IIOSLayer::Argument>& arguments = {});

  IIOSLayer* m_layer = nullptr;
};

}  // namespace client

#pragma once

#include <cstdint>
#include <string>

namespace client {

// The further contract of a platform that reports to an attribution service.
class ITouTiao {
 public:
  static constexpr const char* RegisterMethod = "pellor";

  virtual ~ITouTiao() = default;

  virtual void ReportEventRegister(const std::string& method, bool isSuccess) = 0;
  virtual void ReportEventLogin(const std::string& method, bool isSuccess) = 0;
  virtual void ReportEventPurchase(const std::string& contentType, const std::string& contentName,
                                   const std::string& contentId, int32_t contentNumber,
                                   const std::string& paymentChannel, const std::string& currency, bool isSuccess,
                                   int32_t currencyAmount) = 0;
};

// Reports through the Android layer, for the phone builds that carry the service there.
class AndroidTouTiao : public ITouTiao {
 public:
  void ReportEventRegister(const std::string& method, bool isSuccess) override;
  void ReportEventLogin(const std::string& method, bool isSuccess) override;
  void ReportEventPurchase(const std::string& contentType, const std::string& contentName, const std::string& contentId,
                           int32_t contentNumber, const std::string& paymentChannel, const std::string& currency,
                           bool isSuccess, int32_t currencyAmount) override;
};

}  // namespace client

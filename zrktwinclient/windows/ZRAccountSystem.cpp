#include "shared/ZRAccountSystem.h"

// The records' destructors, kept in the GUI program so that it carries
// them for the programs that share the header.
namespace ZRAS {

RequestInfo::~RequestInfo() = default;
ResponseInfo::~ResponseInfo() = default;

BindPhoneRequestInfo::~BindPhoneRequestInfo() = default;
ModifyPwdRequestInfo::~ModifyPwdRequestInfo() = default;
ResetPwdRequestInfo::~ResetPwdRequestInfo() = default;
SmsCaptchaRequestInfo::~SmsCaptchaRequestInfo() = default;
SmsCaptchaCheckRequestInfo::~SmsCaptchaCheckRequestInfo() = default;
UserLoginRequestInfo::~UserLoginRequestInfo() = default;
UserRegisterRequestInfo::~UserRegisterRequestInfo() = default;
UserUpdateRequestInfo::~UserUpdateRequestInfo() = default;

CheckResponseInfo::~CheckResponseInfo() = default;
CheckQRCodeResponseInfo::~CheckQRCodeResponseInfo() = default;
GetQRCodeResponseInfo::~GetQRCodeResponseInfo() = default;
PicCaptchaResponseInfo::~PicCaptchaResponseInfo() = default;
UserLoginResponseInfo::~UserLoginResponseInfo() = default;
UserRegisterResponseInfo::~UserRegisterResponseInfo() = default;

}  // namespace ZRAS

/*
 * Defines value records in two families, one base class for requests and one for responses, so a
 * record of either can be held and deleted through its base. Constructors take their texts by
 * value and move them into the members, and each argument has a default, so an empty record can be
 * made and filled later. The polymorphic classes declare copying and a destructor, which
 * suppresses the implicit moves: std::move on such a record copies it. Code that creates one must
 * link with the program that defines the destructors.
 */
#pragma once

#include <cstdint>
#include <string>
#include <utility>

// Request and response records of a user-account service (log-in,
// registration, profile update, password change and reset, phone binding,
// captchas, QR-code log-in), shared with other programs. This program
// carries their members but creates, sends and receives none of them: no
// account service is contacted.
//
// Every record but UserInfo and ZRAccountSystem is polymorphic through its
// base; the destructors are defined out of line, in the GUI program.
namespace ZRAS {

// Carries no data; it exists for the virtual destructor. Copying through a reference to this base
// drops the derived texts.
class RequestInfo {
public:
    // Has to be spelled out, because declaring the copy constructor removes the implicit default
    // one.
    RequestInfo() = default;
    RequestInfo(const RequestInfo&) = default;
    RequestInfo& operator=(const RequestInfo&) = default;
    virtual ~RequestInfo();
};

// Adds the outcome that the responses share; derived records add only their payload. As with
// requests, copying through the base loses that payload.
class ResponseInfo {
public:
    ResponseInfo() = default;
    ResponseInfo(const ResponseInfo&) = default;
    ResponseInfo& operator=(const ResponseInfo&) = default;
    virtual ~ResponseInfo();

    std::string message;
    // Stays -1 until someone sets it, so an unfilled response can be told from one with code 0.
    int32_t code = -1;
};

// A request of three texts (phone binding, password change and reset,
// text-message captcha), each class its own type.
#define ZRAS_THREE_TEXT_REQUEST(Name, A, B, C)                                                       \
    class Name : public RequestInfo {                                                                \
    public:                                                                                          \
        Name(std::string A = std::string(), std::string B = std::string(),                           \
             std::string C = std::string())                                                          \
            : A(std::move(A)), B(std::move(B)), C(std::move(C))                                      \
        {                                                                                            \
        }                                                                                            \
        Name(const Name&) = default;                                                                 \
        Name& operator=(const Name&) = default;                                                      \
        ~Name() override;                                                                            \
                                                                                                     \
        std::string A;                                                                               \
        std::string B;                                                                               \
        std::string C;                                                                               \
    }

// In the expanded constructor each parameter has its member's name: the name outside the
// parentheses is the member, the one inside the parameter. The constructor is not explicit, so a
// single std::string converts to such a record with the other two texts empty.
ZRAS_THREE_TEXT_REQUEST(BindPhoneRequestInfo, phone, captcha, token);
// The three arguments share one type, so the compiler does not notice swapped passwords; the order
// is account, old, new.
ZRAS_THREE_TEXT_REQUEST(ModifyPwdRequestInfo, account, oldPassword, newPassword);
// Here the third text is the new password, while in the phone binding record the third is the
// token.
ZRAS_THREE_TEXT_REQUEST(ResetPwdRequestInfo, phone, captcha, newPassword);
ZRAS_THREE_TEXT_REQUEST(SmsCaptchaRequestInfo, phone, purpose, picCaptcha);
// These five classes have the same shape but no relation beyond the base, so one cannot be passed
// where another is expected.
ZRAS_THREE_TEXT_REQUEST(UserRegisterRequestInfo, phone, captcha, password);

#undef ZRAS_THREE_TEXT_REQUEST

// Two texts only, so it is written out instead of using the three-text macro; it follows the same
// pattern.
class SmsCaptchaCheckRequestInfo : public RequestInfo {
public:
    SmsCaptchaCheckRequestInfo(std::string phone = std::string(), std::string captcha = std::string())
        : phone(std::move(phone)), captcha(std::move(captcha))
    {
    }
    SmsCaptchaCheckRequestInfo(const SmsCaptchaCheckRequestInfo&) = default;
    SmsCaptchaCheckRequestInfo& operator=(const SmsCaptchaCheckRequestInfo&) = default;
    ~SmsCaptchaCheckRequestInfo() override;

    std::string phone;
    std::string captcha;
};

class UserLoginRequestInfo : public RequestInfo {
public:
    // Four texts in a row, again told apart by position alone; trailing ones that are left out
    // become empty.
    UserLoginRequestInfo(std::string account = std::string(), std::string password = std::string(),
                         std::string captcha = std::string(), std::string deviceId = std::string())
        : account(std::move(account)), password(std::move(password)), captcha(std::move(captcha)),
          deviceId(std::move(deviceId))
    {
    }
    UserLoginRequestInfo(const UserLoginRequestInfo&) = default;
    UserLoginRequestInfo& operator=(const UserLoginRequestInfo&) = default;
    ~UserLoginRequestInfo() override;

    std::string account;
    std::string password;
    std::string captcha;
    std::string deviceId;
};

class UserUpdateRequestInfo : public RequestInfo {
public:
    // A default-made record has gender 0, the same value UserInfo starts with.
    UserUpdateRequestInfo(std::string token = std::string(), std::string nickName = std::string(),
                          std::string avatar = std::string(), int32_t gender = 0)
        : token(std::move(token)), nickName(std::move(nickName)), avatar(std::move(avatar)), gender(gender)
    {
    }
    UserUpdateRequestInfo(const UserUpdateRequestInfo&) = default;
    UserUpdateRequestInfo& operator=(const UserUpdateRequestInfo&) = default;
    ~UserUpdateRequestInfo() override;

    std::string token;
    std::string nickName;
    std::string avatar;
    // Has no initialiser of its own and relies on the constructor; a further constructor would
    // have to set it too.
    int32_t gender;
};

// The account as the service describes it.
class UserInfo {
public:
    // Not polymorphic: it has no virtual destructor and is meant to be held by value, as the
    // log-in and registration responses do.
    UserInfo() = default;
    UserInfo(const UserInfo&) = default;
    UserInfo& operator=(const UserInfo&) = default;
    ~UserInfo() = default;

    std::string userId;
    std::string account;
    std::string nickName;
    std::string avatar;
    std::string phone;
    std::string email;
    std::string token;
    std::string refreshToken;
    std::string country;
    std::string language;
    std::string birthday;
    std::string company;
    std::string signature;
    int32_t gender = 0;
    std::string registerTime;
    // Some 32-bit ABIs align a 64-bit integer inside a class to only four bytes. Forcing eight
    // here and on refreshExpire keeps padding before them the same there, and raises the alignment
    // of the whole class to at least eight.
    alignas(8) int64_t tokenExpire = 0;
    std::string lastLoginTime;
    alignas(8) int64_t refreshExpire = 0;
    // Starts as true, so a record nobody filled reads as a first log-in.
    bool firstLogin = true;
};

class CheckResponseInfo : public ResponseInfo {
public:
    CheckResponseInfo() = default;
    CheckResponseInfo(const CheckResponseInfo&) = default;
    CheckResponseInfo& operator=(const CheckResponseInfo&) = default;
    ~CheckResponseInfo() override;

    // Together with the inherited code of -1, an unfilled check reads as failed.
    bool result = false;
};

class CheckQRCodeResponseInfo : public ResponseInfo {
public:
    CheckQRCodeResponseInfo() = default;
    CheckQRCodeResponseInfo(const CheckQRCodeResponseInfo&) = default;
    CheckQRCodeResponseInfo& operator=(const CheckQRCodeResponseInfo&) = default;
    ~CheckQRCodeResponseInfo() override;

    // Kept as text; no set of values is defined here, so a comparison depends on the sender's
    // exact spelling.
    std::string state;
};

class GetQRCodeResponseInfo : public ResponseInfo {
public:
    GetQRCodeResponseInfo() = default;
    GetQRCodeResponseInfo(const GetQRCodeResponseInfo&) = default;
    GetQRCodeResponseInfo& operator=(const GetQRCodeResponseInfo&) = default;
    ~GetQRCodeResponseInfo() override;

    // Both texts start empty, so emptiness marks an answer that carried no code.
    std::string qrCodeId;
    std::string qrCodeUrl;
};

class PicCaptchaResponseInfo : public ResponseInfo {
public:
    PicCaptchaResponseInfo() = default;
    PicCaptchaResponseInfo(const PicCaptchaResponseInfo&) = default;
    PicCaptchaResponseInfo& operator=(const PicCaptchaResponseInfo&) = default;
    ~PicCaptchaResponseInfo() override;

    std::string captchaId;
    std::string image;
};

class UserLoginResponseInfo : public ResponseInfo {
public:
    UserLoginResponseInfo() = default;
    UserLoginResponseInfo(const UserLoginResponseInfo&) = default;
    UserLoginResponseInfo& operator=(const UserLoginResponseInfo&) = default;
    ~UserLoginResponseInfo() override;

    // The user record has a token as well. Nothing here keeps the two equal, so code that sets one
    // must decide about the other.
    std::string token;
    // Held by value, so copying the response copies the whole account with its texts.
    UserInfo user;
};

// Has the same members as the log-in response but is a separate type; there is no conversion
// between the two.
class UserRegisterResponseInfo : public ResponseInfo {
public:
    UserRegisterResponseInfo() = default;
    UserRegisterResponseInfo(const UserRegisterResponseInfo&) = default;
    UserRegisterResponseInfo& operator=(const UserRegisterResponseInfo&) = default;
    ~UserRegisterResponseInfo() override;

    std::string token;
    UserInfo user;
};

// Has no data and no behaviour beyond assignment, which therefore changes nothing. The compiler
// still supplies the default and copy constructors.
class ZRAccountSystem {
public:
    ZRAccountSystem& operator=(const ZRAccountSystem&) = default;
};

}  // namespace ZRAS

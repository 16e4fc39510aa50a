/*
 * Checks the plain data records of the account system: their default values, that copies carry the
 * fields, and that they can be deleted through their base class. ExpectCopies holds the copy steps
 * once, and each record type supplies one function to fill it and one to check it. The
 * static_asserts fail at compile time, the rest when the tests run.
 */
#include "shared/ZRAccountSystem.h"

#include <gtest/gtest.h>

#include <memory>
#include <type_traits>

namespace {

using namespace ZRAS;

TEST(AccountRecords, Defaults)
{
    const ResponseInfo response;
    EXPECT_EQ(response.message, "");
    EXPECT_EQ(response.code, -1);
    EXPECT_EQ(CheckResponseInfo().code, -1);
    EXPECT_FALSE(CheckResponseInfo().result);

    const UserInfo user;
    EXPECT_EQ(user.gender, 0);
    EXPECT_EQ(user.tokenExpire, 0);
    EXPECT_EQ(user.refreshExpire, 0);
    EXPECT_TRUE(user.firstLogin);
    // Pins the expiry field to 8-byte alignment, so a change to a type with a smaller alignment is
    // noticed.
    EXPECT_EQ(alignof(decltype(user.tokenExpire)), 8u);
    EXPECT_EQ(UserLoginResponseInfo().user.firstLogin, true);

    EXPECT_EQ(UserUpdateRequestInfo().gender, 0);
    EXPECT_EQ(SmsCaptchaCheckRequestInfo().captcha, "");
    static_assert(!std::is_polymorphic<UserInfo>::value, "UserInfo has no virtual members");
    static_assert(std::has_virtual_destructor<RequestInfo>::value, "requests delete through their base");
    static_assert(std::has_virtual_destructor<ResponseInfo>::value, "responses delete through their base");
}

// Copy construction and assignment copy every field, into a target that
// held other values.
template <typename Record, typename Fill, typename Check>
void ExpectCopies(Fill fill, Check check)
{
    // The fill function must set values that differ from the defaults; a field the copy forgets
    // would otherwise still pass the check.
    Record source;
    fill(source);
    const Record copied(source);
    check(copied);
    Record assigned;
    // Assignment has to return the target itself, not a copy, which the address comparison below
    // proves.
    Record& result = (assigned = source);
    EXPECT_EQ(&result, &assigned);
    check(assigned);
}

TEST(AccountRecords, CopiesCarryEveryField)
{
    ExpectCopies<UserUpdateRequestInfo>(
        [](UserUpdateRequestInfo& r) { r = UserUpdateRequestInfo("t", "n", "a", 2); },
        [](const UserUpdateRequestInfo& r) {
            // Joining the fields checks three at once, and their order too: a constructor that
            // swapped token and nickname would give "nta" instead of "tna".
            EXPECT_EQ(r.token + r.nickName + r.avatar, "tna");
            EXPECT_EQ(r.gender, 2);
        });
    ExpectCopies<UserLoginRequestInfo>([](UserLoginRequestInfo& r) { r = UserLoginRequestInfo("a", "b", "c", "d"); },
                                       [](const UserLoginRequestInfo& r) {
                                           EXPECT_EQ(r.account + r.password + r.captcha + r.deviceId, "abcd");
                                       });
    ExpectCopies<BindPhoneRequestInfo>([](BindPhoneRequestInfo& r) { r = BindPhoneRequestInfo("1", "2", "3"); },
                                       [](const BindPhoneRequestInfo& r) {
                                           EXPECT_EQ(r.phone + r.captcha + r.token, "123");
                                       });
    ExpectCopies<UserRegisterResponseInfo>(
        [](UserRegisterResponseInfo& r) {
            r.message = "ok";
            r.code = 0;
            r.token = "tok";
            r.user.signature = "s";
            // 2 to the power of 40 does not fit into 32 bits; a copy through a 32-bit integer
            // would lose it and leave 0.
            r.user.refreshExpire = 1LL << 40;
            // The default is true, so only false shows that the flag was really copied.
            r.user.firstLogin = false;
        },
        [](const UserRegisterResponseInfo& r) {
            EXPECT_EQ(r.message + r.token + r.user.signature, "oktoks");
            EXPECT_EQ(r.code, 0);
            EXPECT_EQ(r.user.refreshExpire, 1LL << 40);
            EXPECT_FALSE(r.user.firstLogin);
        });
    ExpectCopies<GetQRCodeResponseInfo>(
        [](GetQRCodeResponseInfo& r) {
            // Any value but the default -1 would do; with -1 a forgotten code would go unnoticed.
            r.code = 7;
            r.qrCodeId = "id";
            r.qrCodeUrl = "url";
        },
        [](const GetQRCodeResponseInfo& r) {
            EXPECT_EQ(r.code, 7);
            EXPECT_EQ(r.qrCodeId + r.qrCodeUrl, "idurl");
        });
}

// Deleting through the base runs the whole record's destructor (the
// address sanitizer sees a leak or a mismatch otherwise).
TEST(AccountRecords, PolymorphicDelete)
{
    // Strings of 100 characters are too long for the usual in-object buffer, so they hold heap
    // memory that would leak if only the base part were destroyed.
    std::unique_ptr<RequestInfo> request = std::make_unique<UserLoginRequestInfo>(
        std::string(100, 'a'), std::string(100, 'b'), std::string(100, 'c'), std::string(100, 'd'));
    request.reset();
    std::unique_ptr<ResponseInfo> response = std::make_unique<UserLoginResponseInfo>();
    // The cast is valid because the object was created as a UserLoginResponseInfo; the base
    // pointer alone does not reach the user field.
    static_cast<UserLoginResponseInfo*>(response.get())->user.company = std::string(200, 'x');
    response.reset();
    // There is no value to compare: the test passes by getting here, and memory errors are left to
    // the sanitizer.
    SUCCEED();
}

}  // namespace

/*
 * Checks the input rules as plain functions, with no screen or server. An empty result means that
 * the input is accepted, otherwise it is the message to show.
 */
#include "signin/input/AccountChecks.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

namespace {

TEST(AccountChecksTest, PhoneNumbers) {
    // A length other than 11 has its own message, and it comes first: the number with a line break
    // has 12 characters. Eleven characters can still fail by their prefix, by a letter, or by
    // full-width digits, which do not count as digits here.
    const std::pair<QString, QString> cases[] = {
        {"13800138000", ""},
        {"14700001111", ""},
        {"16600001111", "手机号码格式有误!"},
        {"19900001111", "手机号码格式有误!"},
        {"1380013800a", "手机号码格式有误!"},
        {"138００１３８０００", "手机号码格式有误!"},
        {"1380013800", "手机号码不正确!"},
        {"13800138000\n", "手机号码不正确!"},
        {"", "手机号码不正确!"},
    };
    for (const auto& [phone, fault] : cases)
        EXPECT_EQ(signin::phoneFault(phone), fault) << phone.toStdString();
}

TEST(AccountChecksTest, LengthComesBeforeEquality) {
    // Both faults are present, and the length is the one reported.
    EXPECT_EQ(signin::passwordFault("123456", "12345"), "密码必须保证6位或以上！");
    EXPECT_EQ(signin::passwordFault("123456", "1234567"), "请保证设置密码一致！");
    // Six characters are enough, and blanks and symbols are allowed.
    EXPECT_EQ(signin::passwordFault("a b&#1", "a b&#1"), "");
}

} // namespace

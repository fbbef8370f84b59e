#pragma once

// What the application checks before it sends a phone number, a password or an SMS code. A check gives the
// text of the toast that refuses the input, or an empty text when there is nothing wrong.

#include <QString>

namespace signin {

inline constexpr int PhoneLength = 11;
inline constexpr int ShortestPassword = 6;
inline constexpr int LongestPassword = 20;

inline constexpr const char* PhonePrompt = "请输入手机号码";
inline constexpr const char* MainlandPhonePrompt = "手机号码（只支持中国大陆号码）";
inline constexpr const char* CodePrompt = "请输入验证码";

// The screens differ in their exclamation mark.
inline constexpr const char* WrongPhoneLength = "手机号码不正确!";
inline constexpr const char* WrongPhoneLengthFullWidth = "手机号码不正确！";

// A mainland mobile number: eleven digits that begin with 13, 14, 15, 17 or 18.
bool regPhoneNumber(const QString& str);

QString phoneFault(const QString& phone, const QString& lengthFault = WrongPhoneLength);
QString passwordFault(const QString& password);

// For a password that is typed twice.
QString passwordFault(const QString& password, const QString& repeated);

// Only the server knows the right code. This asks that one has gone out, and that there is a number and a
// typed code to hand on.
QString codeFault(const QString& phone, const QString& code);

} // namespace signin

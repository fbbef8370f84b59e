#include "signin/input/AccountChecks.h"

#include "shell/hubs/CGlobalData.h"
#include "socket/account/CSKSMS.h"

#include <QRegularExpression>

namespace signin {

bool regPhoneNumber(const QString& str) {
    return QRegularExpression(R"(\A1[34578][0-9]{9}\z)").match(str).hasMatch();
}

QString phoneFault(const QString& phone, const QString& lengthFault) {
    if (phone.size() != PhoneLength)
        return lengthFault;
    return regPhoneNumber(phone) ? "" : "手机号码格式有误!";
}

QString passwordFault(const QString& password) {
    return password.size() < ShortestPassword ? "密码必须保证6位或以上！" : "";
}

QString passwordFault(const QString& password, const QString& repeated) {
    if (std::min(password.size(), repeated.size()) < ShortestPassword)
        return passwordFault({});
    return password == repeated ? "" : "请保证设置密码一致！";
}

QString codeFault(const QString& phone, const QString& code) {
    return !phone.isEmpty() && shell::CGlobalData::g_sksms->checksmsvalue(code) ? ""
                                                                                : "验证失败:验证码错误！";
}

} // namespace signin

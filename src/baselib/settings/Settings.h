#pragma once

// The deployment's values, read from the environment here and nowhere else. The defaults fit the stand-in
// server; the README lists the variables.

#include <QSize>
#include <QString>

#include <functional>
#include <optional>

namespace baselib {

struct Settings {
    // Both end in "/".
    QString apiBase = "http://127.0.0.1:18620/api/";
    QString webRoot = "http://127.0.0.1:18620/v8/";

    QString apiToken = "standin-api-token";
    QString smsToken = "standin-sms-token";
    QString appId = "standin-app";
    QString secret = "standin-secret";

    QString weChatAppId = "standin-wechat-app";
    QString weChatMerchantId = "standin-wechat-merchant";
    QString weiboAppKey = "standin-weibo-key";

    // The WeChat accounts that the personal centre offers to follow.
    QString weChatCustomerId = "standin-customer-service";
    QString weChatOfficialId = "standin-official-account";

    // Six digits, which the quick registration before a card's redemption sends as the password.
    QString defaultPassword = "730519";

    // The customer service's telephone, and the page that a shared link to the application leads to.
    QString servicePhone = "400-000-0000";
    QString downloadPage = "https://orvik.example/downInfo/download.html";

    // Empty for the user's data folder.
    QString storage;
    QSize stage{1080, 2340};
    bool simulateServices = false;

    // Prints the debug trace on the standard error stream.
    bool trace = false;

    // The values in force. Start-up and the tests assign them before anything reads them.
    static Settings& current();

    // Gives a variable's value, or nothing when it is not set.
    using Environment = std::function<std::optional<QString>(const char* name)>;

    // Throws a platform::Error of one line that names a malformed variable.
    static Settings fromEnvironment();
    static Settings from(const Environment& environment);
};

} // namespace baselib

/*
 * Fills a Settings object from named variables and checks the ones that have a fixed form. Each
 * reader method overwrites a field that already holds its default, so a variable that is not set
 * leaves most fields as they are. The first malformed value throws, so a caller of from gets
 * either a complete object or none. The result is only returned: the shared object behind current
 * changes when someone assigns to it.
 */
#include "baselib/settings/Settings.h"

#include "platform/core/Trace.h"

#include <QRegularExpression>
#include <QUrl>

namespace baselib {
namespace {

class Reader {
public:
    explicit Reader(const Settings::Environment& environment) : m_environment(environment) {}

    void text(const char* name, QString& field) const { field = valueOf(name).value_or(field); }

    void address(const char* name, QString& field) const {
        text(name, field);
        const QUrl url(field, QUrl::StrictMode);
        const bool web = url.scheme() == "http" || url.scheme() == "https";
        if (!url.isValid() || !web || url.host().isEmpty() || !field.endsWith('/'))
            refuse(name, "an http or https address that ends in \"/\"");
    }

    void path(const char* name, QString& field) const {
        text(name, field);
        // Empty is allowed, since it stands for the default folder.
        if (!field.isEmpty() && !field.startsWith('/'))
            refuse(name, "an absolute path");
    }

    void pin(const char* name, QString& field) const {
        text(name, field);
        if (!QRegularExpression("^[0-9]{6}$").match(field).hasMatch())
            refuse(name, "six digits");
    }

    void size(const char* name, QSize& field) const {
        const auto value = valueOf(name);
        if (!value)
            return;
        const auto match = QRegularExpression("^(\\d{3,4})x(\\d{3,4})$").match(*value);
        // Without a match both captures are empty and read as 0, so the range check below refuses
        // malformed text as well. "1080x1920" gives 1080 and 1920, while "9999x400" fits the
        // pattern but exceeds 4096.
        field = {match.captured(1).toInt(), match.captured(2).toInt()};
        if (field.width() < 320 || field.height() < 320 || field.width() > 4096 || field.height() > 4096)
            refuse(name, "a size such as 1080x1920, with sides from 320 to 4096");
    }

    void flag(const char* name, bool& field) const {
        // Unlike the other readers, this one does not keep the field's default: an unset variable
        // makes the flag false.
        const auto value = valueOf(name).value_or("0");
        if (value != "0" && value != "1")
            refuse(name, "0 or 1");
        field = value == "1";
    }

private:
    std::optional<QString> valueOf(const char* name) const {
        const auto value = m_environment(name);
        // An empty value counts as unset. This matters for fromEnvironment, whose source returns
        // an empty text for a missing variable, not an absent one.
        return value && !value->isEmpty() ? value : std::nullopt;
    }

    [[noreturn]] static void refuse(const char* name, const char* expected) {
        throw platform::Error(QString("%1 must be %2").arg(name, expected));
    }

    // Only a reference, so the source has to outlive the reader, as the parameter of from does.
    const Settings::Environment& m_environment;
};

} // namespace

Settings& Settings::current() {
    // Created with the defaults on first use, and shared by all callers as a changeable object.
    static Settings settings;
    return settings;
}

Settings Settings::fromEnvironment() {
    return from([](const char* name) { return qEnvironmentVariable(name); });
}

Settings Settings::from(const Environment& environment) {
    Settings settings;
    const Reader read(environment);
    read.address("ORVIK_API_BASE", settings.apiBase);
    read.address("ORVIK_WEB_ROOT", settings.webRoot);
    read.text("ORVIK_API_TOKEN", settings.apiToken);
    read.text("ORVIK_SMS_TOKEN", settings.smsToken);
    read.text("ORVIK_APP_ID", settings.appId);
    read.text("ORVIK_SECRET", settings.secret);
    read.text("ORVIK_WECHAT_APP_ID", settings.weChatAppId);
    read.text("ORVIK_WECHAT_MERCHANT_ID", settings.weChatMerchantId);
    read.text("ORVIK_WECHAT_CUSTOMER_ID", settings.weChatCustomerId);
    read.text("ORVIK_WECHAT_OFFICIAL_ID", settings.weChatOfficialId);
    read.text("ORVIK_WEIBO_APP_KEY", settings.weiboAppKey);
    read.pin("ORVIK_DEFAULT_PASSWORD", settings.defaultPassword);
    read.text("ORVIK_SERVICE_PHONE", settings.servicePhone);
    read.text("ORVIK_DOWNLOAD_PAGE", settings.downloadPage);
    read.path("ORVIK_STORAGE", settings.storage);
    read.size("ORVIK_STAGE", settings.stage);
    read.flag("ORVIK_SIMULATE_SERVICES", settings.simulateServices);
    read.flag("ORVIK_TRACE", settings.trace);
    return settings;
}

} // namespace baselib

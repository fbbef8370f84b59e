#include "platform/services/DesktopLauncher.h"

#include "platform/services/Sheet.h"

#include <QDesktopServices>
#include <QUrl>

#include <algorithm>
#include <iterator>

namespace platform {
namespace {

// What a dialler takes: "*" and "#" reach a service, "," and ";" pause.
constexpr QStringView DiallerCharacters = u"0123456789+*#,;-";

// A number with its country code and an extension fits, and so does the sheet's width.
constexpr qsizetype LongestNumber = 30;

// The text after "tel:" as a dialler would take it. Nothing else comes through, so no number can add lines to
// the sheet or turn its text around; a long one keeps both of its ends.
QString dialledNumber(const QString& url) {
    const QString text = QUrl::fromPercentEncoding(url.mid(url.indexOf(':') + 1).toUtf8());
    QString number;
    std::copy_if(text.begin(), text.end(), std::back_inserter(number),
                 [](QChar character) { return DiallerCharacters.contains(character); });
    if (number.size() <= LongestNumber)
        return number;
    constexpr qsizetype Head = LongestNumber / 2;
    return number.left(Head) + u'…' + number.right(LongestNumber - Head - 1);
}

// The phone's applications that only a simulation stands in for, by scheme.
struct SimulatedApplication {
    QStringView scheme;
    QStringView name;
};
constexpr SimulatedApplication SimulatedApplications[] = {{u"weixin", u"微信"}, {u"alipayqr", u"支付宝"}};

const SimulatedApplication* simulatedApplication(const QString& scheme) {
    const auto found = std::find_if(std::begin(SimulatedApplications), std::end(SimulatedApplications),
                                    [&](const auto& application) { return application.scheme == scheme; });
    return found == std::end(SimulatedApplications) ? nullptr : found;
}

} // namespace

bool DesktopLauncher::canOpen(const QString& url) const {
    const QString scheme = QUrl(url).scheme();
    return scheme == "http" || scheme == "https" ||
           (m_simulated && (scheme == "tel" || simulatedApplication(scheme)));
}

void DesktopLauncher::handOver(const QString& url, const QString& prepared) {
    const QUrl address(url);
    const QString scheme = address.scheme();
    if (scheme == "tel") {
        Sheet::simulation("拨打电话", "将拨打电话\n" + dialledNumber(url), "不会真的拨出电话", {"知道了"},
                          {});
        return;
    }

    // No desktop has these applications, and whatever opener it has for the scheme is not ours to choose.
    if (const auto* application = simulatedApplication(scheme)) {
        const QString name = application->name.toString();
        Sheet::simulation(name, "将打开" + name + (prepared.isEmpty() ? QString() : '\n' + prepared),
                          "不会真的打开" + name, {"知道了"}, {});
        return;
    }
    QDesktopServices::openUrl(address);
}

} // namespace platform

#include "signin/input/ResendCountdown.h"

#include "shell/hubs/CGlobalData.h"
#include "socket/account/CSKSMS.h"
#include "toolkit/controls/MyButtonEx.h"

namespace signin {

namespace {

constexpr quint32 CountingColor = 0xAAAAAA;
constexpr int Second = 1000;

} // namespace

ResendCountdown::ResendCountdown(int seconds, quint32 restingColor)
    : m_seconds(seconds), m_restingColor(restingColor), m_old(seconds) {}

void ResendCountdown::setButton(std::shared_ptr<toolkit::MyButtonEx> button) {
    m_button = std::move(button);
    showButton(false);
}

void ResendCountdown::onGetCheckNode(const QString& phone, const QString& type,
                                     std::function<void(const QString&)> onRefused) {
    shell::CGlobalData::g_sksms->send(phone, type, std::move(onRefused));
    if (!time.running())
        time.repeat(Second, [this] { ontime(); });
    showButton(true);
}

void ResendCountdown::stop() {
    time.stop();
    showButton(false);
}

void ResendCountdown::ontime() {
    if (--m_old > 0) {
        showButton(true);
        return;
    }
    m_old = m_seconds;
    stop();
}

void ResendCountdown::showButton(bool counting) {
    if (!m_button)
        return;
    // The grey says enough; faded as well, the count could not be read.
    m_button->alphaWhenDisabled = 1;
    m_button->setEnabled(!counting);
    m_button->setText(counting ? QString("%1s后重发").arg(m_old) : "获取验证码");
    auto format = m_button->textFormat();
    format.color = counting ? CountingColor : m_restingColor;
    m_button->setTextFormat(format);
}

} // namespace signin

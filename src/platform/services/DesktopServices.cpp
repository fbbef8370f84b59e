#include "platform/services/DesktopServices.h"

#include "platform/clock/Clock.h"
#include "platform/clock/Timer.h"
#include "platform/media/DesktopVideoPlayer.h"
#include "platform/services/DesktopLauncher.h"
#include "platform/services/DesktopPictures.h"
#include "platform/services/Sheet.h"
#include "platform/services/SimulatedService.h"

#include <QBoxLayout>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QNetworkInterface>
#include <QPointer>

#include <deque>

namespace platform {
namespace {

// Shows alerts one at a time. The front of m_queue is the alert now on the screen, and it stays
// there until it is answered.
class DesktopAlert : public AlertService, public Object {
public:
    void show(const QString& title, const QString& text, const QStringList& buttons,
              std::function<void(int)> onAnswer) override {
        m_queue.push_back({title, text, buttons, std::move(onAnswer)});
        // A size of 1 after the push means that nothing was showing; with 2 or more, answered()
        // gets to the new alert in its turn.
        if (m_queue.size() == 1)
            showFirst();
    }

private:
    struct Alert {
        QString title;
        QString text;
        QStringList buttons;
        std::function<void(int)> onAnswer;
    };

    void showFirst() {
        const Alert& alert = m_queue.front();
        new Sheet(alert.title, alert.text, alert.buttons, guard(this, &DesktopAlert::answered));
    }

    void answered(int button) {
        // The callback is copied out before pop_front() destroys its alert. It runs on a later
        // turn, when the next alert is already up, so an alert that it shows joins the end of the
        // queue.
        if (const auto callback = m_queue.front().onAnswer)
            Clock::later([callback, button] { callback(button); });
        m_queue.pop_front();
        if (!m_queue.empty())
            showFirst();
    }

    std::deque<Alert> m_queue;
};

// Year, month and day, beginning at today.
class DateFields : public QWidget {
public:
    DateFields() {
        constexpr int YearsBack = 20;
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins({});
        const QDate today = Clock::wallTime().date();
        fill(m_year, today.year() - YearsBack, today.year() + 1, today.year(), "年");
        fill(m_month, 1, 12, today.month(), "月");
        fill(m_day, 1, today.daysInMonth(), today.day(), "日");
        for (auto* field : {&m_year, &m_month, &m_day})
            row->addWidget(field, field == &m_year ? 4 : 3);
        for (auto* field : {&m_year, &m_month})
            connect(field, &QComboBox::activated, this, [this] {
                // Day 31 with the month changed from 3 to 4 gives min(31, 30) = 30. The old day is
                // read as an argument, before fill() clears the field.
                const int days = QDate(valueOf(m_year), valueOf(m_month), 1).daysInMonth();
                fill(m_day, 1, days, std::min(valueOf(m_day), days), "日");
            });
    }

    QDate date() const { return {valueOf(m_year), valueOf(m_month), valueOf(m_day)}; }

private:
    static int valueOf(const QComboBox& field) { return field.currentData().toInt(); }

    static void fill(QComboBox& field, int first, int last, int chosen, const char* unit) {
        field.clear();
        for (int value = first; value <= last; ++value)
            field.addItem(QString::number(value) + unit, value);
        // The entries run without gaps from `first`, so day 5 is at index 4.
        field.setCurrentIndex(chosen - first);
    }

    QComboBox m_year;
    QComboBox m_month;
    QComboBox m_day;
};

// Keeps at most one sheet on show. The QPointer becomes null once the sheet has deleted itself, so
// a later close() does nothing.
class DesktopDatePicker : public DatePicker {
public:
    void open(std::function<void(const QString&)> onPicked) override {
        close();
        auto* fields = new DateFields;
        const auto answered = [fields, onPicked](int button) {
            // The fields go with the sheet, so the date is read now and only its value is carried
            // to the later turn.
            if (button == 1)
                Clock::later([onPicked, date = fields->date()] { onPicked(date.toString("yyyy-MM-dd")); });
        };
        m_sheet = new Sheet("选择日期", {}, {"取消", "确定"}, answered, fields);
    }

    void close() override {
        if (m_sheet)
            m_sheet->dismiss();
    }

private:
    QPointer<Sheet> m_sheet;
};

class DesktopClipboard : public Clipboard {
public:
    void setText(const QString& text) override { QGuiApplication::clipboard()->setText(text); }
};

// Polls, because Qt's change reports need a network manager that not every desktop runs.
class DesktopNetwork : public NetworkInfo, public Object {
public:
    DesktopNetwork() {
        constexpr qint64 PollInterval = 5000;
        // exchange() stores the new names as it hands back the old ones, so a change is announced
        // once. One that is undone between two polls goes unnoticed.
        m_poll.repeat(PollInterval, [this] {
            if (const QStringList names = activeNames(); std::exchange(m_names, names) != names)
                Runtime::current().dispatchEventWith(Runtime::NetworkChange);
        });
    }

    std::vector<NetworkInterface> interfaces() const override {
        std::vector<NetworkInterface> found;
        for (const QString& name : activeNames())
            found.push_back({name, true});
        return found;
    }

private:
    static QStringList activeNames() {
        bool fixed = false;
        bool mobile = false;
        // Linux gives mobile modems names such as wwan0; other running interfaces, wireless or
        // cable, count as fixed, except the loopback. With eth0, wlan0 and wwan0 running, the
        // result is "wifi" and "MOBILE_MMS".
        for (const auto& interface : QNetworkInterface::allInterfaces())
            if (interface.flags() & QNetworkInterface::IsRunning &&
                !(interface.flags() & QNetworkInterface::IsLoopBack))
                (interface.name().startsWith("ww") ? mobile : fixed) = true;
        return (fixed ? QStringList{"wifi"} : QStringList()) +
               (mobile ? QStringList{"MOBILE_MMS"} : QStringList());
    }

    // Read before the constructor body starts the poll, so the first poll has something to compare
    // with and does not announce the initial state.
    QStringList m_names = activeNames();
    Timer m_poll{this};
};

} // namespace

NativeServices makeDesktopServices(bool simulate) {
    using Kind = SimulatedService::Kind;
    // Designated initialisers must follow the order in which NativeServices declares its members.
    return {
        .alert = std::make_shared<DesktopAlert>(),
        .datePicker = std::make_shared<DesktopDatePicker>(),
        .clipboard = std::make_shared<DesktopClipboard>(),
        .gallery = std::make_shared<DesktopGallery>(),
        .camera = std::make_shared<DesktopCamera>(),
        .album = std::make_shared<DesktopAlbum>(),
        .video = std::make_shared<DesktopVideoPlayer>(),
        .weChat = std::make_shared<SimulatedService>(Kind::WeChat, simulate),
        .weibo = std::make_shared<SimulatedService>(Kind::Weibo, simulate),
        .alipay = std::make_shared<SimulatedService>(Kind::Alipay, simulate),
        .push = std::make_shared<SimulatedService>(Kind::Push, simulate),
        .launcher = std::make_shared<DesktopLauncher>(simulate),
        .network = std::make_shared<DesktopNetwork>(),
    };
}

} // namespace platform

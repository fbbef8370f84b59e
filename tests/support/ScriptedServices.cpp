/*
 * Carries out the scripted services: what the application asks is recorded in public fields, and
 * answers go back through callbacks queued on the platform's clock. A test reads the fields, then
 * answers an alert, picks a date, ends a video or switches the network. install() puts the whole
 * set into a service table through pointers that do not own.
 */
#include "support/ScriptedServices.h"

#include "platform/clock/Clock.h"
#include "platform/runtime/Runtime.h"
#include "support/Printers.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

namespace support {
namespace {

// An empty callback is skipped. The closure holds copies of the callback and the value, so the
// caller may drop its own record at once.
template <class Callback, class Value>
void answerLater(Callback callback, Value value) {
    if (callback)
        platform::Clock::later([callback, value] { callback(value); });
}

// The aliasing constructor with an empty owner gives a usable pointer without a reference count,
// so dropping the last copy deletes nothing.
template <class Service>
std::shared_ptr<Service> borrowed(Service& service) {
    return {std::shared_ptr<void>(), &service};
}

} // namespace

void ScriptedAlert::show(const QString& title, const QString& text, const QStringList& buttons,
                         std::function<void(int)> onAnswer) {
    open.push_back({title, text, buttons, std::move(onAnswer)});
}

void ScriptedAlert::answer(const QString& button) {
    ASSERT_FALSE(open.empty()) << "No alert is open";
    const int index = static_cast<int>(open.front().buttons.indexOf(button));
    ASSERT_GE(index, 0) << "The alert \"" << open.front().text << "\" has no button " << button;
    // The answer is the button's position: with the buttons Cancel and OK, answering OK gives 1.
    answerLater(open.front().onAnswer, index);
    open.pop_front();
}

void ScriptedDatePicker::pick(const QString& date) {
    ASSERT_TRUE(isOpen()) << "The date picker is not open";
    // The exchange empties onPicked at once, so the picker counts as closed before its answer
    // arrives.
    answerLater(std::exchange(onPicked, nullptr), date);
}

void ScriptedPictureSource::pick(std::function<void(const platform::PickedPicture&)> onResult) {
    ++picks;
    answerLater(onResult, supported ? next : platform::PickedPicture());
}

void ScriptedAlbum::save(const QImage& picture, std::function<void(bool)> onResult) {
    if (!failing)
        saved.push_back(picture);
    answerLater(onResult, !failing);
}

void ScriptedVideoPlayer::enqueue(const QString& item) {
    // Text that is not a JSON object is queued as an empty object.
    queue.push_back(QJsonDocument::fromJson(item.toUtf8()).object());
}

void ScriptedVideoPlayer::finish() {
    ASSERT_TRUE(shown) << "The video player is not showing";
    platform::Clock::later(this, [this] { dispatchEventWith(platform::Event::Complete); });
}

void ScriptedExternalService::call(const QString& function, const QStringList& arguments) {
    if (available)
        calls.push_back({function, arguments});
}

bool ScriptedLauncher::canOpen(const QString& url) const {
    return std::any_of(installed.begin(), installed.end(),
                       [&](const QString& scheme) { return url.startsWith(scheme, Qt::CaseInsensitive); });
}

void ScriptedNetwork::switchTo(const QString& name) {
    // The list changes before the event goes out, so listeners that ask for the interfaces see the
    // new one.
    present = {{name, true}};
    platform::Runtime::current().dispatchEventWith(platform::Runtime::NetworkChange);
}

void ScriptedServices::install(platform::NativeServices& services) {
    services = {borrowed(alert),  borrowed(datePicker), borrowed(clipboard), borrowed(gallery),
                borrowed(camera), borrowed(album),      borrowed(video),     borrowed(weChat),
                borrowed(weibo),  borrowed(alipay),     borrowed(push),      borrowed(launcher),
                borrowed(network)};
}

} // namespace support

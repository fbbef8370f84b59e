#pragma once

// What a request wants done with the outcome of one action, and the reactions that several requests share.
// The source of a request class needs no other part of the frame.
//
//     get(Query::plain(script::Api, "get_coupons"), {.logLine = SendComplete, .onSuccess = fillCoupons});

#include "socket/frame/Query.h"
#include "socket/frame/Reply.h"

#include <functional>
#include <optional>

class QImage;

namespace baselib {
class MultiPart_form_data;
}

namespace sockets {

inline constexpr const char* SendComplete = "Send complete!";

struct Handling {
    // A success whose `content` is no object or list then counts as an unreadable reply.
    bool needsContent = true;

    // On success, before onSuccess: trace the time taken, write the line to the log file, and take the user
    // type from `is_status`.
    bool timed = true;
    QString logLine{};
    bool setsUserType = false;

    // Every outcome but a success closes the wait popup with 0. On success that is left to onSuccess.
    bool releasesWait = false;

    // Traced in place of the address, and on an I/O failure. An empty text traces nothing.
    std::optional<QString> sendTrace{};
    QString failureTrace = QStringLiteral("onFailed");
    bool tracesRefusal = true;

    // The address also goes to the log file.
    bool logsAddress = false;

    // At most one of these runs: for a success, an error reply or an I/O failure. None does for a reply that
    // cannot be read.
    std::function<void(const Reply&)> onSuccess{};
    std::function<void(const Reply&)> onRefused{};
    std::function<void()> onFailed{};

    // Runs first for every outcome but a success, while the wait popup is still open.
    std::function<void()> rollBack{};

    // Runs last, whatever the outcome.
    std::function<void()> onEnded{};
};

// The codes with which the wait popup closes.
inline constexpr int WaitFailed = 0;
inline constexpr int WaitSucceeded = 1;

// A visitor when `is_status` is "0"; otherwise, also when it is missing, a registered user.
void takeUserType(const Reply& reply);

void closeWait(int code);
void alertLinkFailure(const QString& text);
void alertRefusal(const Reply& reply);

// On the root; an empty text shows nothing.
void toast(const QString& text);
void toastRefusal(const Reply& reply);

// Adds the picture as a JPEG file named after the user. A null picture adds nothing.
void attachPicture(baselib::MultiPart_form_data& form, const QString& field, const QImage& picture);

// Calls a callback that may be empty.
template <class... Parameters, class... Arguments>
void notify(const std::function<void(Parameters...)>& callback, Arguments&&... arguments) {
    if (callback)
        callback(std::forward<Arguments>(arguments)...);
}

} // namespace sockets

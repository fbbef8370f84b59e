#pragma once

// The base of the request classes, each of which lives for the whole run in a field of CGlobalData. A send
// returns at once. Callbacks may be empty and come on a later turn, so wrap them in platform::guard. A second
// send abandons the first, except in the requests that queue.

#include "platform/net/HttpTransfer.h"

namespace baselib {
class MultiPart_form_data;
}

namespace sockets {

using Callback = std::function<void()>;
using TextCallback = std::function<void(const QString& text)>;

// The code is 0 on success. Otherwise it is the server's error, and the text is its message.
using ResultCallback = std::function<void(int code, const QString& text)>;

class Query;
class Reply;
struct Handling;

class Request : public platform::Object {
protected:
    // On the request's first loader. A class with a second action in flight passes a loader of its own.
    void get(const Query& query, Handling handling);
    void get(platform::HttpTransfer& loader, const Query& query, Handling handling);

    // Closes the form and uploads it.
    void post(const Query& query, baselib::MultiPart_form_data& form, Handling handling);

    void log(const QString& text) const;
    void trace(const QString& text) const;

private:
    class Exchange;

    void start(platform::HttpTransfer& loader, const Query& query, platform::HttpRequest request,
               Handling handling);

    platform::HttpTransfer m_loader;
};

} // namespace sockets

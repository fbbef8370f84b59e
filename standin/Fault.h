#pragma once

// A way in which the stand-in spoils a reply: `server.fail("initialize", {Fault::Dropped, 3})`.

#include <QString>

namespace standin {

struct Fault {
    enum Kind {
        // With these five the action does not run, so the state stays as it is.
        ErrorReply, // an envelope with `error` 1 and `message`
        HttpError,  // the status `status`
        NotJson,    // an HTML page
        EmptyBody,
        Dropped, // the connection breaks before the body

        Slow,         // the reply comes after `delayMs` of real time
        Held,         // the reply comes at Server::release()
        Stalled,      // `bytes` of the body come at once, the rest at Server::release()
        CutShort,     // the connection breaks after `bytes` of the body
        RangeIgnored, // the whole file with status 200, whatever was asked for
        WrongOffset,  // a range of the same length, but from the start of the file
        NoLength,     // no Content-Length
    };

    static constexpr int always = -1;
    static constexpr qint64 half = -1;

    Kind kind = ErrorReply;
    // How many requests it spoils, after letting the first `skip` pass.
    int times = always;
    int skip = 0;

    QString message = "服务器开小差了，请稍后再试";
    int status = 500;
    int delayMs = 200;
    qint64 bytes = half;
};

} // namespace standin

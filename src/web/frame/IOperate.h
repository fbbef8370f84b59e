#pragma once

// A page strategy: it puts the bars around one kind of page and answers that page's commands. A frame makes a
// new one each time a page is routed.

#include <QString>

namespace web {

class IOperate {
public:
    virtual ~IOperate() = default;

    virtual void dolayout() = 0;

    // The command as the page sent it.
    virtual void doAPI(const QString& command) = 0;

    // The frame is about to replace the strategy.
    virtual void doclean() = 0;

    // "pay" with the result code, or "share" with nothing.
    virtual void doBackResult(const QString& type, const QString& data) = 0;

    // A notice from a resident screen.
    virtual void dohandle(const QString& command) = 0;
};

} // namespace web

#pragma once

// Names the requests that a fault, a changed reply or a query applies to. Server.h lists the forms.

#include "standin/Request.h"

namespace standin {

// The path of a whole address; anything else stays as it is.
inline QString withoutOrigin(const QString& address) {
    return address.startsWith("http://") ? '/' + address.section('/', 3).section('?', 0, 0) : address;
}

class Target {
public:
    explicit Target(const QString& text) : m_text(withoutOrigin(text)) {}

    bool matches(const Request& request) const {
        if (m_text.endsWith('/'))
            return request.path.startsWith(m_text);
        if (m_text.startsWith('/'))
            return request.path == m_text;
        return m_text == request.action || m_text == request.script + '/' + request.action;
    }

private:
    QString m_text;
};

} // namespace standin

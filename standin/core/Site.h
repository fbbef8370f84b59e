#pragma once

// What the stand-in answers when nothing is made to fail: the API, the pages, the demo content and the
// uploads. It is not thread-safe; the server calls it under its lock.

#include "standin/Options.h"
#include "standin/Request.h"
#include "standin/State.h"
#include "standin/api/SmsGateway.h"
#include "standin/content/Catalogue.h"
#include "standin/core/StateFolder.h"
#include "standin/http/Reply.h"

namespace standin {

class Site {
public:
    explicit Site(const Options& options);

    // Runs an action and gives its envelope.
    QJsonObject runAction(const Request& request);
    // What lies below the web root.
    Reply page(const Request& request);
    Reply file(const QString& path) const;

    const QString& origin() const { return m_origin; }
    void setOrigin(const QString& origin) { m_origin = origin; }

    State& state() { return m_state; }
    void saveState() { m_stateFolder.save(m_state); }
    const SmsGateway& sms() const { return m_sms; }

private:
    Reply pageFile(const QString& name) const;

    Options m_options;
    QString m_contentFolder;
    Catalogue m_catalogue;
    StateFolder m_stateFolder;
    State m_state;
    SmsGateway m_sms;
    QString m_origin;
};

} // namespace standin

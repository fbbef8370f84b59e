#pragma once

// "Sends" verification codes into an outbox and checks them. Only a phone's newest code counts, and only
// once.

#include "standin/Options.h"

#include <QHash>
#include <QList>

namespace standin {

class SmsGateway {
public:
    explicit SmsGateway(std::function<void(const Sms&)> onSms) : m_onSms(std::move(onSms)) {}

    void send(const QString& mobile, const QString& type);
    bool accepts(const QString& mobile, const QString& code) const;
    void spend(const QString& mobile) { m_valid.remove(mobile); }

    const QList<Sms>& outbox() const { return m_outbox; }

private:
    std::function<void(const Sms&)> m_onSms;
    QList<Sms> m_outbox;
    QHash<QString, QString> m_valid;
};

} // namespace standin

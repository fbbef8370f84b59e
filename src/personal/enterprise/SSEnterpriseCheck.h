#pragma once

// The enterprise zone's phone check: joins the community with another phone, verified by an SMS code.

#include "signin/input/PhoneCheckScreen.h"

namespace personal {

class SSEnterpriseCheck : public signin::PhoneCheckScreen {
public:
    SSEnterpriseCheck() : PhoneCheckScreen("enterprisecheck", "complete") {}

    // The enterprise number that was typed on the entry screen.
    QString strenterprisename;

private:
    void submit(const QString& phone, const QString& code, Reply onReply) override;
};

} // namespace personal

/*
 * Sends the phone and code with strenterprisename, which must be set before submit() runs, through
 * the entry screen's sender.
 */
#include "personal/enterprise/SSEnterpriseCheck.h"

#include "shell/hubs/CGlobalData.h"
#include "socket/personal/CSKEnterpriseCheck.h"

namespace personal {

void SSEnterpriseCheck::submit(const QString& phone, const QString& code, Reply onReply) {
    shell::CGlobalData::g_skenterprisecheck->send(phone, strenterprisename, std::move(onReply), code);
}

} // namespace personal

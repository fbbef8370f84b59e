#pragma once

// Registers or binds a phone number, and resets or changes the password. A success sends initialize.

#include "socket/frame/Request.h"

namespace sockets {

class CSKSMSRegister : public Request {
public:
    static constexpr const char* type_register = "1";
    static constexpr const char* type_bind = "2";

    void send(const QString& phone, const QString& password, ResultCallback callback, const QString& type,
              const QString& smsCode);

    // Resets a forgotten password.
    void send_modify(const QString& phone, const QString& password, ResultCallback callback,
                     const QString& smsCode);

    void send_modifypassword(const QString& phone, const QString& oldPassword, const QString& password,
                             ResultCallback callback);

private:
    void submit(const Query& query, ResultCallback callback);
};

} // namespace sockets

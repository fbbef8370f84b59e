#pragma once

// The requests and the models against the stand-in server, without any screen.

#include "model/user/CUserInfo.h"
#include "shell/hubs/CGlobalData.h"
#include "standin/Server.h"
#include "support/StageTest.h"

#include <QJsonArray>

#include <gmock/gmock.h>

namespace sockets {

using shell::CGlobalData;
using standin::Fault;
using testing::ElementsAre;
using testing::IsEmpty;
namespace demo = standin::demo;

class RequestTest : public support::StageTest {
protected:
    static constexpr const char* Device = "DEVICE-1";

    RequestTest();
    ~RequestTest() override;

    // Sends initialize and waits for all that it starts.
    void initialize();

    // The same as the demo user, after which the server forgets what it has received.
    void signIn();

    // Answers an action with a success around this JSON text.
    void answer(const QString& target, const QByteArray& content);

    // One parameter of each request for an action, oldest first.
    QStringList sent(const QString& target, const QString& parameter) const;

    QString logText() const;
    static model::CUserInfo& user() { return *CGlobalData::g_userinfo; }

    standin::Server server;

    // "title|text|button" of each alert.
    QStringList alerts;
    int refreshes = 0;

private:
    platform::Object m_screen;
};

} // namespace sockets

#pragma once

// Shows whether the account is bound to WeChat and to Weibo. Switching a service on starts its sign-in, which
// binds it; switching it off removes the binding on the server.

#include "toolkit/screens/CMControl7.h"

namespace toolkit {
class MyButtonEx;
class MyImageEx;
class MyLabelEx;
} // namespace toolkit

namespace signin {

class CExchangeCtrl;

class SSACCount : public toolkit::CMControl7 {
public:
    // Listed as a refresh function while a sign-in that began here may still change the user record.
    void update();

    // The sign-in through WeChat (true) or Weibo has failed.
    void dofailed(bool wx);

protected:
    void initialize() override;
    void addedToStageHandler() override;
    void removedFromStageHandler() override;

private:
    struct Service;

    struct Row {
        const Service* service = nullptr;
        std::shared_ptr<toolkit::MyImageEx> icon;
        std::shared_ptr<toolkit::MyLabelEx> name;
        std::shared_ptr<CExchangeCtrl> toggle;
    };

    void createTitleBar();
    void createRow(Row& row, const Service& service);
    void showName(const Row& row);
    void setBound(const Row& row, bool bound);
    void bind(const Row& row);
    void unbind(const Row& row);

    std::shared_ptr<toolkit::MyButtonEx> m_btnback;
    Row m_weixin;
    Row m_weibo;
};

} // namespace signin

#pragma once

// The strategy of the community's topic page, which a page reaches only by going there itself.

#include "web/strategies/ResidentOperate.h"

namespace web {

class CCirclePage : public ResidentOperate {
public:
    explicit CCirclePage(CStaticWBCtrl& controller);

    void dolayout() override;
    void doclean() override;

private:
    void onTopic(platform::Event& event);
    void onPublish();
    void onBack();
};

} // namespace web

#pragma once

// The red count badge.

#include "platform/display/Container.h"

namespace toolkit {
class MyImageEx;
class MyLabelEx;
} // namespace toolkit

namespace personal {

class CNumDot : public platform::Container {
public:
    CNumDot();

    // "0" and the empty text hide the badge, and a negative count is ignored.
    const QString& strNum() const { return m_strNum; }
    void setStrNum(const QString& value);

    void create();
    void clean();
    void draw();

private:
    bool isSingleDigit() const { return m_strNum.size() == 1; }

    QString m_strNum = "0";
    std::shared_ptr<toolkit::MyImageEx> m_background;
    std::shared_ptr<toolkit::MyLabelEx> m_label;
};

} // namespace personal

#pragma once

// The floating back-to-top control of a screen. At rest it is a button that raises "toTop"; during a drag it
// shows the current item's number over the total.

#include "platform/display/Container.h"

namespace toolkit {

class MyImageEx;
class MyLabelEx;

class CTopSP : public platform::Container {
public:
    static constexpr const char* ToTop = "toTop";

    CTopSP();

    // Takes, and gives up, the textures. It starts as a button.
    void create();
    void clean();
    void draw();

    // True for the counter, false for the button.
    void setmode(bool bmove);

    // The numbers show after the next onUpdate() or create().
    const QString& ncurrentNum() const { return m_ncurrentNum; }
    const QString& ntotalNum() const { return m_ntotalNum; }
    void setNcurrentNum(const QString& number) { m_ncurrentNum = number; }
    void setNtotalNum(int count) { m_ntotalNum = QString::number(count); }
    void onUpdate();

private:
    std::shared_ptr<MyImageEx> m_Top;
    std::shared_ptr<MyImageEx> m_TopLine;
    std::shared_ptr<MyLabelEx> m_currentNum;
    std::shared_ptr<MyLabelEx> m_totalNum;
    QString m_ncurrentNum = "1";
    QString m_ntotalNum = "1";
};

} // namespace toolkit

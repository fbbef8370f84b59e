#pragma once

// One tab of a top bar: a white label, underlined while selected, and a dot for new content. A tap bubbles
// "saux_selectedChanged". With a record the data is {id}; without one it is {cancel}, and the tab toggles its
// look unless a listener sets that to true.

#include "model/parenting/CBtnData.h"
#include "platform/display/Container.h"

#include <optional>

namespace platform {
class Quad;
class TouchEvent;
} // namespace platform
namespace toolkit {
class MyImageEx;
class MyLabelEx;
} // namespace toolkit

namespace coursehome {

class CPageTopBtn : public platform::Container {
public:
    CPageTopBtn(QString iconName, QString label);

    const QString& iconName() const { return m_iconName; }

    bool bselect() const { return m_bselect; }
    void setBselect(bool selected);

    bool benable() const { return m_benable; }
    void setBenable(bool enabled) { m_benable = enabled; }

    // The record's name takes the place of the built-in label.
    const std::optional<model::CBtnData>& data() const { return m_data; }
    void setData(const model::CBtnData& record);

    void setNew(bool marked);

    void create();
    void clean();
    void draw();

private:
    void onTouch(platform::TouchEvent& event);

    QString m_iconName;
    QString m_builtInLabel;
    std::optional<model::CBtnData> m_data;
    bool m_bselect = false;
    bool m_benable = true;
    std::shared_ptr<toolkit::MyImageEx> m_underline;
    std::shared_ptr<toolkit::MyLabelEx> m_label;
    std::shared_ptr<toolkit::MyImageEx> m_dot;
    std::shared_ptr<platform::Quad> m_touchArea;
};

} // namespace coursehome

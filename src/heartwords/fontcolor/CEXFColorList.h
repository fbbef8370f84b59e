#pragma once

// The colour bar above the picker panel: a dark strip with an icon and the row of text colours.

#include "heartwords/fontcolor/CFColorList.h"
#include "heartwords/lists/IXinyuList.h"

namespace toolkit {
class MyImageEx;
}

namespace heartwords {

class CEXFColorList : public platform::Container, public IXinyuList {
public:
    CEXFColorList();

    const QString& name() const override { return Container::name(); }
    void create() override;
    void clean() override;
    void doshow() override { setVisible(true); }
    void dohide() override { setVisible(false); }
    void listheight(int) override {}

    const CFColorList::Colors& data() const { return m_colorlist->data(); }
    void setData(CFColorList::Colors colors) { m_colorlist->setData(std::move(colors)); }

    void draw();

private:
    std::shared_ptr<platform::Quad> m_quad;
    std::shared_ptr<toolkit::MyImageEx> m_txImage;
    std::shared_ptr<CFColorList> m_colorlist;
};

} // namespace heartwords

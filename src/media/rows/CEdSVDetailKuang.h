#pragma once

// A row of the favourites, and the base of the download rows: an item cell, with a select mark in edit mode.
// A tap raises "saux_uiClick" with the item's "id"; a video the row plays itself. The selection stays while
// the row is scrolled out of view.

#include "model/base/Forward.h"
#include "toolkit/views/ItemPool.h"
#include "toolkit/views/UScreen.h"

#include <QStringList>

namespace toolkit {
class MyImageEx;
}

namespace media {

class CDOItemKuang;

class CEdSVDetailKuang : public toolkit::UScreen {
public:
    // Also leaves edit mode.
    void setdata(model::ItemPtr item);
    int getElement() const override { return m_item ? 1 : 0; }

    // Either way, the row is then not selected.
    bool editstate() const { return m_editing; }
    void setEditstate(bool editing);

    void selectall() { setSelected(true); }
    void cancelselectall() { setSelected(false); }

    // The item's id if the row is selected, else nothing.
    QStringList getselect() const;
    QString itemId() const;

    void draw() override;

protected:
    void onInitialize() override;
    void onCreate() override;
    void onClean() override;

    // Sets the cell's veil and play icon; called only while the row is built.
    virtual void showState();

    std::shared_ptr<CDOItemKuang> m_cell;

private:
    void setSelected(bool selected);
    void play();

    model::ItemPtr m_item;
    std::shared_ptr<toolkit::MyImageEx> m_mark;
    bool m_editing = false;
    bool m_selected = false;
};

using CMEDSVDetailKuang = toolkit::ItemPool<CEdSVDetailKuang>;

} // namespace media

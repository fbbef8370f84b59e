#pragma once

// The drop-down menu of a web page, which also keeps the page's link and what it offers to share. While it is
// out, any tap retracts it and bubbles "saux_itemSelected": with the entry's index, or with no data beside
// the entries.

#include "legacy/common/Parts.h"

namespace legacy {

class CDropLable;

class CDropMenu : public platform::Container {
public:
    CDropMenu();

    void cleardata();

    // Setting it raises the event.
    int nindex() const { return m_nindex; }
    void setnindex(int index);

    // The link's entry shows only when there is a link.
    void doExtension();
    void doretract();

    // Chooses the icon of the link's entry.
    void setmode(bool alternative);

    void draw();
    platform::DisplayObject* hitTest(const QPointF& point) override;

    QString link;
    QString sharecontent;
    QString cloumid;
    QString id;
    QString url;
    QString sharetitle;

private:
    struct Entry {
        platform::ContainerPtr row;
        std::shared_ptr<CDropLable> label;
    };

    void addEntry(const QString& caption, const QString& icon, const QString& background);
    bool isExtended() const;
    void slide(double from, double to);
    void onTouch(platform::TouchEvent& event);

    platform::ContainerPtr m_slider = add<platform::Container>();
    std::vector<Entry> m_entries;
    int m_nindex = 0;
};

} // namespace legacy

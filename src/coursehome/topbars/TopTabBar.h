#pragma once

// What the course bar and the community bar share: a row of tabs on a coloured band. A subclass may replace
// m_apic and m_aname in its constructor, and so the number and the labels of the tabs.

#include "coursehome/topbars/CPageTopBtn.h"
#include "toolkit/views/UScreen.h"

namespace coursehome {

class TopTabBar : public toolkit::UScreen {
public:
    // The tab that is drawn as selected from the next create() on.
    int nindex() const { return m_nindex; }
    virtual void setNindex(int index) { m_nindex = index; }

    void bgvisible(bool visible);

    // Takes the labels and dots from the subject model, if it has a record for every tab.
    void update();

    void draw() override;

    // In base units: where a screen puts the bar, and where the band then ends.
    static int top();
    static int bottom();

protected:
    // Tab `npos` belongs to the screen that carries the bar, and is inert.
    TopTabBar(int npos, QStringList pictures, QStringList names);

    // Hears the "saux_selectedChanged" of every tab that is listened to.
    virtual void onClick(platform::Event& event) = 0;

    // In base units.
    virtual QPointF tabPosition(int index) const = 0;

    // The index of the tab that raised the event, or -1.
    int tabOf(const platform::Event& event) const;

    // Enables a tab and listens to it, or makes it inert.
    void setTabActive(int index, bool active);

    // Gives the selected look to tab `m_nindex` alone.
    void markSelection();

    void onInitialize() override;
    void onCreate() override;
    void onClean() override;

    int m_npos;
    int m_nindex = 0;
    QStringList m_apic;
    QStringList m_aname;
    std::vector<std::shared_ptr<CPageTopBtn>> m_aupstate;
    const std::shared_ptr<toolkit::MyImageEx> m_imgbg;
};

} // namespace coursehome

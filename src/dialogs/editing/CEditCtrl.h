#pragma once

// The bar at the bottom of a list in edit mode, with a select-all toggle and a delete button.

#include "platform/display/Container.h"

namespace toolkit {
class MyButtonEx;
}

namespace dialogs {

class CEditCtrl : public platform::Container {
public:
    // Bubbles, with the new state as "select".
    static constexpr const char* SelectAll = "selectall";

    // Does not bubble.
    static constexpr const char* DeleteAll = "deleteall";

    CEditCtrl();

    void create();
    void clean();
    void draw();

    // Slides in, with select-all off.
    void doShow();
    void doHide() { setVisible(false); }

    // In base units.
    static int viewheight();

private:
    void setAllSelected(bool selected);
    void onSelectAll();

    std::shared_ptr<toolkit::MyButtonEx> m_selectButton;
    std::shared_ptr<toolkit::MyButtonEx> m_deleteButton;
    bool m_allSelected = false;
};

} // namespace dialogs

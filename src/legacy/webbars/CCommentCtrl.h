#pragma once

// The bar under an article: a comment button, which raises "commit", and a favourite or a like button, which
// raises "dofav" while the page has an item.

#include "legacy/webbars/SlidingBar.h"

namespace coursehome {
class CPNButton;
}

namespace legacy {

class CCommentCtrl : public SlidingBar {
public:
    static constexpr int TYPE_ACTIVE = 0;
    static constexpr int TYPE_FAV = 1;

    CCommentCtrl();

    // Shows the like button or the favourite button.
    void setMode(bool like);

    // Of the button that shows; true is the unmarked look.
    void setstate(bool state);

    void create();
    void clean();
    void doHide() override;

    // What "dofav" means.
    int mode = -1;

private:
    using IconButtonPtr = std::shared_ptr<coursehome::CPNButton>;

    IconButtonPtr addButton(const char* up, const char* down, const char* caption, double x);
    coursehome::CPNButton& shownMark() const;
    void onMark();

    IconButtonPtr m_comment;
    IconButtonPtr m_favourite;
    IconButtonPtr m_like;
    platform::ContainerPtr m_toastLayer;
};

} // namespace legacy

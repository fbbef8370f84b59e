#include "shell/maps/CMapXingyu.h"

#include "heartwords/screens/SSXinYuReedit.h"
#include "heartwords/screens/SSXinyuview.h"
#include "heartwords/templates/XyElement.h"

namespace shell {

using namespace heartwords;

namespace {

// The editor builds its canvas when it is first shown, so the card follows the show.
void editCard(platform::Event& event) {
    CMapBase::handle().show("xinyuedit");
    CMapBase::handle().screen<SSXinYuEdit>("xinyuedit")->setparam(event.data().value<XyCard>());
}

} // namespace

// clang-format off
void CMapXingyu::doMap() {
    row<SSXinYuEdit>("xinyuedit", {
        {"back", "xinyuview"},
    });
    row<SSXinyuview>("xinyuview", {
        {"back", "homeland"},
        {"hotcat", "hotcat"},
        {"edit", Handler(editCard)},
    });
    row<SSXinYuReedit>("reeditxinyu", {
        {"back", "personal"},
    });
}
// clang-format on

} // namespace shell

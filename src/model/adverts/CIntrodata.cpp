/*
 * Makes sure that there are intro links with a picture to show, and lets a link's picture be
 * replaced by its url.
 */
#include "model/adverts/CIntrodata.h"

#include "shell/hubs/CQGlobal.h"

#include <algorithm>

namespace model {

int CIntrodata::getdata() {
    const auto pictured =
        std::count_if(aIntro.begin(), aIntro.end(), [](const CCIdata& link) { return !link.pic.isEmpty(); });
    if (pictured > 0)
        return static_cast<int>(pictured);

    constexpr int BuiltInLinks = 5;
    const CCIdata monthly{.url = shell::CQGlobal::SRV_ROOT() + "monthly.php?uid=",
                          .pic = "image/8pic-10a1.png"};
    // Links without a picture stay in front: two of them make a list of seven, and the answer is
    // 5. The added links have pictures, so the next call counts them and adds nothing.
    aIntro.insert(aIntro.end(), BuiltInLinks, monthly);
    return BuiltInLinks;
}

// Changes the first match only, although the built-in links all share one url; an unknown url
// changes nothing.
void CIntrodata::updateSaveFile(const QString& url, const QString& picurl) {
    const auto link =
        std::find_if(aIntro.begin(), aIntro.end(), [&](const CCIdata& held) { return held.url == url; });
    if (link != aIntro.end())
        link->pic = picurl;
}

} // namespace model

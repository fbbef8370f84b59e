/*
 * Puts the heart animation in front of the base class's click handling when the button is off, and
 * skips it when the button is on.
 */
#include "coursepages/buttons/CExITButton.h"

#include "coursepages/buttons/CFavMovie.h"

namespace coursepages {

CExITButton::CExITButton(QString upPicture, QString downPicture, QString caption, double w, double h)
    : CITButton(std::move(upPicture), std::move(downPicture), std::move(caption), w, h),
      m_movie(add<CFavMovie>()) {}

void CExITButton::onClick() {
    // The state is still the one from before the tap, since only the base handler toggles it.
    if (select())
        CITButton::onClick();
    else
        m_movie->play(platform::guard(this, [this] { CITButton::onClick(); }));
}

} // namespace coursepages

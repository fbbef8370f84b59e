#pragma once

// The player's like button: a toggle that plays the heart animation before it turns on.

#include "coursepages/buttons/CITButton.h"

namespace coursepages {

class CFavMovie;

class CExITButton : public CITButton {
public:
    CExITButton(QString upPicture, QString downPicture, QString caption, double w, double h);

protected:
    void onClick() override;

private:
    std::shared_ptr<CFavMovie> m_movie;
};

} // namespace coursepages

#pragma once

// The prompt of the daily points box, beside a stored list of intro links.

#include "model/adverts/CFirstIntroData.h"

namespace model {

struct CIntrodata : CFirstIntroData {
    // The number of links with a picture. When there is none, five built-in links are added first.
    int getdata();
    void updateSaveFile(const QString& url, const QString& picurl);

    QString box_prompt_img;
    QString box_prompt_url;

    // True while the box is due to be shown.
    bool box_prompt_used = false;
    QString box_prompt_success_img;

    std::vector<CCIdata> defaultintro;
};

} // namespace model

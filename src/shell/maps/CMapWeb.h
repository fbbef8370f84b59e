#pragma once

// The rows of the five resident server pages and of the web page screen.

#include "shell/maps/CMapBase.h"

namespace shell {

class CMapWeb : public CMapBase {
public:
    void doMap() override;

    // The points shop and its cart.
    static void onshop();
    static void onshopcart();
    static void onsetting();

    // The publishing forms, on the event's "data".
    static void oncircleupload(platform::Event& event);
    static void onenterpriseupload(platform::Event& event);

private:
    static void openUpload(const QString& id, const platform::Event& event);
    static void mapResidentPages();
};

} // namespace shell

#pragma once

// Fills the personal centre's enterprise tile with the picture of the user's community.

#include "platform/core/Object.h"

#include <QString>

namespace media {
class CLoadFile;
}

namespace toolkit {
class MyImageEx;
}

namespace personal {

class CEnterpriseIconUtil : public platform::Object {
public:
    CEnterpriseIconUtil();

    void setImage(std::shared_ptr<toolkit::MyImageEx> img) { m_imgold = std::move(img); }
    void loadfile(const QString& url);

    // The loader is not used afterwards.
    void clean();

private:
    void onLoaded();

    std::shared_ptr<media::CLoadFile> m_ld;
    std::shared_ptr<toolkit::MyImageEx> m_imgold;
};

} // namespace personal

#pragma once

// The item cell with a play icon and a dark veil over its picture. It takes taps only while the icon shows.

#include "media/rows/CDLItemKuang.h"

namespace media {

class CDOItemKuang : public CDLItemKuang {
public:
    void setPhotomask(bool shown);

    // True hides the play icon.
    void setTdqdVisable(bool hidden);

protected:
    void onInitialize() override;
    void onCreate() override;
    void onClean() override;
    bool acceptsTaps() const override;

private:
    std::shared_ptr<platform::Quad> m_veil;
    std::shared_ptr<toolkit::MyImageEx> m_play;
};

} // namespace media

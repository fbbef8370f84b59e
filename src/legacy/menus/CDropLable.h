#pragma once

// An entry of the drop-down menu: an icon and a caption. While it is enabled, a tap raises "select".

#include "legacy/common/Parts.h"

namespace legacy {

class CDropLable : public platform::Container {
public:
    CDropLable(const QString& caption, const QString& icon);

    const QString& sname() const { return lbname->text(); }
    const QString& pic() const { return m_pic; }
    void setPic(const QString& icon);

    // An entry that was never enabled or disabled looks enabled, and raises nothing.
    bool bEnable() const { return m_enabled; }
    void setEnable(bool enabled);

    const platform::TextFormat defaulttx;
    const LabelPtr lbname;

private:
    ImagePtr m_icon = add<toolkit::MyImageEx>();
    QString m_pic;
    bool m_enabled = false;
};

} // namespace legacy

#pragma once

// A grey band that opens a section, with the section's caption below it.

#include "legacy/common/Parts.h"

namespace legacy {

class CLabelLine : public platform::Container {
public:
    explicit CLabelLine(QString caption);

    // For the next create().
    void settext(const QString& caption) { m_caption = caption; }

    void create() { m_label->setText(m_caption); }
    void clean() { m_label->clean(); }

private:
    QString m_caption;
    LabelPtr m_label;
};

} // namespace legacy

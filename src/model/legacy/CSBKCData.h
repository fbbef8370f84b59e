#pragma once

// The older catalogue of subject courses, in six categories.

#include "model/legacy/CourseCategories.h"

#include <QStringList>

namespace model {

class CSBKCData : public CourseCategories {
public:
    using CourseCategories::clearData;
    using CourseCategories::createData;

    // The play list of the episode's course, starting at that episode; "[]" for an unknown id.
    QString getcontextbyid(const QString& id) { return playList(episodesFrom(id)); }

    const QStringList m_artx{"快乐热舞", "小眼睛大世界", "好孩子好习惯", "汉字营", "快乐英语", "数字小天地"};
};

} // namespace model

/*
 * Narrows the shared category store to the names listed below; private inheritance keeps outside
 * code from using it as a CourseCategories.
 */
#pragma once

// The older radio catalogue, in six categories.

#include "model/legacy/CourseCategories.h"

#include <QStringList>

namespace model {

class CMMDTData : private CourseCategories {
public:
    using CourseCategories::all;
    using CourseCategories::bDirty;
    using CourseCategories::clearData;
    using CourseCategories::createData;
    using CourseCategories::pushdata;
    using CourseCategories::setDirty;

    // Being const, it also rules out assigning one catalogue to another.
    const QStringList m_artx{"星座热曲", "萌萌儿歌", "礼仪习惯", "优秀童话", "精选唐诗", "中华成语"};
};

} // namespace model

/*
 * Builds the elements of a group and appends them in the order of the calls. Each method fills in
 * the fields that its sort of element uses and leaves the rest at the defaults of XyElement. Those
 * defaults carry meaning: a colour keeps the height 0 and therefore makes a square card.
 */
#include "heartwords/templates/CXyGroupData.h"

#include "heartwords/templates/CXinyinData.h"

namespace heartwords {

CXyGroupData::CXyGroupData(QString name, int kind, bool isNew)
    : e_type(kind), groupname(std::move(name)), groupnewflag(isNew) {}

void CXyGroupData::createText(const QString& id, const QString& info, const QString& name, quint32 color,
                              double x, double y, double rotation, double scale) {
    // Designated initialisers must follow the order in which XyElement declares its fields, so a
    // field moved there has to move here too.
    aqz.push_back({.type = CXinyinData::TYPE_ELEMENT_TEXT,
                   .id = id,
                   .text = info,
                   .title = name,
                   .color = color,
                   .x = x,
                   .y = y,
                   .rotation = rotation,
                   .scale = scale});
}

void CXyGroupData::createquad(const QString& id, quint32 value) {
    aqz.push_back({.type = CXinyinData::TYPE_ELEMENT_QUAD, .id = id, .value = value});
}

XyElement& CXyGroupData::createspimage(const QString& id, const QString& smallUrl, const QString& bigUrl,
                                       double x, double y, double rotation, double scale) {
    aqz.push_back({.type = CXinyinData::TYPE_ELEMENT_IMAGE,
                   .id = id,
                   .surl = smallUrl,
                   .burl = bigUrl,
                   .x = x,
                   .y = y,
                   .rotation = rotation,
                   .scale = scale});
    // The reference points into the vector and holds only until the next element is added, which
    // may move them all.
    return aqz.back();
}

void CXyGroupData::createbkimage(const QString& id, const QString& smallUrl, const QString& bigUrl, int width,
                                 int height) {
    // The height decides the shape of the card: 1125 is still square, 1126 is tall.
    aqz.push_back({.type = CXinyinData::TYPE_ELEMENT_IMAGE,
                   .id = id,
                   .surl = smallUrl,
                   .burl = bigUrl,
                   .w = width,
                   .h = height});
}

} // namespace heartwords

/*
 * Holds a tag's name and its new mark together with the elements filed under it, which the create
 * methods append.
 */
#pragma once

// The elements of one kind under one tag, in the order of adding.

#include "heartwords/templates/XyElement.h"

#include <vector>

namespace heartwords {

class CXyGroupData {
public:
    explicit CXyGroupData(QString name = {}, int kind = 0, bool isNew = false);

    // By default a sentence has no place, and the editor centres it, whereas a sticker defaults to
    // 0, 0.
    void createText(const QString& id, const QString& info, const QString& name, quint32 color,
                    double x = NoPlace, double y = NoPlace, double rotation = 0, double scale = 1);
    void createquad(const QString& id, quint32 value);
    // The result lets the caller set further fields, such as savedPlace, before the next element
    // is added.
    XyElement& createspimage(const QString& id, const QString& smallUrl, const QString& bigUrl, double x = 0,
                             double y = 0, double rotation = 0, double scale = 1);
    void createbkimage(const QString& id, const QString& smallUrl, const QString& bigUrl, int width,
                       int height);

    // One of CXinyinData's kinds of groups, not a type of element. The default 0 matches none of
    // them.
    int e_type;
    QString groupname;
    bool groupnewflag;
    std::vector<XyElement> aqz;
};

} // namespace heartwords

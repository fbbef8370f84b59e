/*
 * Adds the cartoon flag to a course's heading, and has the course home refresh its videos when a
 * favourite changed.
 */
#include "model/catalogues/CGVideoData.h"

#include "model/home/CKCHomeData.h"
#include "shell/hubs/CGlobalData.h"

namespace model {

void CGVideoData::setdata(const QString& type, const QString& name, const QString& cover,
                          const QString& column, bool cartoon) {
    // The qualifier is needed: a plain setdata with four arguments would pick this method, through
    // the default of cartoon, and recurse without end.
    Group::setdata(type, name, cover, column);
    bis_cartoon = cartoon;
}

void CGVideoData::updatetype(int code, const QString& value, bool state, const QString& id) {
    if (updateCounter(code, value, state, id))
        shell::CGlobalData::g_kchome->updateavideoarea();
}

} // namespace model

/*
 * Sets the hand only when no override cursor is active, so one restore undoes repeated requests.
 */
#include "platform/runtime/Cursor.h"

#include <QCursor>
#include <QGuiApplication>

namespace platform {

void setHandCursor(bool hand) {
    if (!hand)
        QGuiApplication::restoreOverrideCursor();
    else if (!QGuiApplication::overrideCursor())
        QGuiApplication::setOverrideCursor(Qt::PointingHandCursor);
}

} // namespace platform

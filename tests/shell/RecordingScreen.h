/*
 * Turns every call into one line of text, the method's name followed by its arguments, kept in the
 * order of arrival for a test to compare. It implements all the destination interfaces at once, so
 * one class can serve whichever rule a row uses.
 */
#pragma once

// A screen that stands in for any row of the table, and notes what navigation hands to it.

#include "shell/navigation/Destinations.h"
#include "toolkit/screens/CMControl7.h"

namespace support {

struct RecordingScreen : toolkit::CMControl7,
                         shell::CourseDestination,
                         shell::PurchaseDestination,
                         shell::DownloadsDestination,
                         shell::WebPageDestination,
                         shell::ResidentPageDestination {
    void settype_id(const QString& id, const QString& vid) override {
        calls << "settype_id " + id + ' ' + vid;
    }
    void setdata(const QString& pid, const QString& tid) override { calls << "setdata " + pid + ' ' + tid; }
    void setindex(int index) override { calls << "setindex " + QString::number(index); }
    // The blank is written even if back is empty, which keeps this form distinct from the one
    // below: "setUrl x " against "setUrl x".
    void setUrl(const QString& url, const QString& back) override { calls << "setUrl " + url + ' ' + back; }
    void showHistory() override { calls << "showHistory"; }
    void setUrl(const QString& url) override { calls << "setUrl " + url; }
    void resetuid() override { calls << "resetuid"; }
    // The flag is not recorded; a test can tell only that the call came.
    void refreshurl(bool) override { calls << "refreshurl"; }
    void setparam(const QString& param) override { calls << "setparam " + param; }

    QStringList calls;
};

} // namespace support

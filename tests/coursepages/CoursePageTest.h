/*
 * Opens a course or product page and looks up its header and episode cells for the tests.
 * `openCourse` and `openProduct` store the screen id, hand the destination its data and then show
 * it; `page`, `intercept` and the rest rely on that id, so one of the two has to run first.
 */
#pragma once

// Opens the course pages as the root does, and finds their parts.

#include "coursepages/cells/EpisodeCell.h"
#include "coursepages/headers/CourseHeader.h"
#include "coursepages/pages/CoursePage.h"
#include "model/downloads/CDLData.h"
#include "model/downloads/CDownLoadData.h"
#include "model/items/CCBaseData.h"
#include "shell/hubs/CGlobalData.h"
#include "shell/navigation/Destinations.h"
#include "support/AppTest.h"

class CoursePageTest : public support::AppTest {
protected:
    using AppTest::AppTest;

    coursepages::CoursePage& page() const { return *screen<coursepages::CoursePage>(m_id); }
    coursepages::CourseHeader& header() const { return *findAll<coursepages::CourseHeader>().at(0); }

    void openCourse(const QString& id, const QString& typeId) {
        m_id = id;
        screen<shell::CourseDestination>(id)->settype_id(typeId, "0");
        enter("ybkc");
    }

    void openProduct(const QString& id, const QString& productId, const QString& typeId = "7") {
        m_id = id;
        screen<shell::PurchaseDestination>(id)->setdata(productId, typeId);
        enter("buycourse");
    }

    // Lets pictures arrive and fade in.
    void rest(int rounds = 4) {
        for (int i = 0; i < rounds; ++i) {
            advance(550);
            settle();
        }
    }

    // Returns null when no displayed cell has the id, which includes rows that are scrolled out of
    // view.
    coursepages::EpisodeCell* cell(const QString& id) const {
        for (auto* candidate : findAll<coursepages::EpisodeCell>()) {
            if (candidate->data()->id == id)
                return candidate;
        }
        return nullptr;
    }

    // Beside the play mark and the lock badge.
    void tapPicture(const QString& id) {
        ASSERT_NE(cell(id), nullptr);
        tap(cell(id)->localToGlobal({60, 200}));
    }

    // Records the page's events of that type, and keeps them from the root.
    void intercept(const QString& type) {
        page().addEventListener(
            type, &m_listener,
            [this](platform::Event& event) {
                // An event without a url is recorded by its type alone, for example "ybkc".
                raised << event.type() + event.field("url").toString();
                event.stopImmediatePropagation();
            },
            1);
    }

    static QStringList queued(const std::vector<model::DownloadPtr>& list) {
        QStringList ids;
        for (const auto& record : list)
            ids << record->data->id;
        return ids;
    }
    static QStringList queuedVideos() { return queued(shell::CGlobalData::g_dldata->aybdata); }
    static QStringList queuedSounds() { return queued(shell::CGlobalData::g_dldata->asounddata); }

    QStringList raised;

private:
    void enter(const QString& backRecord) {
        // Set before `show`, so that the page already knows its way back when it appears.
        page().backrecode = backRecord;
        show(m_id);
        rest();
    }

    QString m_id;
    // Stands in as the listener's owner, because this fixture is not itself a platform::Object.
    platform::Object m_listener;
};

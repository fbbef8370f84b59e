/*
 * Counts a job on the main thread, runs it on the pool, then posts its ending back to the
 * application object. A std::exception from the work travels along and is rethrown there in place
 * of calling finish.
 */
#include "platform/runtime/Background.h"

#include "platform/core/Trace.h"

#include <QCoreApplication>
#include <QThreadPool>

#include <exception>

namespace platform {
namespace {

// Only the main thread counts.
int running = 0;

} // namespace

int Background::activeCount() {
    return running;
}

void Background::start(std::function<void()> work, std::function<void()> finish) {
    ++running;
    QThreadPool::globalInstance()->start([work = std::move(work), finish = std::move(finish)]() mutable {
        std::exception_ptr error;
        try {
            work();
        } catch (const std::exception&) {
            error = std::current_exception();
        }
        // Frees what the work captured on this thread, before the ending is posted.
        work = nullptr;

        // The application object waits for the pool before it goes.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [finish = std::move(finish), error] {
                // Lowered before the handler, so a throw cannot skip it.
                --running;
                runHandler([&] {
                    if (error)
                        std::rethrow_exception(error);
                    finish();
                });
            },
            Qt::QueuedConnection);
    });
}

} // namespace platform

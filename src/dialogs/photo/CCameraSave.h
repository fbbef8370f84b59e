#pragma once

// Saves a picture into the photo album, from memory or from the web. Only the album's own outcome is
// answered: a bad address, a failed download and a null picture give no answer.

#include "platform/core/Object.h"

#include <QImage>

namespace dialogs {

class CCameraSave : public platform::Object {
public:
    static constexpr const char* Saved = "存档完成";
    static constexpr const char* Failed = "存档失败";

    using Callback = std::function<void(const QString& answer)>;

    static CCameraSave& getinstance();

    void savepicwithbitmapdata(const QImage& picture, Callback func);

    // Only for an http or https address.
    void savepic(const QString& url, Callback func);

    // Answers to the callback of the latest of those two calls.
    void dosave(const QImage& picture);

private:
    CCameraSave() = default;

    Callback _func;
};

} // namespace dialogs

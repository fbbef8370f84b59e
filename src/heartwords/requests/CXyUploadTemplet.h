#pragma once

// Uploads a finished card: its picture, the ids of its elements and their placement. Every outcome closes the
// wait popup.

#include "heartwords/requests/CXyReeditData.h"

#include <vector>

class QImage;

namespace heartwords {

struct UploadParameter {
    QString name;
    QString value;
};

using UploadParameters = std::vector<UploadParameter>;

class CXyUploadTemplet : public sockets::Request {
public:
    // A null picture leaves the file out.
    void send(const QImage& bmdata, const QString& bkid, const QString& spid, const QString& txid, int w,
              int h, const UploadParameters& param, ContentCallback func);
};

} // namespace heartwords

#pragma once

// Reads the text files of the package: the permission summary, the user agreement and the privacy policy.

#include <QString>

namespace dialogs {

class CLicenseData {
public:
    static constexpr const char* Summary = "welcome.txt";
    static constexpr const char* UserAgreement = "license.txt";
    static constexpr const char* PrivacyPolicy = "private.txt";

    // `logFile`, an absolute path, holds over the name.
    explicit CLicenseData(const QString& license = UserAgreement, const QString& logFile = {});

    // Switches to another file of the package. An empty name changes nothing.
    void loadfile(const QString& license);
    QString logURI() const;

    // Empty for a file that is missing or cannot be read.
    QString read() const;

private:
    QString log;
};

} // namespace dialogs

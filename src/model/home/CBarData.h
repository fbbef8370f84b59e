#pragma once

// What the bottom tab bar shows: four built-in buttons, or the server's when they are complete enough.

#include "model/base/CDataBase.h"
#include "model/base/Forward.h"
#include "model/base/RefreshList.h"

class QJsonValue;

namespace model {

// A picture is a texture name or a web address. A button without a name shows a larger picture.
struct CBarbtndata {
    QString defpic{};
    QString selectpic{};
    QString name{};
    QString type_id{};
    QString linkurl{};

    void clone(const CBarbtndata& other) { *this = other; }
    void save(Writer& out) const;
    void load(Reader& in);
};

class CBarData : public DirtyFlag {
public:
    CBarData();

    // The colours of the background and of the top line.
    quint32 barbk() const { return m_barbk; }
    quint32 bartop() const { return m_bartop; }

    // Takes the reply's `first_tip` and tells the bars. Anything but a list changes nothing.
    void setbuttondata(const QJsonValue& entries);
    const std::vector<CBarbtndata>& getbuttondata() const { return m_valid ? m_serverButtons : abtn; }

    // A bar is an Object with an update() method. It is held weakly, and once.
    template <class Bar>
    void setview(Bar* bar) {
        m_views.addOnce(bar, [bar] { bar->update(); });
    }

    void save(Writer& out) const;
    void load(Reader& in);

    // The built-in buttons.
    const std::vector<CBarbtndata> abtn;

private:
    bool m_valid = false;
    quint32 m_barbk = 0xF9F9F9;
    quint32 m_bartop = 0xDCDDDD;
    std::vector<CBarbtndata> m_serverButtons;
    RefreshList m_views;
};

} // namespace model

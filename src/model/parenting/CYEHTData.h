#pragma once

// The parenting circle (YEHT is "yu'er huati", parenting topics): its tabs and the articles of each.

#include "model/base/CDataBase.h"
#include "model/parenting/CPreviewData.h"

#include <QStringList>

#include <deque>

namespace model {

struct CYEHTData : DirtyFlag {
    // Adds the list of the next tab.
    Previews& createData() { return all.emplace_back(); }

    // Ignored for a tab without a list.
    void pushdata(int index, PreviewPtr preview);
    void clearData() { all.clear(); }
    QString gettypeid(int index) const { return m_atypeid.value(index); }

    // These change the first preview with the id.
    PreviewPtr updatevalue(const QString& id, const QJsonValue& values);
    void updatemsg(const QString& id);
    void updatefav(const QString& id, bool favourite);

    // The tabs' names, addresses and server ids.
    QStringList m_artx{"创意DIY", "宝贝健康", "潮流萌宝", "父母必读", "绘本故事", "玩乐童年", "云豚资讯"};
    QStringList m_arurl = QStringList(m_artx.size(), QString());
    QStringList m_atypeid = QStringList(m_artx.size(), QString("0"));
    std::deque<Previews> all;

private:
    PreviewPtr find(const QString& id) const;
};

} // namespace model

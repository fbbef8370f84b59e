#pragma once

// The signed server pages whose addresses need more than CMapHandle::signedPage.

#include <QString>

namespace personal {

QString ordersPage();
QString pointsPage();
QString enterprisePage();

} // namespace personal

#pragma once

// The page of a paid course, which the server sends by product id. It is empty until the first reply, and
// keeps the course of its last visit until another arrives. Locked episodes lead to the purchase page.

#include "coursepages/pages/CoursePage.h"
#include "shell/navigation/Destinations.h"

namespace coursepages {

class PaidPage : public CoursePage, public shell::PurchaseDestination {
public:
    // Opens the purchase page of the course that shows.
    void dobuy();

protected:
    struct Product {
        QString id;
        QString typeId;
    };

    PaidPage(const QString& name, Style style);

    // The two change together, so that a lock never leads to another course's purchase.
    void showProduct(const Product& product, Course course);

private:
    void onLock();

    Product m_product;
};

} // namespace coursepages

// The pages that offer something: courses, goods, the cart, and the orders with their payment.

#include "standin/Demo.h"
#include "standin/api/PageActions.h"
#include "standin/api/Records.h"

#include <QDateTime>

namespace standin {

namespace {

QJsonObject courseRecord(const Call& call, const Group& course) {
    static constexpr const char* shelves[] = {"family", "theme", "cartoon", "audio", "paid"};
    QJsonArray episodes;
    for (const Item& item : course.items)
        episodes << merged(entryRecord(item),
                           {{"media", item.mediaPath()}, {"free", item.number <= demo::freeEpisodes}});
    return merged(entryRecord(course), {{"shelf", shelves[int(course.shelf)]},
                                        {"audio", course.audio},
                                        {"price", course.price},
                                        {"bought", call.account().purchases.contains(course.id)},
                                        {"plays", call.amount(Counter::Play, course.id)},
                                        {"episodes", episodes}});
}

QJsonValue courses(Call& call) {
    QJsonArray list;
    for (const Group& course : call.catalogue.groups)
        list << courseRecord(call, course);
    return list;
}

const Group& paidCourse(const Call& call) {
    const Group* course = findById(call.catalogue.groups, call.parameter("id"));
    require(course && course->shelf == Shelf::Paid, "课程不存在");
    return *course;
}

QJsonObject cartKey(const Call& call, const Goods& goods) {
    return {{"uid", call.account().uid}, {"goods_id", goods.id}};
}

QJsonValue goodsList(Call& call) {
    QJsonArray list;
    for (const Goods& goods : call.catalogue.goods) {
        list << merged(entryRecord(goods), {{"tag", goods.tag},
                                            {"price", goods.price},
                                            {"points", goods.points},
                                            {"inCart", call.countRecords("cart", cartKey(call, goods))}});
    }
    return list;
}

const Goods& namedGoods(const Call& call) {
    const Goods* goods = findById(call.catalogue.goods, call.parameter("id"));
    require(goods, "商品不存在");
    return *goods;
}

QJsonValue addToCart(Call& call) {
    const Goods& goods = namedGoods(call);
    require(goods.price > 0, "积分商品请直接兑换");
    return call.state.addRecord("cart", cartKey(call, goods));
}

QJsonValue takeFromCart(Call& call) {
    const QList<QJsonObject> lines = call.records("cart", cartKey(call, namedGoods(call)));
    return !lines.isEmpty() && call.state.records["cart"].removeOne(lines.last());
}

// With the keys that the application's pay commands read.
QJsonObject payable(const QJsonObject& order) {
    const QString number = order["id"].toString();
    return merged(order, {{"ordersn", number},
                          {"prepayid", "prepay-" + number},
                          {"noncestr", "nonce-" + number},
                          {"sign", "sign-" + number},
                          {"timestamp", text(QDateTime::currentSecsSinceEpoch())},
                          {"alipay", "order=" + number}});
}

QJsonObject placeOrder(const Call& call, const Entry& subject, const QJsonObject& fields) {
    const QJsonObject order{{"uid", call.account().uid},
                            {"title", subject.title},
                            {"picture", subject.picture},
                            {"date", today()},
                            {"status", "waitPay"}};
    return payable(call.state.findRecord("orders", call.state.addRecord("orders", merged(order, fields))));
}

QJsonValue orderCourse(Call& call) {
    const Group& course = paidCourse(call);
    require(!call.account().purchases.contains(course.id), "您已经购买过这门课程");
    const QList<QJsonObject> unpaid =
        call.records("orders", {{"uid", call.account().uid}, {"course", course.id}, {"status", "waitPay"}});
    return unpaid.isEmpty() ? placeOrder(call, course, {{"course", course.id}, {"price", course.price}})
                            : payable(unpaid.first());
}

QJsonValue orderGoods(Call& call) {
    const Goods& goods = namedGoods(call);
    if (goods.price > 0)
        return placeOrder(call, goods, {{"price", goods.price}});
    require(call.account().points >= goods.points, "积分不足");
    call.account().points -= goods.points;
    return placeOrder(call, goods, {{"points", goods.points}, {"status", "waitSend"}});
}

QJsonValue orderCart(Call& call) {
    Entry subject;
    int price = 0;
    const QList<QJsonObject> lines = call.records("cart", {{"uid", call.account().uid}});
    require(!lines.isEmpty(), "购物车是空的");
    for (const QJsonObject& line : lines) {
        if (const Goods* goods = findById(call.catalogue.goods, line["goods_id"].toString())) {
            subject = *goods;
            price += goods->price;
        }
        call.state.records["cart"].removeOne(line);
    }
    if (lines.size() > 1)
        subject.title += "等" + text(lines.size()) + "件";
    return placeOrder(call, subject, {{"price", price}});
}

QJsonValue orders(Call& call) {
    QJsonArray list;
    for (const QJsonObject& order : call.records("orders", {{"uid", call.account().uid}}))
        list.prepend(payable(order));
    return list;
}

// No payment service reports to the stand-in, so it takes the page's word once a payment has been started.
QJsonValue confirmPayment(Call& call) {
    Account& account = call.account();
    const QString number = call.parameter("ordersn");
    QJsonObject order = call.state.findRecord("orders", number);
    require(order.value("uid") == account.uid && order.value("status") == "waitPay", "订单不存在");
    require(call.countRecords("payments", {{"ordersn", number}}) > 0, "还没有收到付款");

    QList<QJsonObject>& all = call.state.records["orders"];
    const qsizetype index = all.indexOf(order);
    const QString course = order.value("course").toString();
    order["status"] = course.isEmpty() ? "waitSend" : "done";
    all[index] = order;
    if (!course.isEmpty())
        account.purchases << course;
    return order;
}

constexpr PageAction actions[] = {
    {"courses", courses},
    {"course", [](Call& call) -> QJsonValue { return courseRecord(call, paidCourse(call)); }, "GET",
     PageAction::Named},
    {"order_course", orderCourse, "POST", PageAction::Named},
    {"confirm_payment", confirmPayment, "POST", PageAction::Named},
    {"goods", goodsList},
    {"add_to_cart", addToCart, "POST"},
    {"take_from_cart", takeFromCart, "POST"},
    {"order_goods", orderGoods, "POST"},
    {"order_cart", orderCart, "POST"},
    {"orders", orders},
};

} // namespace

PageActions shopPageActions() {
    return actions;
}

} // namespace standin

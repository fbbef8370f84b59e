#pragma once

// What the bridge and the page screens need to know about an address.

#include <QString>

#include <initializer_list>

namespace web {

// A page of our server, or a local page of the application: only these may use the bridge.
bool isOwnPage(const QString& address);

// A web address with a query, to which the client's tags can be added.
bool takesTags(const QString& address);

// "&systembar=...&stagewidth=...", by which pages fit themselves to the device.
QString displayTags();

bool containsAny(const QString& text, std::initializer_list<const char*> patterns);

} // namespace web

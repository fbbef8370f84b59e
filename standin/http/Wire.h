#pragma once

// Reads the query and the multipart body of a request.

#include "standin/Request.h"

namespace standin::wire {

inline constexpr char apiFolder[] = "/api/";

// Fills the path, script, action and parameters from the request's target.
void readTarget(Request& request);

// Fills the fields and uploads; a malformed body gives neither. The line break after the last boundary is
// optional, which is why the HTTP library's own parser is not used.
void readMultipart(Request& request, const QByteArray& contentType, const QByteArray& body);

} // namespace standin::wire

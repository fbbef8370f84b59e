/*
 * Turns a result code into readable text. ErrToString asks textOf for a fixed phrase and puts a
 * prefix before it; for a number without a phrase it uses a different prefix and the number
 * itself, so every input yields a non-empty text. Nothing is stored between calls, and the numbers
 * behind the case labels come from the enum in Ret.h.
 */
#include "baselib/log/Ret.h"

namespace baselib {
namespace {

// The phrases are string literals, so the returned pointer stays valid for the whole run and
// nobody frees it. A null pointer means that the number has no phrase, and the caller has to test
// for that before building a text. Two cases with the same number would not compile, which guards
// the list against a duplicated code.
const char* textOf(quint32 code) {
    switch (code) {
    case Ret::NOTHING: return "nothing";
    case Ret::NOTHING_BUT: return "nothing but";
    case Ret::E_FAILED: return "failed";
    case Ret::INVALID_OBJ: return "invalid obj";
    case Ret::INVALID_IO: return "invalid io";
    case Ret::INVALID_SIZE: return "invalid size";
    case Ret::INVALID_COUNT: return "invalid count";
    case Ret::INVALID_LENGTH: return "invalid length";
    case Ret::INVALID_RECT: return "invalid rect";
    case Ret::INVALID_POINT: return "invalid point";
    case Ret::INVALID_STR: return "invalid string";
    case Ret::INVALID_FORMAT: return "invalid format";
    case Ret::INVALID_FILE: return "invalid file";
    case Ret::INVALID_FILENAME: return "invalid filename";
    case Ret::INVALID_PARAM: return "invalid params";
    case Ret::INVALID_INDEX: return "invalid index";
    case Ret::INVALID_TYPE: return "invalid type";
    case Ret::INVALID_FLAG: return "invalid flag";
    case Ret::INVALID_IMAGE: return "invalid image";
    case Ret::INVALID_STATE: return "invalid state";
    case Ret::INVALID_ALPHA: return "invalid alpha";
    case Ret::INVALID_MASK: return "invalid mask";
    case Ret::INVALID_MODE: return "invalid mode";
    case Ret::INVALID_CONTEXT: return "invalid context";
    case Ret::INVALID_VERSION: return "invalid version";
    case Ret::INVALID_MODULE: return "invalid module";
    case Ret::INVALID_CRC: return "invalid CRC";
    case Ret::INVALID_DATA: return "invalid data";
    case Ret::OUT_MEM: return "out of memory";
    case Ret::OUT_RANGE: return "out of range";
    case Ret::OUT_ARRAY: return "out of array";
    case Ret::OUT_LIMIT: return "out of limit";
    case Ret::IO_CREATE: return "create io";
    case Ret::IO_OPT: return "io failed";
    case Ret::IO_SEEK: return "io seek";
    case Ret::IO_CLONE: return "io clone";
    case Ret::NO_FILE_HEADER: return "no file header";
    case Ret::NO_MORE_DATA: return "no more data";
    case Ret::NO_UPDATE: return "no update";
    case Ret::NOT_FOUND: return "not found";
    case Ret::NOT_ENABLE: return "not enable";
    case Ret::NOT_SUPPORT: return "not support";
    case Ret::NOT_IMPL: return "not implement";
    case Ret::TOO_SMALL: return "too small";
    case Ret::TOO_BIG: return "too big";
    case Ret::TOO_BUSY: return "too busy";
    case Ret::NEED_CONFIG: return "need config";
    case Ret::NEED_RE_EDIT: return "need reedit";
    case Ret::NEED_PSW: return "need password";
    case Ret::FAILED_DECODE: return "decode failed";
    case Ret::FAILED_ENCODE: return "encode failed";
    case Ret::ALREADY_EXIST: return "already exist";
    case Ret::SOCKET_INVALID: return "socket invalid";
    case Ret::SOCKET_CREATE: return "socket create";
    case Ret::SOCKET_CLOSE: return "socket close";
    case Ret::SOCKET_CONNECT: return "socket connect";
    case Ret::SOCKET_SEND: return "socket send";
    case Ret::SOCKET_RECV: return "socket recv";
    case Ret::SOCKET_LISTEN: return "socket listen";
    case Ret::SOCKET_ACCEPT: return "socket accept";
    case Ret::SOCKET_BIND: return "socket bind";
    case Ret::SOCKET_GETSOCKOPT: return "socket getsockopt";
    case Ret::SOCKET_GETSOCKNAME: return "socket getsockname";
    // Codes arrive as plain numbers, so a value outside the enum is possible and ends up here.
    default: return nullptr;
    }
}

} // namespace

// INVALID_SIZE, 1010, gives "ylq.error.Ret : invalid size", whereas 1001, which no case holds,
// gives "ylq.ErrType : unknown 1001".
QString Ret::ErrToString(quint32 e) {
    const char* text = textOf(e);
    // The prefix becomes a QString first, since two plain character pointers cannot be added. The
    // other branch keeps the number, so that an unnamed code can still be traced.
    return text ? QString("ylq.error.Ret : ") + text : "ylq.ErrType : unknown " + QString::number(e);
}

} // namespace baselib

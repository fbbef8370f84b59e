/*
 * Gives results as plain numbers that are judged by one threshold instead of being compared with
 * single codes. The enum supplies the values, the two predicates read success or failure from the
 * size of the number, and ErrToString turns it into text.
 */
#pragma once

// The numeric result codes of the byte-level operations, with their texts. Up to 99 is a success.

#include <QString>

namespace baselib {

class Ret {
public:
    // Unscoped and based on quint32, so a code converts by itself to the quint32 that the
    // predicates and ErrToString take.
    enum Code : quint32 {
        NOTHING = 0,
        NOTHING_BUT = 1,
        // Both a code and the upper bound of the successes: changing it changes what the two
        // predicates answer.
        SUCCESS = 99,

        E_FAILED = 100,

        // From here on the codes step by five within a group, which leaves room to insert one
        // without renumbering.
        INVALID_OBJ = 1000,
        INVALID_IO = 1005,
        INVALID_SIZE = 1010,
        INVALID_COUNT = 1015,
        INVALID_LENGTH = 1020,
        INVALID_RECT = 1025,
        INVALID_POINT = 1030,
        INVALID_STR = 1035,
        INVALID_FORMAT = 1040,
        INVALID_FILE = 1045,
        INVALID_FILENAME = 1050,
        INVALID_PARAM = 1055,
        INVALID_INDEX = 1060,
        INVALID_TYPE = 1065,
        INVALID_FLAG = 1070,
        INVALID_IMAGE = 1075,
        INVALID_STATE = 1080,
        INVALID_ALPHA = 1085,
        INVALID_MASK = 1090,
        INVALID_MODE = 1095,
        INVALID_CONTEXT = 1100,
        INVALID_VERSION = 1105,
        INVALID_MODULE = 1110,
        INVALID_CRC = 1115,
        INVALID_DATA = 1120,

        OUT_MEM = 1200,
        OUT_RANGE = 1205,
        OUT_ARRAY = 1210,
        OUT_LIMIT = 1215,

        IO_CREATE = 1250,
        IO_OPT = 1255,
        IO_SEEK = 1260,
        IO_CLONE = 1265,

        NO_FILE_HEADER = 1300,
        NO_MORE_DATA = 1305,
        NO_UPDATE = 1310,
        NOT_FOUND = 1315,
        NOT_ENABLE = 1320,
        NOT_SUPPORT = 1325,
        NOT_IMPL = 1330,

        TOO_SMALL = 1350,
        TOO_BIG = 1355,
        TOO_BUSY = 1360,

        NEED_CONFIG = 1400,
        NEED_RE_EDIT = 1405,
        NEED_PSW = 1410,

        FAILED_DECODE = 1450,
        FAILED_ENCODE = 1455,
        ALREADY_EXIST = 1460,
        EXCEPTION = 1465,

        SOCKET_INVALID = 1500,
        SOCKET_CREATE = 1505,
        SOCKET_CLOSE = 1510,
        SOCKET_CONNECT = 1515,
        SOCKET_SEND = 1520,
        SOCKET_RECV = 1525,
        SOCKET_LISTEN = 1530,
        SOCKET_ACCEPT = 1535,
        SOCKET_BIND = 1540,
        SOCKET_GETSOCKOPT = 1545,
        SOCKET_GETSOCKNAME = 1550,
    };

    static constexpr bool SUCCEEDED(quint32 e) { return e <= SUCCESS; }
    // The exact opposite of SUCCEEDED: 99 is no failure, 100 is, and so is a higher number that
    // the enum does not name.
    static constexpr bool FAILED(quint32 e) { return e > SUCCESS; }
    static QString ErrToString(quint32 e);
};

} // namespace baselib

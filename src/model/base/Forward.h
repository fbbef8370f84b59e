#pragma once

// Forward declarations of the shared records, for headers that only pass them on.

#include <memory>

namespace baselib {
class BigEndianReader;
class BigEndianWriter;
} // namespace baselib

namespace model {

class CCBaseData;
class CVideoData;
class CSoundData;
class CGVideoData;
class CGSoundData;
struct CDLData;
struct CCIdata;
struct CADVdata;
struct CFAVadvdata;
struct CVDadvdata;
struct CPreviewData;
struct CPGroupData;

using ItemPtr = std::shared_ptr<CCBaseData>;
using VideoPtr = std::shared_ptr<CVideoData>;
using SoundPtr = std::shared_ptr<CSoundData>;
using VideoGroupPtr = std::shared_ptr<CGVideoData>;
using SoundGroupPtr = std::shared_ptr<CGSoundData>;
using DownloadPtr = std::shared_ptr<CDLData>;
using PreviewPtr = std::shared_ptr<CPreviewData>;
using PreviewGroupPtr = std::shared_ptr<CPGroupData>;

// A load() whose bytes run out keeps what it has read, and leaves the reader failed.
using Reader = baselib::BigEndianReader;
using Writer = baselib::BigEndianWriter;

} // namespace model

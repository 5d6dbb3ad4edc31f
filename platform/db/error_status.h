#pragma once

// Result of every database operation that can fail; eOk (0) is success.
namespace Zcad {
enum ErrorStatus {
    eOk = 0,
    eNotImplementedYet,
    eNotApplicable,
    eInvalidInput,
    eNullObjectId,
    eNullObjectPointer,
    eWasOpenForWrite,
    eWasOpenForRead,
    eWasOpenForNotify,
    eNotOpenForWrite,
    eNotOpenForRead,
    eWasNotOpen,
    eWasErased,
    eNotInDatabase,
    eAlreadyInDb,
    eWrongDatabase,
    eKeyNotFound,
    eDuplicateKey,
    eDuplicateRecordName,
    eNotThatKindOfClass,
    eRegappIdNotFound,
    eInvalidIndex,
    eDegenerateGeometry,
    eFileNotFound,
    eFileAccessErr,
    eBadDxfFile,
    eSelfReference,
};

// A short English name of the status ("eWasOpenForWrite"), for messages.
const char* errorStatusText(ErrorStatus es);
}  // namespace Zcad

namespace ZcDb {
enum OpenMode { kForRead = 0, kForWrite = 1, kForNotify = 2 };
}  // namespace ZcDb

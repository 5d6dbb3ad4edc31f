/*
 * Keeps the open counts, erase flag, extended data, extension dictionary and reactors of database
 * objects. openObjectRaw checks the id, then records the open as a reader, the writer or a
 * notifier, and close takes one of these back. setOwnerId, setXData and createExtensionDictionary
 * first ask checkWritable, which lets an object outside a database change freely and one inside
 * only while open for write. A write open or an upgrade notes the slot in the undo history before
 * it sets the writer flag, so the note precedes the changes that flag permits.
 */
#include "platform/db/object.h"

#include <algorithm>
#include <cstring>

#include "platform/db/database.h"
#include "platform/db/dictionary.h"
#include "platform/db/regapp_table.h"
#include "platform/db/resbuf.h"

const ZcRxClass* ZcDbObject::desc()
{
    static const ZcRxClass cls("ZcDbObject", nullptr);
    return &cls;
}

ZcDbObject::~ZcDbObject() = default;

ZcDbObject::ZcDbObject(const ZcDbObject& other) : carried_(other.carried_)
{
    // A copy keeps its data but not its links into the original's drawing.
    if (other.extra_)
        extra().xdata = other.extra_->xdata;
}

// clone leaves out identity and links, so they are put back here: id, owner and erased flag, then
// the whole Extra over the copy's own, which holds extended data only. copyLinksFrom runs last,
// for the links a derived class holds itself.
std::unique_ptr<ZcDbObject> ZcDbObject::undoCopy() const
{
    std::unique_ptr<ZcDbObject> copy = clone();
    copy->id_ = id_;
    copy->ownerId_ = ownerId_;
    copy->erased_ = erased_;
    if (extra_)
        copy->extra() = *extra_;
    copy->copyLinksFrom(*this);
    return copy;
}

// Allocates on first use. Code that only reads tests extra_ instead, so a query never makes a
// plain object grow.
ZcDbObject::Extra& ZcDbObject::extra()
{
    if (!extra_)
        extra_ = std::make_unique<Extra>();
    return *extra_;
}

Zcad::ErrorStatus ZcDbObject::checkWritable() const
{
    if (erased_)
        return Zcad::eWasErased;
    // An object without a slot is in no database and cannot be opened by id, so no write open is
    // asked of it.
    if (id_.slot() && !writer_)
        return Zcad::eNotOpenForWrite;
    return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbObject::setOwnerId(ZcDbObjectId owner)
{
    return setField(ownerId_, owner);
}

namespace {

thread_local bool tViewReading = false;

}  // namespace

// The previous value is restored, not false, so the end of a nested reading leaves the enclosing
// one in force.
ZcDbViewReading::ZcDbViewReading() : outer_(tViewReading) { tViewReading = true; }
ZcDbViewReading::~ZcDbViewReading() { tViewReading = outer_; }

Zcad::ErrorStatus openObjectRaw(ZcDbObject*& obj, ZcDbObjectId id, ZcDb::OpenMode mode,
                                bool openErased)
{
    obj = nullptr;
    if (id.isNull())
        return Zcad::eNullObjectId;
    if (!id.isValid())
        return Zcad::eNullObjectPointer;
    ZcDbObject* o = id.slot()->object.get();
    if (o->erased_ && !openErased)
        return Zcad::eWasErased;
    // Returns before any count changes. close returns early under the same flag, so an open and
    // its close must both fall inside the reading for the counts to balance.
    if (tViewReading) {
        if (mode != ZcDb::kForRead)
            return Zcad::eNotOpenForWrite;
        obj = o;
        return Zcad::eOk;
    }
    switch (mode) {
    case ZcDb::kForRead:
        if (o->writer_)
            return Zcad::eWasOpenForWrite;
        ++o->readers_;
        break;
    case ZcDb::kForWrite:
        if (o->writer_)
            return Zcad::eWasOpenForWrite;
        if (o->readers_ > 0)
            return Zcad::eWasOpenForRead;
        // Placed after both refusals, so a failed open leaves no note in the undo history.
        o->database()->undoHistory().noteWriteOpen(*id.slot());
        o->writer_ = true;
        break;
    // Succeeds whatever readers or writer the object has, and does not block them in turn.
    case ZcDb::kForNotify:
        ++o->notifiers_;
        break;
    }
    obj = o;
    return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbObject::close()
{
    if (!id_.slot())
        return Zcad::eNotInDatabase;
    if (tViewReading)
        return Zcad::eOk;
    // The caller does not say which open it ends, so the writer goes first, then a reader, then a
    // notifier. With a writer and one notifier open, the first close ends the write and the second
    // the notification.
    if (writer_)
        writer_ = false;
    else if (readers_ > 0)
        --readers_;
    else if (notifiers_ > 0)
        --notifiers_;
    else
        return Zcad::eWasNotOpen;
    return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbObject::upgradeOpen()
{
    if (writer_)
        return Zcad::eWasOpenForWrite;
    // The caller's own read must be the only one. With two readers the other would see the object
    // change under it, so the upgrade is refused and the count stays 2.
    if (readers_ != 1)
        return readers_ == 0 ? Zcad::eNotOpenForRead : Zcad::eWasOpenForRead;
    if (id_.slot())
        database()->undoHistory().noteWriteOpen(*id_.slot());
    readers_ = 0;
    writer_ = true;
    return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbObject::downgradeOpen()
{
    if (!writer_)
        return Zcad::eNotOpenForWrite;
    writer_ = false;
    // openObjectRaw counts no reader while the writer flag is set, so the count becomes exactly 1,
    // and one close still ends the open.
    readers_ = 1;
    return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbObject::erase(bool erasing)
{
    if (!id_.slot())
        return Zcad::eNotInDatabase;
    if (!writer_)
        return Zcad::eNotOpenForWrite;
    // Erasing twice is reported, while restoring an object that is not erased counts as done.
    if (erased_ == erasing)
        return erasing ? Zcad::eWasErased : Zcad::eOk;
    erased_ = erasing;
    return Zcad::eOk;
}

const ZcDbTags& ZcDbObject::xDataTags() const
{
    static const ZcDbTags kNone;
    return extra_ ? extra_->xdata : kNone;
}

void ZcDbObject::setXDataTags(ZcDbTags tags)
{
    extra().xdata = std::move(tags);
}

namespace {

// The range [begin, end) of one application's group in stored extended data.
std::pair<std::size_t, std::size_t> appRange(const ZcDbTags& xdata, std::string_view app)
{
    for (std::size_t i = 0; i < xdata.size(); ++i) {
        if (xdata[i].code != 1001 || symbolKey(xdata[i].value) != symbolKey(std::string(app)))
            continue;
        // The group runs to the next 1001 or the end: for codes 1001 1000 1070 1001 1000 the first
        // group is {0, 3} and the second {3, 5}.
        std::size_t end = i + 1;
        while (end < xdata.size() && xdata[end].code != 1001)
            ++end;
        return {i, end};
    }
    // No match gives an empty range at the end, so in setXData an erase there removes nothing and
    // an insert appends.
    return {xdata.size(), xdata.size()};
}

bool isRegistered(const ZcDbDatabase* db, const std::string& app)
{
    // Without a database there is no table to look in, so any name passes.
    if (!db)
        return true;
    ZcDbRegAppTable* table = nullptr;
    if (db->getRegAppTable(table, ZcDb::kForRead) != Zcad::eOk)
        return false;
    const bool found = table->has(app);
    table->close();
    return found;
}

}  // namespace

resbuf* ZcDbObject::xData(const char* appName) const
{
    const ZcDbTags& xdata = xDataTags();
    if (!appName || !*appName)
        return tagsToResbuf(xdata);
    const auto [begin, end] = appRange(xdata, appName);
    return tagsToResbuf(ZcDbTags(xdata.begin() + begin, xdata.begin() + end));
}

Zcad::ErrorStatus ZcDbObject::setXData(const resbuf* chain)
{
    if (const auto es = checkWritable(); es != Zcad::eOk)
        return es;
    const ZcDbTags incoming = resbufToTags(chain);
    if (incoming.empty() || incoming.front().code != 1001)
        return Zcad::eInvalidInput;
    // All names are checked before the stored data is touched, so one unregistered application
    // leaves everything as it was.
    for (const ZcDbTag& tag : incoming)
        if (tag.code == 1001 && !isRegistered(database(), tag.value))
            return Zcad::eRegappIdNotFound;
    ZcDbTags& xdata = extra().xdata;
    // Each round handles one group, from i up to the next 1001. For codes 1001 1000 1001 the first
    // round stores tags 0 and 1; in the second end - i is 1, so the old group is erased and
    // nothing inserted.
    std::size_t i = 0;
    while (i < incoming.size()) {
        std::size_t end = i + 1;
        while (end < incoming.size() && incoming[end].code != 1001)
            ++end;
        // Looked up afresh each round, because the erase and insert before it shift the positions.
        // A new group takes the place of the old one, and an application named twice in the chain
        // ends with its last group.
        const auto [oldBegin, oldEnd] = appRange(xdata, incoming[i].value);
        xdata.erase(xdata.begin() + oldBegin, xdata.begin() + oldEnd);
        if (end - i > 1)
            xdata.insert(xdata.begin() + oldBegin, incoming.begin() + i, incoming.begin() + end);
        i = end;
    }
    return Zcad::eOk;
}

ZcDbObjectId ZcDbObject::extensionDictionary() const
{
    return extra_ ? extra_->extensionDictionary : ZcDbObjectId();
}

void ZcDbObject::setExtensionDictionary(ZcDbObjectId id)
{
    extra().extensionDictionary = id;
}

Zcad::ErrorStatus ZcDbObject::createExtensionDictionary()
{
    if (const auto es = checkWritable(); es != Zcad::eOk)
        return es;
    if (!database())
        return Zcad::eNotInDatabase;
    if (!extensionDictionary().isNull())
        return Zcad::eAlreadyInDb;
    auto dict = std::make_unique<ZcDbDictionary>();
    dict->setHardOwner(true);
    ZcDbObjectId id;
    if (const auto es = database()->addZcDbObject(id, dict.get()); es != Zcad::eOk)
        return es;
    // The database owns the dictionary once the add has succeeded. Until then the unique_ptr holds
    // it, so the early return above frees it.
    ZcDbDictionary* d = dict.release();
    // setOwnerId needs the dictionary open for write, so it has to come before close.
    d->setOwnerId(id_);
    d->addPersistentReactor(id_);
    d->close();
    setExtensionDictionary(id);
    return Zcad::eOk;
}

const std::vector<ZcDbObjectId>& ZcDbObject::getPersistentReactorIds() const
{
    static const std::vector<ZcDbObjectId> kNone;
    return extra_ ? extra_->reactors : kNone;
}

// Asks only that the object is not erased, so no write open is needed. An id already listed is not
// added again and still gives eOk.
Zcad::ErrorStatus ZcDbObject::addPersistentReactor(ZcDbObjectId id)
{
    if (erased_)
        return Zcad::eWasErased;
    auto& reactors = extra().reactors;
    if (std::find(reactors.begin(), reactors.end(), id) == reactors.end())
        reactors.push_back(id);
    return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbObject::removePersistentReactor(ZcDbObjectId id)
{
    if (!extra_)
        return Zcad::eKeyNotFound;
    auto& reactors = extra_->reactors;
    const auto it = std::find(reactors.begin(), reactors.end(), id);
    if (it == reactors.end())
        return Zcad::eKeyNotFound;
    reactors.erase(it);
    return Zcad::eOk;
}

void ZcDbObject::setCarriedTags(const std::vector<ZcDbCarriedTag>& tags)
{
    carried_ = ZcDbCarriedTags(tags);
}

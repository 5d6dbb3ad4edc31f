#pragma once

// Run-time class descriptors: type tests as the host offers them
// (ZcDbLine::desc(), obj->isKindOf(ZcDbCurve::desc()), ZcDbLine::cast(obj)).
class ZcRxClass {
public:
    constexpr ZcRxClass(const char* name, const ZcRxClass* parent) : name_(name), parent_(parent) {}

    const char* name() const { return name_; }
    const ZcRxClass* parent() const { return parent_; }
    bool isDerivedFrom(const ZcRxClass* other) const
    {
        for (const ZcRxClass* c = this; c; c = c->parent_)
            if (c == other)
                return true;
        return false;
    }

private:
    const char* name_;
    const ZcRxClass* parent_;
};

// Declares desc(), isA(), cast() and clone support of a database class.
#define ZCRX_DECLARE_MEMBERS(Class)                                                  \
public:                                                                              \
    static const ZcRxClass* desc();                                                  \
    const ZcRxClass* isA() const override;                                           \
    static Class* cast(ZcDbObject* o) { return o && o->isKindOf(desc()) ? static_cast<Class*>(o) : nullptr; } \
    static const Class* cast(const ZcDbObject* o) { return o && o->isKindOf(desc()) ? static_cast<const Class*>(o) : nullptr; } \
                                                                                     \
protected:                                                                           \
    ZcDbObject* cloneRaw() const override { return new Class(*this); }               \
                                                                                     \
public:

// Defines desc() and isA() in the class's source file. isA() out of line keeps the class's
// virtual table in the host: an object a plug-in made outlives the plug-in's unloading.
#define ZCRX_DEFINE_MEMBERS(Class, Parent)                      \
    const ZcRxClass* Class::desc()                              \
    {                                                           \
        static const ZcRxClass cls(#Class, Parent::desc());     \
        return &cls;                                            \
    }                                                           \
    const ZcRxClass* Class::isA() const { return desc(); }

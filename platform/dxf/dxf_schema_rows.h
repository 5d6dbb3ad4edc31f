#pragma once

#include <cstddef>
#include <type_traits>
#include <vector>

#include "platform/dxf/dxf_io.h"
#include "platform/dxf/dxf_schema.h"

// The pieces a family of classes declares its file form with (dxf_schema_*.cpp).

template <class T>
ZcDbObject* make()
{
    return new T;
}

template <class T>
const ZcRxClass* descOf()
{
    return T::desc();
}

template <class Member>
struct MemberClass;
template <class Class, class Value>
struct MemberClass<Value Class::*> {
    using type = Class;
};

// Where a field lives: a member (&ZcDbLine::start_), or a member of one (&ZcDbBlockReference::scale_,
// &ZcGeScale3d::sx).
template <auto member, auto inner = nullptr>
void* at(ZcDbObject* object)
{
    auto& value = static_cast<typename MemberClass<decltype(member)>::type*>(object)->*member;
    if constexpr (std::is_null_pointer_v<decltype(inner)>)
        return &value;
    else
        return &(value.*inner);
}

inline DxfField field(std::uint8_t part, std::int16_t code, DxfKind kind, void* (*at)(ZcDbObject*))
{
    return {part, code, kind, at};
}

inline DxfField optional(std::uint8_t part, std::int16_t code, DxfKind kind, void* (*at)(ZcDbObject*),
                         double defaultValue)
{
    return {part, code, kind, at, defaultValue, true};
}

inline DxfField codec(std::uint8_t part, const DxfCodec& c)
{
    return {part, 0, DxfKind::kCodec, nullptr, 0.0, false, &c};
}

// A codec of a class T from its read and write, a pair side by side:
// void read(DxfIn&, T&, const DxfTag&) and void write(DxfOut&, const T&).
template <class T, auto read, auto write>
DxfCodec makeCodec(std::vector<std::int16_t> codes)
{
    return {std::move(codes),
            [](DxfIn& in, ZcDbObject* object, const DxfTag& tag) { read(in, *static_cast<T*>(object), tag); },
            [](DxfOut& out, const ZcDbObject* object) { write(out, *static_cast<const T*>(object)); }};
}

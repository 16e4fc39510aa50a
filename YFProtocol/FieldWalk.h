/*
 * Moves a record's members to and from JSON by following its field list, with no code per class.
 * WriteFields and ReadFields loop over the list, and WriteField and ReadField switch on an entry's
 * kind to pick the matching member pointer. Entries that hold records go through NestedRecordOps
 * instead, whose functions call the same loops on the inner record's list, so records can nest as
 * deep as the lists describe. Writing leaves out empty lists, and reading replaces old member
 * values.
 */
#pragma once

#include <cstddef>
#include <cstdint>

#include <json/value.h>

#include "YFProtocol/FieldSpec.h"

// The two walks over a field list: members into a JSON object, and keys of
// a parsed JSON value back into members. jsoncpp throws Json::LogicError
// when a value cannot be converted to the member's type; the caller drops
// the envelope (EnvelopeDecoder.cpp).
namespace yfprotocol {

template <class Record, size_t N>
void WriteFields(const Record& record, const FieldSpec<Record> (&fields)[N], Json::Value& object);

template <class Record, size_t N>
void ReadFields(Record& record, const FieldSpec<Record> (&fields)[N], const Json::Value& object);

// Walks a list value element by element: an array in index order, an object
// by its member values in key order; any other value holds no element.
template <class Visit>
void ForEachListElement(const Json::Value& list, Visit&& visit)
{
    // A missing list key arrives as null and ends here, leaving the list empty; text or a number
    // in its place does the same rather than throw.
    if (!list.isArray() && !list.isObject())
        return;
    for (const Json::Value& element : list)
        visit(element);
}

template <class Record>
void WriteField(const Record& record, const FieldSpec<Record>& field, Json::Value& object)
{
    // kind tells which union member the FieldSpec constructor set; reading another one would be
    // undefined behaviour.
    switch (field.kind) {
    case FieldKind::Int32:
        object[field.key] = Json::Value(static_cast<Json::Int>(record.*field.int32Member));
        break;
    case FieldKind::Int64:
        object[field.key] = Json::Value(static_cast<Json::Int64>(record.*field.int64Member));
        break;
    case FieldKind::Int8:
        object[field.key] = Json::Value(static_cast<Json::Int>(record.*field.int8Member));
        break;
    case FieldKind::Bool:
        object[field.key] = Json::Value(record.*field.boolMember);
        break;
    case FieldKind::BoolAsInteger:
        // The int operands make this a JSON number; the bool alone would be written as true or
        // false.
        object[field.key] = Json::Value(record.*field.boolMember ? 1 : 0);
        break;
    case FieldKind::Double:
        object[field.key] = Json::Value(record.*field.doubleMember);
        break;
    case FieldKind::Text:
        object[field.key] = Json::Value(record.*field.textMember);
        break;
    case FieldKind::IntegerList: {
        const auto& values = record.*field.integerListMember;
        // Tested before operator[] is used, as that call would already insert the key with a null
        // value.
        if (values.empty())
            break;
        Json::Value& array = object[field.key];
        for (int32_t value : values)
            array.append(Json::Value(static_cast<Json::Int>(value)));
        break;
    }
    case FieldKind::RecordList:
    case FieldKind::FlattenedRecord:
        field.nested->write(record, field.key, object);
        break;
    }
}

template <class Record>
void ReadField(Record& record, const FieldSpec<Record>& field, const Json::Value& object)
{
    // Records branch off before the lookup below, because a flattened one has no key of its own.
    if (field.kind == FieldKind::RecordList || field.kind == FieldKind::FlattenedRecord) {
        field.nested->read(record, field.key, object);
        return;
    }
    // The const operator[] never inserts: a missing key reads as null.
    const Json::Value& value = object[field.key];
    // Null converts to 0, false or empty text, so a missing key overwrites a member's default
    // value instead of keeping it.
    switch (field.kind) {
    case FieldKind::Int32:
        record.*field.int32Member = value.asInt();
        break;
    case FieldKind::Int64:
        record.*field.int64Member = value.asInt64();
        break;
    case FieldKind::Int8:
        // Keeps the low 8 bits: 200 becomes -56, 300 becomes 44, and -1 stays -1.
        record.*field.int8Member = static_cast<int8_t>(static_cast<uint8_t>(value.asInt() & 0xFF));
        break;
    case FieldKind::Bool:
        record.*field.boolMember = value.asBool();
        break;
    case FieldKind::BoolAsInteger:
        record.*field.boolMember = value.asInt() != 0;
        break;
    case FieldKind::Double:
        record.*field.doubleMember = value.asDouble();
        break;
    case FieldKind::Text:
        record.*field.textMember = value.asString();
        break;
    case FieldKind::IntegerList: {
        auto& values = record.*field.integerListMember;
        values.clear();
        ForEachListElement(value, [&values](const Json::Value& element) {
            values.push_back(element.asInt());
        });
        break;
    }
    case FieldKind::RecordList:
    case FieldKind::FlattenedRecord:
        break;
    }
}

template <class Record, size_t N>
void WriteFields(const Record& record, const FieldSpec<Record> (&fields)[N], Json::Value& object)
{
    // The fields share one object, so if a flattened record repeats an outer scalar key, the later
    // entry's value is the one sent.
    for (const FieldSpec<Record>& field : fields)
        WriteField(record, field, object);
}

template <class Record, size_t N>
void ReadFields(Record& record, const FieldSpec<Record> (&fields)[N], const Json::Value& object)
{
    for (const FieldSpec<Record>& field : fields)
        ReadField(record, field, object);
}

template <class Member>
struct MemberPointerTraits;
template <class Owner, class Type>
struct MemberPointerTraits<Type Owner::*> {
    using OwnerType = Owner;
    using MemberType = Type;
};

// A std::list of records written as an array of objects (absent when the
// list is empty) and read back element by element.
template <auto Member, const auto& ElementFields>
struct RecordListOf {
    using Owner = typename MemberPointerTraits<decltype(Member)>::OwnerType;
    using Element = typename MemberPointerTraits<decltype(Member)>::MemberType::value_type;

    static void Write(const Owner& owner, const char* key, Json::Value& object)
    {
        const auto& elements = owner.*Member;
        if (elements.empty())
            return;
        Json::Value& array = object[key];
        for (const Element& element : elements) {
            // Starts as an object so that an element with nothing to write still appears as {} and
            // keeps its place in the array.
            Json::Value item(Json::objectValue);
            WriteFields(element, ElementFields, item);
            array.append(std::move(item));
        }
    }

    static void Read(Owner& owner, const char* key, const Json::Value& object)
    {
        auto& elements = owner.*Member;
        elements.clear();
        ForEachListElement(object[key], [&elements](const Json::Value& item) {
            // Added first and filled in place; if reading throws, the half-read list goes away
            // with the dropped message.
            elements.emplace_back();
            ReadFields(elements.back(), ElementFields, item);
        });
    }

    // FieldSpec stores only the address of ops, so it must be static to last as long as the field
    // lists.
    static constexpr NestedRecordOps<Owner> ops{&Write, &Read};
};

// A record member whose keys stand directly in the enclosing object.
template <auto Member, const auto& RecordFields>
struct FlattenedRecordOf {
    using Owner = typename MemberPointerTraits<decltype(Member)>::OwnerType;

    // A record key "w" holding 5 gives {"w": 5} among the outer keys, not an object nested inside
    // them.
    static void Write(const Owner& owner, const char*, Json::Value& object)
    {
        WriteFields(owner.*Member, RecordFields, object);
    }

    static void Read(Owner& owner, const char*, const Json::Value& object)
    {
        ReadFields(owner.*Member, RecordFields, object);
    }

    static constexpr NestedRecordOps<Owner> ops{&Write, &Read};
};

}  // namespace yfprotocol

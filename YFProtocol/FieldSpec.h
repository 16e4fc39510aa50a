#pragma once

#include <cstdint>
#include <list>
#include <string>
#include <vector>

#include <json/value.h>

// One line of a class's field list: the JSON key, how the value travels and
// the member it comes from. Encoders and decoders of every class are the
// same two walks over such a list (FieldWalk.h).
namespace yfprotocol {

enum class FieldKind {
    Int32,
    Int64,
    Int8,            // written sign-extended, read back cut to 8 bits
    Bool,            // JSON true / false
    BoolAsInteger,   // JSON 1 / 0; any non-zero integer reads as true
    Double,
    Text,
    IntegerList,     // absent when empty
    RecordList,      // array of objects, absent when empty
    FlattenedRecord  // the record's keys stand in the enclosing object
};

// How a record-valued member is written and read; made by RecordListOf and
// FlattenedRecordOf (FieldWalk.h) from the record's own field list.
template <class Record>
struct NestedRecordOps {
    void (*write)(const Record& owner, const char* key, Json::Value& object);
    void (*read)(Record& owner, const char* key, const Json::Value& object);
};

template <class Record>
struct FieldSpec {
    const char* key;
    FieldKind kind;
    union {
        int32_t Record::*int32Member;
        int64_t Record::*int64Member;
        int8_t Record::*int8Member;
        bool Record::*boolMember;
        double Record::*doubleMember;
        std::string Record::*textMember;
        std::vector<int32_t> Record::*integerListMember;
        const NestedRecordOps<Record>* nested;
    };

    constexpr FieldSpec(const char* k, int32_t Record::*m)
        : key(k), kind(FieldKind::Int32), int32Member(m) {}
    constexpr FieldSpec(const char* k, int64_t Record::*m)
        : key(k), kind(FieldKind::Int64), int64Member(m) {}
    constexpr FieldSpec(const char* k, int8_t Record::*m)
        : key(k), kind(FieldKind::Int8), int8Member(m) {}
    constexpr FieldSpec(const char* k, double Record::*m)
        : key(k), kind(FieldKind::Double), doubleMember(m) {}
    constexpr FieldSpec(const char* k, std::string Record::*m)
        : key(k), kind(FieldKind::Text), textMember(m) {}
    constexpr FieldSpec(const char* k, std::vector<int32_t> Record::*m)
        : key(k), kind(FieldKind::IntegerList), integerListMember(m) {}
    // A flag: kind is Bool or BoolAsInteger.
    constexpr FieldSpec(const char* k, bool Record::*m, FieldKind flagKind = FieldKind::Bool)
        : key(k), kind(flagKind), boolMember(m) {}
    // A record member: kind is RecordList or FlattenedRecord (key unused).
    constexpr FieldSpec(const char* k, FieldKind recordKind, const NestedRecordOps<Record>& ops)
        : key(k), kind(recordKind), nested(&ops) {}
};

}  // namespace yfprotocol

#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/Core/Math/MathJson.h"
#include "Engine/Scene/Ref.h"

namespace engine {

class Object;

// One object reference field, seen without its static type.
struct ReferenceSlot {
    std::function<Object*()> Get;
    // False when the object is not of the field's type (the field is then left as it was).
    std::function<bool(Object*)> Set;
};

class FieldVisitor;

template <class T>
concept HasFields = requires(T& t, FieldVisitor& v) {
    t.Fields(v);
};

template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {
    using Target = T;
};

template <class T>
struct IsRefVector : std::false_type {};
template <class T, class A>
struct IsRefVector<std::vector<Ref<T>, A>> : std::true_type {};

template <class T>
struct IsRecordVector : std::false_type {};
template <class T, class A>
requires HasFields<T>
struct IsRecordVector<std::vector<T, A>> : std::true_type {
};

// Walks the serialised fields of a component (its Fields function) to read them from data or write them out.
// Plain values go through JSON conversion (numbers, text, enums as integers, math types, and any type with
// to_json/from_json); references to scene objects and components, nested records with their own Fields, and
// lists of both have their own entries.
class FieldVisitor {
public:
    virtual ~FieldVisitor() = default;

    // True while loading values into the fields, false while writing them out.
    virtual bool IsReading() const = 0;

    template <class T>
    void Field(std::string_view name, T& value) {
        if constexpr (IsRef<T>::value) {
            VisitReference(name, MakeSlot(value));
        } else if constexpr (IsRefVector<T>::value) {
            VisitReferenceList(name, value);
        } else if constexpr (HasFields<T>) {
            if (BeginObject(name)) {
                value.Fields(*this);
                EndObject();
            }
        } else if constexpr (IsRecordVector<T>::value) {
            VisitRecordList(name, value);
        } else {
            VisitValue(name, value);
        }
    }

protected:
    // Reading: the stored value of the field, or nullptr when it is absent (the field keeps its value).
    virtual const nlohmann::ordered_json* ReadValue(std::string_view name) = 0;
    virtual void WriteValue(std::string_view name, nlohmann::ordered_json value) = 0;
    virtual void VisitReference(std::string_view name, ReferenceSlot slot) = 0;
    // Nested record: false when reading and the record is absent.
    virtual bool BeginObject(std::string_view name) = 0;
    virtual void EndObject() = 0;
    // Lists: reading gives the stored count (-1 when absent); writing takes the count to write.
    virtual int BeginList(std::string_view name, int count) = 0;
    // Enters element i of the current list as an object (records) or reads/writes it as a reference.
    virtual void BeginElement(int index) = 0;
    virtual void EndElement() = 0;
    virtual void VisitElementReference(int index, ReferenceSlot slot) = 0;
    virtual void EndList() = 0;
    // A value that could not be converted; the field keeps its value.
    virtual void ReportBadValue(std::string_view name, const std::string& what) = 0;

private:
    template <class U>
    static ReferenceSlot MakeSlot(Ref<U>& ref) {
        return ReferenceSlot{[&ref]() -> Object* { return ref.Get(); },
                             [&ref](Object* o) {
                                 if (!o) {
                                     ref.Reset();
                                     return true;
                                 }
                                 auto* typed = dynamic_cast<U*>(o);
                                 if (!typed) {
                                     return false;
                                 }
                                 ref = Ref<U>(typed);
                                 return true;
                             }};
    }

    template <class T>
    void VisitValue(std::string_view name, T& value) {
        if (IsReading()) {
            if (const auto* stored = ReadValue(name)) {
                try {
                    T read = value;
                    if constexpr (std::is_enum_v<T>) {
                        read = static_cast<T>(stored->template get<std::underlying_type_t<T>>());
                    } else {
                        nlohmann::from_json(*stored, read);
                    }
                    value = std::move(read);
                } catch (const std::exception& e) {
                    ReportBadValue(name, e.what());
                }
            }
        } else {
            nlohmann::ordered_json j;
            if constexpr (std::is_enum_v<T>) {
                j = static_cast<std::underlying_type_t<T>>(value);
            } else {
                nlohmann::to_json(j, value);
            }
            WriteValue(name, std::move(j));
        }
    }

    template <class R>
    void VisitReferenceList(std::string_view name, std::vector<R>& list) {
        int count = BeginList(name, static_cast<int>(list.size()));
        if (count < 0) {
            return;
        }
        if (IsReading()) {
            list.assign(static_cast<size_t>(count), R());
        }
        for (int i = 0; i < count; ++i) {
            VisitElementReference(i, MakeSlot(list[static_cast<size_t>(i)]));
        }
        EndList();
    }

    template <class Rec>
    void VisitRecordList(std::string_view name, std::vector<Rec>& list) {
        int count = BeginList(name, static_cast<int>(list.size()));
        if (count < 0) {
            return;
        }
        if (IsReading()) {
            list.assign(static_cast<size_t>(count), Rec());
        }
        for (int i = 0; i < count; ++i) {
            BeginElement(i);
            list[static_cast<size_t>(i)].Fields(*this);
            EndElement();
        }
        EndList();
    }
};

}  // namespace engine

// Makes a typed object out of an object graph. The type asked for decides what is constructed; the graph
// only has to fit it.
#pragma once

#include <map>
#include <typeindex>
#include <utility>

#include "framework/serialization/errors.h"
#include "framework/serialization/serializable.h"

namespace RVFramework::Nrbf {

// Walks the graph from its root. Read counts a level and lets the target's type pick a Fill
// overload, which calls Read or Take for what lies inside. Errors pass straight through, and the
// half-built object is dropped.
class Decoder {
public:
    template <class T>
    static T Decode(const ObjectGraph& graph) {
        // Encoder leaves the root unset for a null pointer; a default Value stands for it here.
        return Decoder(graph).Take<T>(graph.root ? Value(*graph.root) : Value());
    }

private:
    explicit Decoder(const ObjectGraph& graph);

    template <class T>
    T Take(const Value& value) {
        // Value-initialized, so a number starts at zero and a pointer at null before Fill runs.
        T result{};
        Read(value, result);
        return result;
    }

    template <class T>
    void Read(const Value& value, T& result) {
        Descend();
        Fill(value, result);
        --depth;
    }

    void Fill(const Value& value, std::string& text);

    template <Scalar T>
    void Fill(const Value& value, T& result) {
        // Encoder writes a number or flag in place, except at the root, where it is boxed in an
        // instance. Both forms are accepted everywhere.
        const bool boxed = std::holds_alternative<Reference>(value);
        const Value& plain = boxed ? Member(InstanceOf(value, TypeName<T>()), kBoxedMember) : value;
        result = FromPrimitive<T>(PrimitiveOf(plain, kPrimitiveTypeOf<T>));
    }

    template <class T>
    void Fill(const Value& value, std::shared_ptr<T>& pointer) {
        if (std::holds_alternative<Null>(value)) return;
        // Pointers to one object with one type share the result. The type is part of the key
        // because the static cast below is valid only for the type that was stored.
        const auto [known, isNew] = shared.try_emplace({IndexOf(value), typeid(T)});
        if (isNew) known->second = std::make_shared<T>();
        pointer = std::static_pointer_cast<T>(known->second);
        // Runs after the object is registered and the pointer set, so a cycle finds it instead of
        // recursing without end. Calling Fill rather than Read keeps the pointer from counting as
        // a level of its own.
        if (isNew) Fill(value, *pointer);
    }

    template <List T>
    void Fill(const Value& value, T& list) {
        for (const Value& item : ItemsOf(value)) {
            // Goes through Read, so each item costs at least one unit and a huge array runs into
            // the allowance.
            list.push_back(Take<typename T::value_type>(item));
        }
    }

    template <Dictionary T>
    void Fill(const Value& value, T& dictionary) {
        const Instance& instance = InstanceOf(value, TypeName<T>());
        const auto& keys = ItemsOf(Member(instance, kKeysMember));
        const auto& values = ItemsOf(Member(instance, kValuesMember));
        if (keys.size() != values.size())
            throw SerializationError("A dictionary's keys and values differ in number");
        for (std::size_t i = 0; i < keys.size(); ++i) {
            // The end is only a hint: it makes sorted keys cheap to insert, and any other order
            // still works.
            dictionary.insert(dictionary.end(), {Take<KeyOf<T>>(keys[i]), Take<MappedOf<T>>(values[i])});
        }
        // Insertion skips a key that is already there, so the keys 7 and 7 leave a size of 1
        // against 2. This counts on the dictionary being empty at the start.
        if (dictionary.size() != keys.size()) throw SerializationError("A dictionary holds a key twice");
    }

    template <Record T>
    void Fill(const Value& value, T& record) {
        const Instance& instance = InstanceOf(value, TypeName<T>());
        // Columns hands over each field's name and member pointer. A field whose name is missing
        // from the stream throws in Member.
        T::Columns([&](std::string_view name, auto field) { Read(Member(instance, name), record.*field); });
    }

    // Each of these throws InvalidCastError when the value is of another kind.
    static Primitive PrimitiveOf(const Value& value, PrimitiveType type);
    static std::size_t IndexOf(const Value& value);
    // This reference and the next point into the graph and are valid as long as it is.
    const std::vector<Value>& ItemsOf(const Value& value) const;
    const Instance& InstanceOf(const Value& value, std::string_view className) const;

    const Value& Member(const Instance& instance, std::string_view name);
    void Descend();
    void Spend(std::size_t work);

    const ObjectGraph& graph;
    // From an object's index and the wanted type to the object made for it. A shared_ptr<void>
    // still destroys it as its real type.
    std::map<std::pair<std::size_t, std::type_index>, std::shared_ptr<void>> shared;
    int depth = 0;
    // Only ever falls, unlike `depth`, so it also stops graphs that are shallow but repeat an
    // object many times.
    std::size_t workLeft;
};

}  // namespace RVFramework::Nrbf

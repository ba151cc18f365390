// Turns a typed object and all that it reaches into an object graph.
#pragma once

#include <map>
#include <typeindex>
#include <utility>

#include "framework/serialization/serializable.h"

namespace RVFramework::Nrbf {

// Walks a value depth first. Add yields a primitive in place or a reference, and Store builds the
// object for a slot reserved beforehand. The slot comes before those of its contents, so a root
// that is not null has index 0.
class Encoder {
public:
    template <class T>
    static ObjectGraph Encode(const T& root) {
        Encoder encoder;
        // The root must be a reference, but Add would return a bare primitive, so a number or flag
        // is boxed by Store instead.
        if constexpr (Scalar<T>) {
            encoder.graph.root = encoder.Store(root, encoder.Reserve());
        } else if (const Value value = encoder.Add(root); std::holds_alternative<Reference>(value)) {
            encoder.graph.root = std::get<Reference>(value);
        }
        // A member is not moved implicitly on return; without std::move the whole graph would be
        // copied.
        return std::move(encoder.graph);
    }

private:
    template <class T>
    Value Add(const T& value) {
        if constexpr (Scalar<T>) {
            return ToPrimitive(value);
        } else {
            // Values held directly get a new object each time; only those behind a shared_ptr are
            // recognized again.
            return Store(value, Reserve());
        }
    }

    template <class T>
    Value Add(const std::shared_ptr<T>& pointer) {
        if (!pointer) return Null{};
        // The type belongs to the key because an object and its first member can have the same
        // address.
        const Identity identity{pointer.get(), typeid(T)};
        if (const auto known = shared.find(identity); known != shared.end()) return known->second;
        // Known before its members are visited, so that a cycle ends here.
        return Store(*pointer, shared[identity] = Reserve());
    }

    template <class T>
    Reference Store(const T& value, Reference place) {
        Descend();
        Object object = Build(value);
        --depth;
        // Placed by index after Build has returned, since building may append objects and move the
        // vector's storage.
        graph.objects[place.index] = std::move(object);
        return place;
    }

    Object Build(const std::string& text) { return text; }

    template <Scalar T>
    Object Build(const T& value) {
        return Instance{Intern({TypeName<T>(), {std::string(kBoxedMember)}, true}), {ToPrimitive(value)}};
    }

    template <List T>
    Object Build(const T& list) {
        using Item = typename T::value_type;
        Array array = EmptyArray<Item>();
        for (const Item& item : list) {
            array.items.push_back(Add(item));
        }
        return array;
    }

    template <Dictionary T>
    Object Build(const T& dictionary) {
        Array keys = EmptyArray<KeyOf<T>>();
        Array values = EmptyArray<MappedOf<T>>();
        // Both arrays grow together, so equal positions belong to one entry, as Decoder expects.
        for (const auto& [key, value] : dictionary) {
            keys.items.push_back(Add(key));
            values.items.push_back(Add(value));
        }
        // The arrays are appended after the entries' own objects. A root map {1: "a", 2: "b"}
        // takes slot 0, its texts 1 and 2, the keys 3 and the values 4.
        return Instance{Intern({TypeName<T>(), {std::string(kKeysMember), std::string(kValuesMember)}}),
                        {Append(std::move(keys)), Append(std::move(values))}};
    }

    template <Record T>
    Object Build(const T& record) {
        ClassShape shape{TypeName<T>()};
        std::vector<Value> members;
        // Name and value are added in the same step, so their positions agree, which
        // Decoder::Member relies on.
        T::Columns([&](std::string_view name, auto field) {
            shape.memberNames.emplace_back(name);
            members.push_back(Add(record.*field));
        });
        return Instance{Intern(std::move(shape)), std::move(members)};
    }

    template <class Item>
    static Array EmptyArray() {
        // The element type is recorded up front, so even an empty array of numbers states what it
        // holds.
        if constexpr (Scalar<Item>) {
            return {kPrimitiveTypeOf<Item>};
        } else {
            return {};
        }
    }

    Reference Append(Object object);
    // Holds a place with a default object until Store fills it, so references to it can be written
    // first.
    Reference Reserve() { return Append({}); }
    std::size_t Intern(ClassShape shape);
    void Descend();

    using Identity = std::pair<const void*, std::type_index>;

    ObjectGraph graph;
    // Keyed by raw address, which identifies an object only while it lives; the root must keep
    // everything alive and unchanged during Encode.
    std::map<Identity, Reference> shared;
    int depth = 0;
};

}  // namespace RVFramework::Nrbf

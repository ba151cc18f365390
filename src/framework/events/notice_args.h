// The values that travel with an event: `Broadcast(id, {kind, "text"})`, then `objects.Get<std::string>(1)`.
#pragma once

#include <any>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/ref.h"

class NoticeArgs {
public:
    // Every kind of text travels as a std::string, and a pointer to a scene object or component as a Ref.
    struct Value {
        template <class T>
        Value(T value) {
            if constexpr (std::convertible_to<T, std::string_view>) {
                held = std::string(std::string_view(value));
            } else if constexpr (std::convertible_to<T, const Referable*>) {
                held = Ref<std::remove_pointer_t<T>>(value);
            } else {
                held = std::move(value);
            }
        }

        std::any held;
    };

    NoticeArgs() = default;
    NoticeArgs(std::initializer_list<Value> values) : values(values) {}

    std::size_t Count() const { return values.size(); }
    bool IsEmpty() const { return values.empty(); }
    // This list with one more value in front.
    NoticeArgs Prepended(Value first) const;

    // Throws when the list is too short, or the value is of another type.
    template <class T>
    T Get(std::size_t position) const {
        const T* value = position < values.size() ? std::any_cast<T>(&values[position].held) : nullptr;
        if (!value) ThrowMismatch(position);
        return *value;
    }

private:
    [[noreturn]] static void ThrowMismatch(std::size_t position);

    std::vector<Value> values;
};

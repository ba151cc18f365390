// Weak handles. The world owns scene objects and they own components; everything else holds a Ref.
#pragma once

#include <concepts>
#include <cstddef>
#include <memory>

// The base of whatever a Ref can point to.
class Referable {
public:
    Referable() = default;
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;
    virtual ~Referable() { Expire(); }

    bool IsAlive() const { return *alive; }

protected:
    void Expire() { *alive = false; }

private:
    template <class>
    friend class Ref;
    friend class Lifecycle;

    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

[[noreturn]] void ThrowDeadRef();

// Tests false once its target is destroyed, and throws if it is used then.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* pointer) : target(pointer), alive(pointer ? pointer->Referable::alive : nullptr) {}
    Ref(T& reference) : Ref(&reference) {}
    template <class Derived>
    requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>) Ref(const Ref<Derived>& other)
        : Ref(other.Get()) {}

    // The target, or null.
    T* Get() const { return alive && *alive ? target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!Get()) ThrowDeadRef();
        return *target;
    }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* target = nullptr;
    std::shared_ptr<const bool> alive;
};

// A handler that calls a method of `target` for as long as that lives: `onClick.Add(Bind(ui, &UI::Close))`.
template <class Target, class Method, class... Arguments>
auto Bind(Target& target, Method method, Arguments... arguments) {
    return [handle = Ref<Target>(target), method, arguments...] {
        if (handle) (handle.Get()->*method)(arguments...);
    };
}

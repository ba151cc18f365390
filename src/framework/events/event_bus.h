// Publish and subscribe between parts of the game that do not call each other.
//
//     NoticeTool::RegisterNotice(NoticeEnum::FRAME_ADD, this, &RVFrameManager::add_frame);
//     NoticeTool::Broadcast(NoticeEnum::FRAME_ADD, {FrameEnum::UI_Message, text});
//
// A handler is a method that takes (event, const NoticeArgs&), only the arguments, or nothing.
#pragma once

#include <any>
#include <functional>
#include <map>
#include <typeindex>
#include <vector>

#include "engine/scene/ref.h"
#include "engine/scene/world_local.h"
#include "framework/events/notice_args.h"

// A method bound to an object. Two are equal when they name the same method of the same object.
class NoticeCall {
public:
    template <class Id, class Target, class Method>
    NoticeCall(Id noticeId, Target* object, Method method)
        : target(object), method(method), isSameMethod(&IsSameMethod<Method>) {
        call = [=](const NoticeArgs& objects) {
            if constexpr (std::is_invocable_v<Method, Target*, Id, const NoticeArgs&>) {
                (object->*method)(noticeId, objects);
            } else if constexpr (std::is_invocable_v<Method, Target*, const NoticeArgs&>) {
                (object->*method)(objects);
            } else {
                (object->*method)();
            }
        };
    }

    bool IsAlive() const { return static_cast<bool>(target); }
    void operator()(const NoticeArgs& objects) const { call(objects); }
    bool operator==(const NoticeCall& other) const {
        return target == other.target && isSameMethod(method, other.method);
    }

private:
    template <class Method>
    static bool IsSameMethod(const std::any& own, const std::any& other) {
        const Method* otherMethod = std::any_cast<Method>(&other);
        return otherMethod && *otherMethod == std::any_cast<Method>(own);
    }

    Ref<Referable> target;
    std::any method;
    bool (*isSameMethod)(const std::any&, const std::any&);
    std::function<void(const NoticeArgs&)> call;
};

// The handlers of one bus, by event and in order of registration.
class NoticeHandlers {
public:
    using Key = std::pair<std::type_index, int>;

    void Add(const Key& key, NoticeCall handler);
    void Remove(const Key& key, const NoticeCall& handler);
    void Call(const Key& key, const NoticeArgs& objects) const;
    void Clear() { g_calldict.clear(); }

private:
    bool IsListed(const Key& key, const NoticeCall& handler) const;

    std::map<Key, std::vector<NoticeCall>> g_calldict;
};

// The operations of a bus. `Bus::kCarries<Id>` tells which enumerations name its events.
template <class Bus>
class EventBus {
public:
    // Registering the same handler again changes nothing. It ends by itself when its object is destroyed.
    template <class Id, class Target, class Method>
    static void RegisterNotice(Id noticeId, Target* object, Method onEvent) {
        Handlers().Add(KeyOf(noticeId), NoticeCall(noticeId, object, onEvent));
    }

    template <class Id, class Target, class Method>
    static void UnRegisterNotice(Id noticeId, Target* object, Method onEvent) {
        Handlers().Remove(KeyOf(noticeId), NoticeCall(noticeId, object, onEvent));
    }

    // Calls the handler registered last first. A failing one is logged and the rest still run.
    template <class Id>
    static void Broadcast(Id noticeId, const NoticeArgs& objects = {}) {
        Handlers().Call(KeyOf(noticeId), objects);
    }

protected:
    static NoticeHandlers& Handlers() { return WorldLocal<OwnHandlers>(); }

private:
    struct OwnHandlers : NoticeHandlers {};

    template <class Id>
    static NoticeHandlers::Key KeyOf(Id noticeId) {
        static_assert(Bus::template kCarries<Id>, "not an event of this bus");
        return {typeid(Id), static_cast<int>(noticeId)};
    }
};

// The registry of modules: services that exist once, are made on first request and survive scene loads.
#pragma once

#include <map>
#include <string>
#include <typeindex>

#include "engine/scene/scene_object.h"

class BaseModule {
public:
    // Runs once, before the first request for the module returns.
    virtual void Init() = 0;

protected:
    ~BaseModule() = default;
};

class RootModule : public Component {
public:
    static RootModule& Instance();
    // Destroys the registry and every module at once.
    static void DestroyInstance();
    static std::string& LoginData();

    template <class T>
    T& GetModule() {
        if (const auto found = dict.find(typeid(T)); found != dict.end()) {
            return static_cast<T&>(*found->second);
        }
        T& made = AddHolder(typeid(T)).template Add<T>();
        dict[typeid(T)] = made;  // before Init, which may ask for this very module
        made.Init();
        return made;
    }

    // Forgets the modules but leaves their objects alive.
    void ClearAllModules() { dict.clear(); }

private:
    SceneObject& AddHolder(const std::type_info& moduleClass);

    static inline Ref<RootModule> instance;
    std::map<std::type_index, Ref<Component>> dict;
};

// The base of a module class T.
template <class T>
class Module : public Component, public BaseModule {
public:
    static T& Instance() { return RootModule::Instance().GetModule<T>(); }
};

/*
 * Makes the scene object that carries the module registry on first request, and takes it down
 * again. The holders that GetModule asks for are children of that object, so the modules live and
 * die with it.
 */
#include "framework/modules/root_module.h"

#include <cxxabi.h>

#include <cstdlib>

#include "engine/scene/world_local.h"

namespace {

constexpr const char* kRegistryName = "RootModule";

struct Login {
    std::string data;
};

std::string NameWithoutNamespace(const std::type_info& type) {
    // __cxa_demangle allocates with malloc, hence free as the deleter. On failure it returns null,
    // and the raw type name serves instead.
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    const std::string name = demangled ? demangled.get() : type.name();
    const std::size_t lastColon = name.rfind(':');
    // "RVGame::LocalModule" becomes "LocalModule".
    return lastColon == std::string::npos ? name : name.substr(lastColon + 1);
}

}  // namespace

RootModule& RootModule::Instance() {
    if (instance) return *instance;
    if (SceneObject* leftover = FindNamed(kRegistryName)) {
        leftover->SetParent(nullptr);
        leftover->Destroy();
    }
    SceneObject& object = NewObject(kRegistryName);
    instance = object.Add<RootModule>();
    object.KeepAcrossScenes();
    return *instance;
}

void RootModule::DestroyInstance() {
    // With no registry yet, this makes one first, so the steps below need no null test.
    RootModule& registry = Instance();
    registry.ClearAllModules();
    registry.Object().DestroyNow();
    instance = nullptr;
    // The login text lives outside the registry's object, so it has to be emptied separately.
    LoginData().clear();
}

std::string& RootModule::LoginData() {
    return WorldLocal<Login>().data;
}

SceneObject& RootModule::AddHolder(const std::type_info& moduleClass) {
    return Object().AddChild(NameWithoutNamespace(moduleClass));
}

// Fetches the remote configuration document, and quits the game when it demands a newer version.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "framework/modules/root_module.h"
#include "framework/remote/net_tools.h"

enum class LoadState { Loading, NetFail, PraseFail, Success };

class ConfigModule : public Module<ConfigModule> {
public:
    // The document's address, on the host that the setting "configHost" names.
    static std::string OSSURL();
    // Whether `myversion` is strictly lower. Throws unless both are two to four numbers joined by dots.
    static bool IsExpired(const std::string& myversion, const std::string& minversion);

    void Init() override;
    // Returns at once; the outcome arrives in State and in the values that the document holds.
    void CheckVersion();

    std::string MinVersion;
    std::optional<std::string> QQGroupUin;
    std::optional<std::string> QQGroupiOSKey;
    std::optional<std::string> QQGroupAndroidKey;
    std::optional<std::string> CustomStringID;
    std::int32_t CustomIntID = 0;
    bool CustomBoolID = false;
    float CustomFloatID = 0;
    std::optional<std::string> AppID;
    std::optional<std::string> AppKey;  // a secret: never log it, nor the document
    std::optional<std::string> VideoID;
    LoadState State = LoadState::Loading;

private:
    static Sequence GetRemoteContent(std::string url, RVFramework::NetTools::ContentCall delegatecall);
    LoadState Apply(const std::string& content);
    void ReadDocument(const std::string& content);
};

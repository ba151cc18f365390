/*
 * Downloads a JSON document, copies the keys it knows into the module's members and compares the
 * running version with the lowest one allowed. CheckVersion starts a sequence that polls the
 * request once a frame, and its callback sets State. Conversion helpers signal a bad value by
 * throwing, and Apply turns the exception into PraseFail.
 */
#include "framework/remote/config_module.h"

#include <nlohmann/json.hpp>

#include "engine/ports/device.h"
#include "engine/ports/ports.h"
#include "engine/ports/settings.h"
#include "engine/scene/application.h"
#include "framework/remote/web_request.h"
#include "framework/tools/parsing.h"
#include "framework/values/value_text.h"

using nlohmann::json;
using RVFramework::WebRequest;

namespace {

// As lists these compare the way versions do: a missing number is lower than any other.
std::vector<int> VersionNumbers(const std::string& version) {
    constexpr std::size_t kFewest = 2;
    constexpr std::size_t kMost = 4;
    std::vector<int> numbers;
    for (const std::string_view piece : Split(version, '.')) {
        numbers.push_back(ParseInteger<int>(piece));
    }
    // "1" is too short and "1.2.3.4.5" too long. A '-' anywhere is refused, so no number in the
    // list can be negative.
    if (numbers.size() < kFewest || numbers.size() > kMost || version.find('-') != std::string::npos) {
        throw std::invalid_argument("Not a version: " + version);
    }
    return numbers;
}

std::string AsText(const json& value) {
    // Only an absent key is skipped. A key that is present with null fails the document.
    if (value.is_null()) throw std::invalid_argument("A text is null");
    if (value.is_boolean()) return RVFramework::ValueText(value.get<bool>());
    // A string is taken without its JSON quotes, and a number such as 12 becomes the text "12".
    return value.is_string() ? value.get<std::string>() : value.dump();
}

std::string AsVersion(const json& value) {
    std::string version = AsText(value);
    // Called only for its exception: the text is kept, not the numbers.
    VersionNumbers(version);
    return version;
}

template <class Number>
Number AsWholeNumber(const json& value) {
    // A value written as 1.0 is refused, even for CustomFloatID, which is read as a whole number
    // and then converted.
    if (!value.is_number_integer()) throw std::invalid_argument("Not an integer");
    return static_cast<Number>(value.get<std::int64_t>());
}

bool AsFlag(const json& value) {
    // get<bool> throws for anything but a JSON boolean, so 1 or "true" fails the document.
    return value.get<bool>();
}

}  // namespace

std::string ConfigModule::OSSURL() {
    return CurrentPorts().settings.String("configHost") + "config.json";
}

bool ConfigModule::IsExpired(const std::string& myversion, const std::string& minversion) {
    // The lists are compared number by number, so 1.9 is lower than 1.10, which a comparison of
    // texts would get wrong. 1.2 is lower than 1.2.0.
    return VersionNumbers(myversion) < VersionNumbers(minversion);
}

void ConfigModule::Init() {
    // Until a document names another minimum, the running version is its own minimum and so is not
    // expired.
    MinVersion = CurrentPorts().device.Version();
}

void ConfigModule::CheckVersion() {
    State = LoadState::Loading;
    StartSequence(GetRemoteContent(OSSURL(), [this](bool success, const std::string& content) {
        State = success ? Apply(content) : LoadState::NetFail;
    }));
}

// The address is taken by value because the sequence outlives the call that starts it. On failure
// the callback gets an empty text, with no description.
Sequence ConfigModule::GetRemoteContent(std::string url, RVFramework::NetTools::ContentCall delegatecall) {
    const WebRequest request(url, WebRequest::kDocumentTimeoutSeconds);
    while (!request.IsDone()) {
        co_await NextFrame();
    }
    const HttpResponse& response = request.Response();
    delegatecall(response.Succeeded(), response.Succeeded() ? response.body : std::string());
}

LoadState ConfigModule::Apply(const std::string& content) {
    try {
        ReadDocument(content);
        // The running version must itself have two to four numbers, or IsExpired throws and the
        // result is PraseFail.
        if (IsExpired(CurrentPorts().device.Version(), MinVersion)) Application::Quit();
        return LoadState::Success;
    } catch (const std::exception&) {
        return LoadState::PraseFail;  // not logged: the parser's messages quote the document
    }
}

void ConfigModule::ReadDocument(const std::string& content) {
    const json document = json::parse(content);
    if (!document.is_object()) throw std::invalid_argument("The document is no object");
    // An absent key leaves its member as it was. Members are assigned one at a time, so those read
    // before a bad value keep their new contents.
    const auto take = [&](const char* key, auto& property, auto read) {
        if (document.contains(key)) property = read(document[key]);
    };
    take("MinVersion", MinVersion, AsVersion);
    take("QQGroupUin", QQGroupUin, AsText);
    take("QQGroupiOSKey", QQGroupiOSKey, AsText);
    take("QQGroupAndroidKey", QQGroupAndroidKey, AsText);
    take("CustomStringID", CustomStringID, AsText);
    take("CustomIntID", CustomIntID, AsWholeNumber<std::int32_t>);
    take("CustomBoolID", CustomBoolID, AsFlag);
    take("CustomFloatID", CustomFloatID, AsWholeNumber<float>);
    take("AppID", AppID, AsText);
    take("AppKey", AppKey, AsText);
    take("VideoID", VideoID, AsText);
}

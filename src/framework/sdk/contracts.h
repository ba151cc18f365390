// The contracts through which a build can reach outside account, analytics, advertising and other SDKs.
#pragma once

#include <any>
#include <functional>
#include <map>
#include <string>

// The numbers are explicit and skip 4 to 7, so adding an enumerator does not renumber the others.
enum class AccountEvent {
    onLoginSuccess = 0,
    onLoginFailed = 1,
    onLogoutSuccess = 2,
    onSwitchAccountSuccess = 3,
    onInitSuccess = 8,
    onInitFailed = 9,
    onExitSuccess = 10,
    onFuncSuccess = 11,
    onFuncFailed = 12,
};

enum class AccountFunction { SET_REGIST_TIME = 1 };

// Results come back through the callback given to InitSDK. Its std::any payload has no declared
// type, so the receiver must cast to exactly the type that the sender stored.
class iAccount {
public:
    using Callback = std::function<void(AccountEvent, const std::any&)>;

    virtual void InitSDK(Callback callback, bool review) = 0;
    virtual void ShowLogin() = 0;
    virtual void Logout() = 0;
    virtual void Switch() = 0;
    virtual std::string GetOnlineTime() = 0;

protected:
    // Protected and not virtual: an object cannot be deleted through this interface, so its owner
    // has to know the concrete type.
    ~iAccount() = default;
};

// Values also holds std::any, so whoever reads a dictionary must know which type belongs to each
// key.
class iAnalytics {
public:
    using Values = std::map<std::string, std::any>;

    virtual void InitSDK(const std::string& channel) = 0;
    virtual void SetAccount(const std::string& accountID, const std::string& accountName) = 0;
    virtual void OnReward(int value, const std::string& reason) = 0;
    virtual void OnPurchase(const std::string& reason, int count, int value) = 0;
    virtual void OnEvent(const std::string& key, const Values& dict) = 0;
    virtual void UserLevel(int level) = 0;
    virtual void StartStage(int stage) = 0;
    virtual void EndStage(bool success) = 0;

protected:
    ~iAnalytics() = default;
};

namespace RVFramework {

// The numbers follow the order, 0 to 5, so an enumerator added in the middle shifts those after
// it.
enum class AdEvent { onInitSuccess, onInitFailed, onLoadSuccess, onLoadFailed, onShowSuccess, onShowFailed };

class iAd {
public:
    using Callback = std::function<void(AdEvent, const std::string&)>;

    // ShowReward and LoadAd return nothing, which leaves this callback as the contract's way to
    // report how they ended.
    virtual void InitSDK(Callback callback) = 0;
    virtual void ShowReward() = 0;
    virtual bool Ready() = 0;
    virtual void LoadAd() = 0;

protected:
    ~iAd() = default;
};

// OtherSDKsModule makes these calls on each pointer that SDKMap::SDKs returns. The contract has no
// callback and no result.
class iSDK {
public:
    virtual void InitSDK(const std::string& channel, const std::string& defaultUserID) = 0;
    virtual void SetAccount(const std::string& accountID) = 0;

protected:
    ~iSDK() = default;
};

}  // namespace RVFramework

#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The client's settings across runs, shared by the GUI program and the
// host: an INI file "<config folder>/config.ini" (0600) under
// $XDG_CONFIG_HOME/QuorvelDorud. Every operation is static and safe from
// any thread; a setter writes through to the file at once, and
// ReadConfigEX picks up what the other process wrote.
//
// Texts are UTF-8 unless wide. Flags that callers compare as texts come
// back as "true"/"false" (GetTouchBack, GetKeepRatio: empty when never
// stored).
class ZRConfigSys {
public:
    // Loads the store; the first call makes the device id. Getters load it
    // themselves when nobody did.
    static void ReadConfig();
    // Re-reads the file, for values another process may have changed.
    static void ReadConfigEX();

    static std::wstring GetLanguage();
    static void SetLanguage(const std::wstring& language);

    // True in the test environment (settings key "DebugTest").
    static bool IsDebugTest();

    static bool IsAgreePrivacyPolicy();
    static void SetAgreePrivacyPolicy(bool agree);
    // The terms of service and the user-experience plan are one stored
    // answer: agreeing to the terms joins the plan, refusing leaves it.
    static bool IsAgreeTermsofService();
    static void SetAgreeTermsofService(bool agree);
    static bool IsAgreeUserExperiencePlan();

    static bool IsExtendScreen();
    static void SetExtendScreen(bool on);

    static std::string GetTouchBack();
    static void SetTouchBack(bool on);

    static std::string GetKeepRatio();
    static void SetKeepRatio(bool keep);

    // Clarity: "UHD", "HD" or "FL".
    static std::wstring GetHDMode();
    static void SetHDMode(const std::wstring& mode);

    static bool IsHexPincode();
    static void SetHexPincode(bool hex);

    // Start with the desktop session: an XDG autostart entry.
    static bool IsAutoRun();
    static void SetAutoRun(bool on);

    // The name this PC presents to receivers; the host name until the user
    // chooses one.
    static std::wstring GetDeviceNameW();
    static void SetDeviceName(const std::wstring& name);
    static bool IsDeviceModified();
    static void SetDeviceModified();

    // Links to receivers picked from the list: the time of the last one and
    // the discovery code that was used, by receiver id.
    static void SetLinkHistory(bool fromList, const std::string& id, const std::string& discoveryCode);
    // "month/day/year hour:minute" of the last link, or "".
    static std::string GetLastLinkTime(const std::string& id);
    static std::string GetDiscoveryPassword(const std::string& id);

    static bool IsFirstGranted();
    static void SetFirstGranted();

    static void SetIp(const std::string& ip);
    static std::string IP();

    // This PC's device id: made once, kept across runs.
    static std::string UUID();

    static void SetServiceVersion(const std::string& version);
    static std::string GetServiceVersion();

    // The application name of this edition (settings key "AppName").
    static std::string ReadJsonAppName();

    // Where usage reports would be sent ("UsageReportAddress"); empty by
    // default.
    static std::string GetUsageReportAddress();

    // Where the remote notices come from: an https address
    // ("RemoteConfigAddress", with "RemoteConfigCaFile" to trust a private
    // authority) or a local JSON file ("RemoteConfigFile"); both empty by
    // default, so no notices.
    static std::string GetRemoteConfigAddress();
    static std::string GetRemoteConfigCaFile();
    static std::string GetRemoteConfigFile();

    // The command that starts the local client service, as an argument
    // list ("ClientServiceCommand"); empty by default: nothing is started.
    static std::vector<std::string> GetClientServiceCommand();

    // Starts the virtual monitor program ZRExtendScreen (beside the
    // executable, standard input /dev/null) unless the one this program
    // started still runs; true when it runs afterwards. This program's
    // executable name goes first to "<runtime folder>/DorudMemory_PQMName"
    // (mode 0600): the program ends itself once no process of that name
    // runs.
    static bool StartExtendScreenExe();
    // Stops the ZRExtendScreen process this program started, by its
    // process id; nothing when there is none.
    static void CloseExtendScreenExe();

    // Addresses of the product's pages, shared by every window that shows
    // or opens them; empty by default (the text is shown without a link
    // and nothing opens).
    static std::string GetTermsOfServiceAddress();   // "TermsOfServiceAddress"
    static std::string GetPrivacyPolicyAddress();    // "PrivacyPolicyAddress"
    static std::string GetPlanTermsAddress();        // "PlanTermsAddress"
    static std::string GetUserExperienceAddress();   // "UserExperienceAddress"

    // The update gateway of one environment, as the host's update client
    // uses it. Environments: "test", "release", "Lumora", "Tessaview"
    // (the two editions share release's address and secret). Settings,
    // all empty by default (the deployment supplies them):
    // "OtaTestBaseUrl", "OtaTestSecret", "OtaReleaseBaseUrl",
    // "OtaReleaseSecret", and "Ota<Test|Release|Lumora|Tessaview>AppKey";
    // the gateway key "OtaGatewayKey" (default "wqz-ubr-kex").
    struct OtaServerSettings {
        std::string baseUrl;
        std::string gatewayKey;
        std::string secret;
        std::string appKey;
    };
    static OtaServerSettings GetOtaServerSettings(const std::string& environment);
    // Whether the gateway this program's updates come from has an address
    // (with "DebugTest" the test one, else release's, which the editions
    // share): without one no update is looked for.
    static bool IsUpdateServerSet();
    // The module named inside the signed text ("OtaSignModule", default
    // "moduleifp-ota-platform") and in the "module:" header
    // ("OtaHeaderModule", default "roz-ota-platform").
    static std::string GetOtaSignModule();
    static std::string GetOtaHeaderModule();
    // A CA file to trust for the gateway and the downloads ("OtaCaFile");
    // empty: the system's store.
    static std::string GetOtaCaFile();

    // The USB vendor id of the casting dongle ("DongleVendorId", four
    // hexadecimal digits); a stored value of another form gives the default.
    static uint16_t GetDongleVendorId();
    // The marker file the client writes on the dongle before each file
    // read ("DongleMarkerPath": "/data/" and 57 of [a-z0-9]); a stored
    // value of another form gives the default.
    static std::string GetDongleMarkerPath();

    static std::string GetPolicyId();
    static void SetPolicyId(const std::string& policyId);

    // Writes the path of the given kind into `buffer` (at most `size`
    // bytes, zero-terminated) and returns it: "exe" the executable's file
    // name, "dir" its folder, "data" the application data folder, "log"
    // the log folder. An unknown kind gives an empty text.
    static char* GetPath(const std::string& kind, char* buffer, size_t size = 2056);

    // The settings file, for tests and diagnostics.
    static std::string FilePath();
    // Drops the loaded store so the next call loads the file anew, as a
    // new process would.
    static void Unload();
};

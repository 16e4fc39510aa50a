#pragma once

#include <json/value.h>

#include <string>

// Usage events. Each event is appended as one JSON line (time, event name,
// its values) to "<log folder>/usage-events.jsonl" while reporting runs;
// nothing is recorded before Init or while StopReport(true) holds (the
// user has not joined the user-experience plan). Nothing is uploaded: the
// report address is only a setting ("UsageReportAddress") that
// GetFormStrategyBaseUrl answers for.
class OrbiskReport {
public:
    static void Init(bool debugTest);
    static void StopReport(bool stop);
    static bool IsReporting();
    // True once a report address (https) is configured.
    static bool GetFormStrategyBaseUrl();

    // Records one event with its values (an object, or null for none).
    static void Report(const std::string& event, const Json::Value& values = Json::Value());
    // The file events go to.
    static std::string EventFilePath();

    // Named events, as the windows and controllers report them.
    static void AboutUse() { Report("AboutUse"); }
    static void AboutVersion() { Report("AboutVersion"); }
    static void AboutUpdate() { Report("AboutUpdate"); }
    static void AboutUpdateCancel() { Report("AboutUpdateCancel"); }
    static void AboutService() { Report("AboutService"); }
    static void AboutPrivacy() { Report("AboutPrivacy"); }
    static void ClientUpdate(bool update) { Report("ClientUpdate", Flag(update)); }

    static void ConnectSearch() { Report("ConnectSearch"); }
    static void ConnectInput(bool hexPinCode) { Report("ConnectInput", Flag(hexPinCode)); }
    static void ConnectSearchIsSuccess(bool ok) { Report("ConnectSearchIsSuccess", Flag(ok)); }
    static void ConnectInputIsSuccess(bool ok) { Report("ConnectInputIsSuccess", Flag(ok)); }
    static void ConnectReconnect(bool accepted) { Report("ConnectReconnect", Flag(accepted)); }
    static void ConnectCancel() { Report("ConnectCancel"); }
    static void ConnectDisconnect() { Report("ConnectDisconnect"); }

    static void DevicesRequestControl(int deviceType, int requestType, bool accepted);
    static void DevicesTouchAuthority(bool granted) { Report("DevicesTouchAuthority", Flag(granted)); }
    static void DevicesControlClose(int deviceType, int requestType);
    static void DevicesShowClientScreen() { Report("DevicesShowClientScreen"); }
    static void DevicesDisconnect() { Report("DevicesDisconnect"); }
    static void DevicesEnterDeviceList() { Report("DevicesEnterDeviceList"); }
    static void DevicesExitDeviceList() { Report("DevicesExitDeviceList"); }
    static void DevicesCancelDeviceManager() { Report("DevicesCancelDeviceManager"); }
    static void DevicesDisconnectAll() { Report("DevicesDisconnectAll"); }

    static void MirrorStart(int type) { Report("MirrorStart", Number(type)); }
    static void MirrorSwitch(int type) { Report("MirrorSwitch", Number(type)); }
    static void MirrorPause() { Report("MirrorPause"); }
    static void MirrorContinue() { Report("MirrorContinue"); }
    static void MirrorClose() { Report("MirrorClose"); }
    static void MirrorStartKeyboard() { Report("MirrorStartKeyboard"); }
    static void MirrorMirroringDomination() { Report("MirrorMirroringDomination"); }
    static void MirrorKeepRatioSwitch(bool on) { Report("MirrorKeepRatioSwitch", Flag(on)); }
    static void MirrorTouchBackSwitch(bool on) { Report("MirrorTouchBackSwitch", Flag(on)); }
    static void MirrorBothMirrorAndDesktopSync(bool on) { Report("MirrorBothMirrorAndDesktopSync", Flag(on)); }
    static void MirrorDesktopSyncUse() { Report("MirrorDesktopSyncUse"); }
    static void MirrorDesktopSyncStop() { Report("MirrorDesktopSyncStop"); }
    static void MirrorDongleStart() { Report("MirrorDongleStart"); }

    static void NotifyWindowSourceAndResult(int deviceType, int functionType, bool accepted);

    static void SettingsUse() { Report("SettingsUse"); }
    static void SettingsChangeName(bool saved) { Report("SettingsChangeName", Flag(saved)); }
    static void SettingsUserPlan(bool on) { Report("SettingsUserPlan", Flag(on)); }
    static void SettingsUserPlanProtocol() { Report("SettingsUserPlanProtocol"); }
    static void SettingsLanguageChange() { Report("SettingsLanguageChange"); }
    static void SettingsBoot(bool on) { Report("SettingsBoot", Flag(on)); }

private:
    static Json::Value Flag(bool value);
    static Json::Value Number(int value);
};

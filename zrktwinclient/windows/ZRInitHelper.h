#pragma once

#include <string>

// The role name the GUI program hands to the client/server single-instance
// lock.
inline constexpr char kClientRoleName[] = "Client";

// Start-up services of the GUI program.
class ZRInitHelper {
public:
    static constexpr char kServiceName[] = "ZRKTClientService";
    static constexpr char kServiceImageName[] = "ZRKTClientService.exe";

    // Reads the settings.
    static void InitConfig();
    // Sets the interface language from the settings.
    static void InitLanguage();
    // Starts the local client service unless its process runs already. The
    // service's command comes from the settings ("ClientServiceCommand");
    // without one nothing is started. Failures are only logged.
    static void LaunchService();

    // The id of a running process (not this one) whose program name equals
    // `name` ignoring case, with or without an ".exe" ending; 0 for none.
    static int FindProcessId(const std::string& name);
};

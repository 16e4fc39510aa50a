#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>

// How the join treats the network; only recorded here.
enum ConnectionMode { ConnectionModeAuto = 0, ConnectionModeManual = 1 };

// What joins a Wi-Fi network: NetworkManager by default, a fake in tests.
class AirjoinBackend {
public:
    virtual ~AirjoinBackend() = default;
    // Joins `ssid` with `key` (UTF-8; the key may be empty for an open
    // network) within `timeoutSeconds`; true when the PC is on it.
    virtual bool Join(const std::string& ssid, const std::string& key, int timeoutSeconds) = 0;
    virtual void Leave(const std::string& ssid) = 0;
};

// One join of a Wi-Fi network. AsynConnectWlan returns at once; `done`
// is called once, later, on the join's own thread, with whether the PC
// joined, and without any lock of this object held. Destroying the object
// before that cancels the call; when the call is running, the destructor
// waits for it to return (so never destroy it holding a lock that `done`
// takes).
class Airjoin {
public:
    Airjoin(const std::wstring& ssid, const std::wstring& key, std::function<void(bool)> done);
    ~Airjoin();
    Airjoin(const Airjoin&) = delete;
    Airjoin& operator=(const Airjoin&) = delete;

    // Only recorded: NetworkManager chooses these itself.
    void SetConnectionMode(ConnectionMode mode);
    void SetBackgroundScan(bool on);
    void SetMediaStreamingMode(bool on);

    void AsynConnectWlan(int timeoutSeconds);
    void DisConnectWlan();

    ConnectionMode GetConnectionMode() const { return mode_; }
    bool GetBackgroundScan() const { return backgroundScan_; }
    bool GetMediaStreamingMode() const { return mediaStreaming_; }

    // The backend of objects made from now on; null brings back
    // NetworkManager.
    static void SetBackendForTesting(std::shared_ptr<AirjoinBackend> backend);

private:
    struct Shared;

    std::string ssid_;
    std::string key_;
    std::shared_ptr<AirjoinBackend> backend_;
    std::shared_ptr<Shared> shared_;
    ConnectionMode mode_ = ConnectionModeAuto;
    bool backgroundScan_ = true;
    bool mediaStreaming_ = false;
};

// NetworkManager through nmcli, always with an argument list: a profile
// for the network without its key, then "connection up" with the key in
// a password file (0600, in the runtime folder, removed at once).
class NmcliAirjoinBackend : public AirjoinBackend {
public:
    bool Join(const std::string& ssid, const std::string& key, int timeoutSeconds) override;
    void Leave(const std::string& ssid) override;

    // The profile name used for `ssid`.
    static std::string ProfileName(const std::string& ssid);
};

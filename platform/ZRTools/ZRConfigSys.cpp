/*
 * Keeps the settings in one QSettings object for the whole process, over an INI file, behind typed
 * getters and setters. Access to it holds storeMutex; the helpers ending in Locked expect the
 * caller to hold it already. The first use opens the file through StoreLocked, which also repairs
 * a file that does not read and makes the device id. Setters sync at once, while getters answer
 * from the loaded store, so another process's change shows up after a sync. The autostart entry
 * and the ZRExtendScreen process are handled by other modules and only forwarded to here.
 */
#include "platform/ZRTools/ZRConfigSys.h"

#include "platform/ZRTools/AutostartEntry.h"
#include "platform/ZRTools/ExtendScreenProcess.h"
#include "platform/logging/Logger.h"
#include "platform/os/AppPaths.h"
#include "platform/os/SharedNameFile.h"

#include <QDateTime>
#include <QLockFile>
#include <QRegularExpression>
#include <QSettings>
#include <QUuid>

#include <cstring>
#include <utility>
#include <vector>
#include <fcntl.h>
#include <memory>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Keys of the settings file.
// Where ZRExtendScreen finds this program's executable name.
constexpr char kExtendScreenNameFile[] = "DorudMemory_PQMName";
constexpr size_t kExtendScreenNameSize = 2056;
constexpr char kLanguage[] = "Language";
constexpr char kDebugTest[] = "DebugTest";
constexpr char kAgreePrivacyPolicy[] = "AgreePrivacyPolicy";
constexpr char kAgreeTermsOfService[] = "AgreeTermsOfService";
constexpr char kExtendScreen[] = "ExtendScreen";
constexpr char kTouchBack[] = "TouchBack";
constexpr char kKeepRatio[] = "KeepRatio";
constexpr char kHDMode[] = "HDMode";
constexpr char kHexPincode[] = "HexPincode";
constexpr char kDeviceName[] = "DeviceName";
constexpr char kDeviceModified[] = "DeviceModified";
constexpr char kFirstGranted[] = "FirstGranted";
constexpr char kIp[] = "Ip";
constexpr char kUuid[] = "UUID";
constexpr char kServiceVersion[] = "ServiceVersion";
constexpr char kAppName[] = "AppName";
constexpr char kPolicyId[] = "PolicyId";
constexpr char kUsageReportAddress[] = "UsageReportAddress";
constexpr char kRemoteConfigAddress[] = "RemoteConfigAddress";
constexpr char kRemoteConfigCaFile[] = "RemoteConfigCaFile";
constexpr char kRemoteConfigFile[] = "RemoteConfigFile";
constexpr char kClientServiceCommand[] = "ClientServiceCommand";
constexpr char kDongleVendorId[] = "DongleVendorId";
constexpr char kDongleMarkerPath[] = "DongleMarkerPath";
constexpr char kDefaultDongleVendorId[] = "3a1f";
constexpr char kDefaultDongleMarkerPath[] = "/data/q7d2k9m4x1c8v5b3n6z0w2e4r7t9y1u3i5o8p0a2s4d6f8g1h3j5l7k9m";
constexpr char kDefaultAppName[] = "QuorvelDorud";
constexpr char kLinkTimeFormat[] = "MM/dd/yyyy hh:mm";

// Guards store and storePath. It is not recursive: code that holds it must use StoreLocked and
// SyncLocked, since calling Get or Set would lock it a second time.
std::mutex storeMutex;
std::unique_ptr<QSettings> store;
// Set when StoreLocked opens the store and worked out again at each opening, so a changed
// configuration folder takes effect after Unload.
std::string storePath;

std::string PathOfStore() { return zr::os::ConfigFolder() + "/config.ini"; }

// Writes pending changes and merges what other processes wrote. A file
// that did not read is reported once, where it is loaded; only a failed
// write is "not written".
void SyncLocked()
{
    store->sync();
    // The mode is set again after each sync because QSettings may write by replacing the file, and
    // the new one need not keep 0600.
    chmod(storePath.c_str(), 0600);
    if (store->status() == QSettings::AccessError)
        ZRLOG(2, "ZRConfigSys::Sync") << "settings file not written: " << storePath;
}

// A settings file that does not read: QSettings keeps what it could read
// and writes only that back. Said once, with what was kept; the file is
// written again at once in a form that reads, and read afresh, so that
// later syncs report only their own faults.
void RecoverUnreadableStoreLocked()
{
    if (store->status() != QSettings::FormatError)
        return;
    const QStringList kept = store->allKeys();
    ZRLOG(2, "ZRConfigSys::ReadConfig") << "settings file does not read: " << storePath << "; kept "
                                        << kept.size() << " settings: " << kept.join(", ").toStdString();
    // The values are copied out first, because the old store and the file's content are both
    // dropped below.
    std::vector<std::pair<QString, QVariant>> values;
    for (const QString& key : kept)
        values.emplace_back(key, store->value(key));
    // The destructor writes pending changes, so the old object has to go before the file is
    // emptied. The new object also starts without the old FormatError, which would otherwise stay
    // in its status.
    store.reset();
    const int fd = open(storePath.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd >= 0)
        close(fd);
    store = std::make_unique<QSettings>(QString::fromStdString(storePath), QSettings::IniFormat);
    store->setFallbacksEnabled(false);
    for (const auto& [key, value] : values)
        store->setValue(key, value);
    SyncLocked();
}

// Two processes may start at once on a new machine: the id is made under
// a file lock so both end up with the same one (not QSettings' own
// "<file>.lock", which sync() takes itself).
void EnsureUuidLocked()
{
    if (store->contains(kUuid))
        return;
    QLockFile guard(QString::fromStdString(storePath + ".uuid.lock"));
    // A lock older than five seconds counts as left over, so a process that died while holding it
    // does not block the next start for good.
    guard.setStaleLockTime(5000);
    guard.tryLock(5000);
    // Looks again under the lock: if another process stored its id since the check above, this
    // sync brings it in and no second one is made. The guard is released at the end of the
    // function, after the new id has been written.
    store->sync();
    if (!store->contains(kUuid)) {
        store->setValue(kUuid, QUuid::createUuid().toString(QUuid::WithoutBraces));
        SyncLocked();
    }
}

// Opens the store on first use, or on the first use after Unload; the caller must hold storeMutex.
// The steps depend on their order: the folder must exist before the file can be created, and
// recovery comes before the id so that the id is added to a store that reads. The reference is
// good only until the store is reset, so it must not be kept beyond the lock.
QSettings& StoreLocked()
{
    if (!store) {
        zr::os::MakeFolders(zr::os::ConfigFolder());
        storePath = PathOfStore();
        // Created private before QSettings ever writes it.
        const int fd = open(storePath.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd >= 0)
            close(fd);
        store = std::make_unique<QSettings>(QString::fromStdString(storePath), QSettings::IniFormat);
        store->setFallbacksEnabled(false);
        RecoverUnreadableStoreLocked();
        EnsureUuidLocked();
    }
    return *store;
}

// Returns a copy, so callers convert it after the lock is released. A missing key without a
// fallback gives an invalid QVariant, which toString turns into an empty text and toBool into
// false.
QVariant Get(const char* key, const QVariant& fallback = {})
{
    std::lock_guard<std::mutex> lock(storeMutex);
    return StoreLocked().value(key, fallback);
}

// The change and its sync share one lock, so no other thread's change comes between them. The sync
// also merges what other processes wrote, so setting one key can refresh others.
void Set(const QString& key, const QVariant& value)
{
    std::lock_guard<std::mutex> lock(storeMutex);
    StoreLocked().setValue(key, value);
    SyncLocked();
}

// An absent key gives an empty text, which keeps "never stored" apart from a stored false. Values
// loaded from the INI file are texts, and toBool reads "false", "0" and an empty text as false.
std::string BoolText(const char* key)
{
    const QVariant v = Get(key);
    if (!v.isValid())
        return {};
    return v.toBool() ? "true" : "false";
}

// Receiver ids come from the network: hex keeps them from forming groups
// or odd keys in the file.
QString HistoryKey(const std::string& id, const char* field)
{
    // The id "a/1" with the field "Time" gives "LinkHistory/612f31/Time"; unencoded, its slash
    // would open another group.
    return QString("LinkHistory/%1/%2")
        .arg(QString::fromLatin1(QByteArray::fromStdString(id).toHex()), field);
}

// The last byte of the buffer is never offered to gethostname, so the name stays zero-terminated
// even when it is cut. A failed call or an empty name gives the default application name.
std::wstring DefaultDeviceName()
{
    char host[256] = {};
    if (gethostname(host, sizeof host - 1) != 0 || host[0] == '\0')
        return QString(kDefaultAppName).toStdWString();
    return QString::fromLocal8Bit(host).toStdWString();
}

}  // namespace

void ZRConfigSys::ReadConfig()
{
    std::lock_guard<std::mutex> lock(storeMutex);
    StoreLocked();
}

// On a loaded store StoreLocked changes nothing; it is the sync that brings in the other process's
// values, and it writes pending ones as well.
void ZRConfigSys::ReadConfigEX()
{
    std::lock_guard<std::mutex> lock(storeMutex);
    StoreLocked();
    SyncLocked();
}

std::string ZRConfigSys::FilePath()
{
    std::lock_guard<std::mutex> lock(storeMutex);
    // Opens the store first, because storePath is empty until then.
    StoreLocked();
    return storePath;
}

// Writes pending changes before dropping the store, and does nothing when none is loaded. A
// QSettings reference taken earlier is invalid afterwards.
void ZRConfigSys::Unload()
{
    std::lock_guard<std::mutex> lock(storeMutex);
    if (store)
        store->sync();
    store.reset();
}

std::wstring ZRConfigSys::GetLanguage() { return Get(kLanguage).toString().toStdWString(); }
void ZRConfigSys::SetLanguage(const std::wstring& language)
{
    Set(kLanguage, QString::fromStdWString(language));
}

bool ZRConfigSys::IsDebugTest() { return Get(kDebugTest, false).toBool(); }

bool ZRConfigSys::IsAgreePrivacyPolicy() { return Get(kAgreePrivacyPolicy, false).toBool(); }
void ZRConfigSys::SetAgreePrivacyPolicy(bool agree) { Set(kAgreePrivacyPolicy, agree); }
bool ZRConfigSys::IsAgreeTermsofService() { return Get(kAgreeTermsOfService, false).toBool(); }
void ZRConfigSys::SetAgreeTermsofService(bool agree) { Set(kAgreeTermsOfService, agree); }
bool ZRConfigSys::IsAgreeUserExperiencePlan() { return IsAgreeTermsofService(); }

bool ZRConfigSys::IsExtendScreen() { return Get(kExtendScreen, false).toBool(); }
void ZRConfigSys::SetExtendScreen(bool on) { Set(kExtendScreen, on); }

std::string ZRConfigSys::GetTouchBack() { return BoolText(kTouchBack); }
void ZRConfigSys::SetTouchBack(bool on) { Set(kTouchBack, on); }

std::string ZRConfigSys::GetKeepRatio() { return BoolText(kKeepRatio); }
void ZRConfigSys::SetKeepRatio(bool keep) { Set(kKeepRatio, keep); }

std::wstring ZRConfigSys::GetHDMode() { return Get(kHDMode).toString().toStdWString(); }
void ZRConfigSys::SetHDMode(const std::wstring& mode) { Set(kHDMode, QString::fromStdWString(mode)); }

bool ZRConfigSys::IsHexPincode() { return Get(kHexPincode, false).toBool(); }
void ZRConfigSys::SetHexPincode(bool hex) { Set(kHexPincode, hex); }

// Nothing about this is kept in the settings file; the answer is what AutostartEntryExists reports
// at the moment of the call.
bool ZRConfigSys::IsAutoRun() { return zr::tools::AutostartEntryExists(); }
void ZRConfigSys::SetAutoRun(bool on)
{
    if (!on) {
        zr::tools::RemoveAutostartEntry();
        return;
    }
    // A failure is only logged, so a caller that needs the outcome has to ask IsAutoRun.
    if (!zr::tools::WriteAutostartEntry(zr::os::ExecutablePath()))
        ZRLOG(2, "ZRConfigSys::SetAutoRun") << "autostart entry not written";
}

// An empty stored name counts as none chosen, so storing an empty text brings the host name back.
std::wstring ZRConfigSys::GetDeviceNameW()
{
    const QString name = Get(kDeviceName).toString();
    return name.isEmpty() ? DefaultDeviceName() : name.toStdWString();
}
void ZRConfigSys::SetDeviceName(const std::wstring& name)
{
    Set(kDeviceName, QString::fromStdWString(name));
}
bool ZRConfigSys::IsDeviceModified() { return Get(kDeviceModified, false).toBool(); }
void ZRConfigSys::SetDeviceModified() { Set(kDeviceModified, true); }

// Stores nothing for a link that was not picked from the list or has no id. Time and code are set
// under one lock with one sync, so other threads here see both from the same link; Set would take
// the lock again, so the store is used directly.
void ZRConfigSys::SetLinkHistory(bool fromList, const std::string& id, const std::string& discoveryCode)
{
    if (!fromList || id.empty())
        return;
    std::lock_guard<std::mutex> lock(storeMutex);
    QSettings& s = StoreLocked();
    s.setValue(HistoryKey(id, "Time"), QDateTime::currentDateTime().toString(Qt::ISODate));
    s.setValue(HistoryKey(id, "Code"), QString::fromStdString(discoveryCode));
    SyncLocked();
}

// The time is stored in ISO form and formatted only here, so the shown format can change without
// touching stored values. A missing or unreadable time parses as invalid and gives an empty text.
// Hours run from 00 to 23: three in the afternoon shows as 15:00.
std::string ZRConfigSys::GetLastLinkTime(const std::string& id)
{
    QVariant value;
    {
        std::lock_guard<std::mutex> lock(storeMutex);
        value = StoreLocked().value(HistoryKey(id, "Time"));
    }
    const QDateTime time = QDateTime::fromString(value.toString(), Qt::ISODate);
    return time.isValid() ? time.toString(kLinkTimeFormat).toStdString() : std::string();
}

std::string ZRConfigSys::GetDiscoveryPassword(const std::string& id)
{
    std::lock_guard<std::mutex> lock(storeMutex);
    return StoreLocked().value(HistoryKey(id, "Code")).toString().toStdString();
}

bool ZRConfigSys::IsFirstGranted() { return Get(kFirstGranted, false).toBool(); }
void ZRConfigSys::SetFirstGranted() { Set(kFirstGranted, true); }

void ZRConfigSys::SetIp(const std::string& ip) { Set(kIp, QString::fromStdString(ip)); }
std::string ZRConfigSys::IP() { return Get(kIp).toString().toStdString(); }

// Needs no fallback, because opening the store has already made an id when there was none.
std::string ZRConfigSys::UUID() { return Get(kUuid).toString().toStdString(); }

void ZRConfigSys::SetServiceVersion(const std::string& version)
{
    Set(kServiceVersion, QString::fromStdString(version));
}
std::string ZRConfigSys::GetServiceVersion() { return Get(kServiceVersion).toString().toStdString(); }

// The default stands in only for an absent key; a stored empty text comes back empty.
std::string ZRConfigSys::ReadJsonAppName()
{
    return Get(kAppName, QString(kDefaultAppName)).toString().toStdString();
}

std::string ZRConfigSys::GetUsageReportAddress()
{
    return Get(kUsageReportAddress).toString().toStdString();
}

std::string ZRConfigSys::GetRemoteConfigAddress() { return Get(kRemoteConfigAddress).toString().toStdString(); }
std::string ZRConfigSys::GetRemoteConfigCaFile() { return Get(kRemoteConfigCaFile).toString().toStdString(); }
std::string ZRConfigSys::GetRemoteConfigFile() { return Get(kRemoteConfigFile).toString().toStdString(); }

// The form is checked before converting, so the number always fits 16 bits: "3a1f" gives 14879. A
// text such as "0x3a" is four characters long but fails on the x, and the default is used.
uint16_t ZRConfigSys::GetDongleVendorId()
{
    static const QRegularExpression form("^[0-9a-fA-F]{4}$");
    QString text = Get(kDongleVendorId, kDefaultDongleVendorId).toString();
    if (!form.match(text).hasMatch())
        text = kDefaultDongleVendorId;
    return static_cast<uint16_t>(text.toUInt(nullptr, 16));
}

// An accepted value has 63 characters, "/data/" and 57 more. Since those allow no slash or dot, it
// names an entry directly in that folder; anything else gives the default.
std::string ZRConfigSys::GetDongleMarkerPath()
{
    static const QRegularExpression form("^/data/[a-z0-9]{57}$");
    const QString text = Get(kDongleMarkerPath, kDefaultDongleMarkerPath).toString();
    return form.match(text).hasMatch() ? text.toStdString() : std::string(kDefaultDongleMarkerPath);
}

// In the INI file commas separate the arguments. A single text gives a list of one, and an absent
// key gives an empty list.
std::vector<std::string> ZRConfigSys::GetClientServiceCommand()
{
    std::vector<std::string> command;
    for (const QString& part : Get(kClientServiceCommand).toStringList())
        command.push_back(part.toStdString());
    return command;
}

bool ZRConfigSys::StartExtendScreenExe()
{
    // The program ends itself once no process of this name runs; the name
    // is written before it starts, so its first look finds it.
    if (!zr::os::WriteSharedNameFile(kExtendScreenNameFile, zr::os::ExecutableName(), kExtendScreenNameSize))
        ZRLOG(2, "ZRConfigSys::StartExtendScreenExe") << "cannot write the program name for ZRExtendScreen";
    // A name that could not be written is only logged: the start is still tried, and its result
    // alone is returned.
    return zr::tools::ExtendScreenProcess::Start(zr::os::ExecutableFolder() + "/ZRExtendScreen", {});
}

void ZRConfigSys::CloseExtendScreenExe() { zr::tools::ExtendScreenProcess::Close(); }

std::string ZRConfigSys::GetTermsOfServiceAddress() { return Get("TermsOfServiceAddress").toString().toStdString(); }
std::string ZRConfigSys::GetPrivacyPolicyAddress() { return Get("PrivacyPolicyAddress").toString().toStdString(); }
std::string ZRConfigSys::GetPlanTermsAddress() { return Get("PlanTermsAddress").toString().toStdString(); }
std::string ZRConfigSys::GetUserExperienceAddress() { return Get("UserExperienceAddress").toString().toStdString(); }

// Address and secret come from the shared prefix, the application key from the edition's own.
// "Lumora" therefore reads OtaReleaseBaseUrl, OtaReleaseSecret and OtaLumoraAppKey. A name that is
// not known reads release's keys, so the caller's text becomes part of a key only for the two
// editions.
ZRConfigSys::OtaServerSettings ZRConfigSys::GetOtaServerSettings(const std::string& environment)
{
    const bool test = environment == "test";
    const QString shared = test ? "OtaTest" : "OtaRelease";
    QString edition = "OtaRelease";
    if (test)
        edition = "OtaTest";
    else if (environment == "Lumora" || environment == "Tessaview")
        edition = QString("Ota") + QString::fromStdString(environment);
    const auto text = [](const QString& key, const char* fallback = "") {
        // The temporary byte array lives until the whole expression ends, so the pointer stays
        // valid throughout Get.
        return Get(key.toUtf8().constData(), QString(fallback)).toString().toStdString();
    };
    OtaServerSettings settings;
    settings.baseUrl = text(shared + "BaseUrl");
    settings.secret = text(shared + "Secret");
    settings.appKey = text(edition + "AppKey");
    settings.gatewayKey = text("OtaGatewayKey", "wqz-ubr-kex");
    return settings;
}

// Asking for "release" also covers the editions, because only the application key differs between
// them and it is not looked at here.
bool ZRConfigSys::IsUpdateServerSet()
{
    return !GetOtaServerSettings(IsDebugTest() ? "test" : "release").baseUrl.empty();
}

std::string ZRConfigSys::GetOtaSignModule()
{
    return Get("OtaSignModule", QString("moduleifp-ota-platform")).toString().toStdString();
}
std::string ZRConfigSys::GetOtaHeaderModule()
{
    return Get("OtaHeaderModule", QString("roz-ota-platform")).toString().toStdString();
}
std::string ZRConfigSys::GetOtaCaFile() { return Get("OtaCaFile").toString().toStdString(); }

std::string ZRConfigSys::GetPolicyId() { return Get(kPolicyId).toString().toStdString(); }
void ZRConfigSys::SetPolicyId(const std::string& policyId)
{
    Set(kPolicyId, QString::fromStdString(policyId));
}

// A null buffer or a zero size returns at once with nothing written, so size - 1 below cannot wrap
// around. Longer texts are cut to size - 1 bytes: with a size of 5, "zrtools_config_test" becomes
// "zrto". An unknown kind leaves the path empty, and only the terminator is written.
char* ZRConfigSys::GetPath(const std::string& kind, char* buffer, size_t size)
{
    if (!buffer || size == 0)
        return buffer;
    std::string path;
    if (kind == "exe")
        path = zr::os::ExecutableName();
    else if (kind == "dir")
        path = zr::os::ExecutableFolder();
    else if (kind == "data")
        path = zr::os::ApplicationDataFolder();
    else if (kind == "log")
        path = zr::os::LogFolder();
    const size_t n = std::min(path.size(), size - 1);
    std::memcpy(buffer, path.data(), n);
    buffer[n] = '\0';
    return buffer;
}

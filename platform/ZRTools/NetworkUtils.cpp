#include "platform/ZRTools/NetworkUtils.h"

#include "platform/logging/Logger.h"

#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

namespace {

// One nmcli query in terse form; empty when it cannot run or fails.
QString AskNetworkManager(const QStringList& arguments)
{
    const QString nmcli = QStandardPaths::findExecutable("nmcli");
    if (nmcli.isEmpty())
        return {};
    QProcess process;
    process.start(nmcli, arguments);
    if (!process.waitForFinished(3000)) {
        process.kill();
        process.waitForFinished(1000);
        return {};
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

}  // namespace

bool NetworkUtils::IsNecardDhcpEnabled(const std::string& adapter)
{
    if (adapter.empty())
        return true;
    const QString connection = AskNetworkManager(
        {"-t", "-g", "GENERAL.CONNECTION", "device", "show", QString::fromStdString(adapter)});
    if (connection.isEmpty())
        return true;
    const QString method = AskNetworkManager({"-t", "-g", "ipv4.method", "connection", "show", connection});
    if (method.isEmpty())
        return true;
    ZRLOG(1, "NetworkUtils::IsNecardDhcpEnabled") << adapter << " ipv4 method " << method.toStdString();
    return method == "auto";
}

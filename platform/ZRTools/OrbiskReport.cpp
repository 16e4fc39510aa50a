/*
 * Appends usage events to a local file, one JSON object per line. The event methods pack their
 * arguments into an object and hand it to Report, which adds time and event name and writes the
 * line. Nothing is written until both Init and StopReport(false) have been called, in either
 * order. The flags are shared by the whole process and guarded by one mutex, which Report holds
 * until the line is written.
 */
#include "platform/ZRTools/OrbiskReport.h"

#include "platform/ZRTools/ZRConfigSys.h"
#include "platform/os/AppPaths.h"

#include <json/writer.h>

#include <QDateTime>

#include <fcntl.h>
#include <mutex>
#include <unistd.h>

namespace {

std::mutex reportMutex;
bool initialised = false;
// Starts true, so Init alone does not turn recording on.
bool stopped = true;
bool debugMode = false;

}  // namespace

void OrbiskReport::Init(bool debugTest)
{
    std::lock_guard<std::mutex> lock(reportMutex);
    initialised = true;
    debugMode = debugTest;
}

void OrbiskReport::StopReport(bool stop)
{
    std::lock_guard<std::mutex> lock(reportMutex);
    stopped = stop;
}

bool OrbiskReport::IsReporting()
{
    std::lock_guard<std::mutex> lock(reportMutex);
    return initialised && !stopped;
}

bool OrbiskReport::GetFormStrategyBaseUrl()
{
    return ZRConfigSys::GetUsageReportAddress().rfind("https://", 0) == 0;
}

std::string OrbiskReport::EventFilePath() { return zr::os::LogFolder() + "/usage-events.jsonl"; }

// Wraps the value in an object because Report ignores values that are not objects.
Json::Value OrbiskReport::Flag(bool value)
{
    Json::Value v(Json::objectValue);
    v["value"] = value;
    return v;
}

Json::Value OrbiskReport::Number(int value)
{
    Json::Value v(Json::objectValue);
    v["value"] = value;
    return v;
}

void OrbiskReport::DevicesRequestControl(int deviceType, int requestType, bool accepted)
{
    Json::Value v(Json::objectValue);
    v["deviceType"] = deviceType;
    v["requestType"] = requestType;
    v["accepted"] = accepted;
    Report("DevicesRequestControl", v);
}

void OrbiskReport::DevicesControlClose(int deviceType, int requestType)
{
    Json::Value v(Json::objectValue);
    v["deviceType"] = deviceType;
    v["requestType"] = requestType;
    Report("DevicesControlClose", v);
}

void OrbiskReport::NotifyWindowSourceAndResult(int deviceType, int functionType, bool accepted)
{
    Json::Value v(Json::objectValue);
    v["deviceType"] = deviceType;
    v["functionType"] = functionType;
    v["accepted"] = accepted;
    Report("NotifyWindowSourceAndResult", v);
}

void OrbiskReport::Report(const std::string& event, const Json::Value& values)
{
    std::lock_guard<std::mutex> lock(reportMutex);
    // Tests the flags directly; IsReporting would lock the same non-recursive mutex again.
    if (!initialised || stopped)
        return;

    // The caller's values are copied last, so a member named "time", "event" or "debug" replaces
    // the one set here.
    Json::Value line(Json::objectValue);
    line["time"] = QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs).toStdString();
    line["event"] = event;
    if (debugMode)
        line["debug"] = true;
    if (values.isObject())
        for (const auto& key : values.getMemberNames())
            line[key] = values[key];

    Json::StreamWriterBuilder builder;
    // Without indentation the writer puts no line breaks between members, which keeps an event on
    // one line; the newline added below ends it.
    builder["indentation"] = "";
    const std::string text = Json::writeString(builder, line) + "\n";

    const std::string folder = zr::os::LogFolder();
    zr::os::MakeFolders(folder);
    // Opened anew for each event, so a file removed in between is created again, readable and
    // writable by its owner alone. If it cannot be opened, the event is dropped without an error
    // to the caller.
    const int fd = open(EventFilePath().c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return;
    // One write per line: O_APPEND keeps lines of two processes apart.
    (void)!write(fd, text.data(), text.size());
    close(fd);
}

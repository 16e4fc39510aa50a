/*
 * Saves a monitor layout change as a small text file, so that its `before` state can be read back
 * later. FormatLayoutChange and ParseLayoutChange share one fixed order of keyed lines, and a
 * change to one needs the matching change in the other. Writing goes through a temporary file and
 * a rename; reading accepts just a private regular file of limited size and hands its text to the
 * parser, which checks the ranges.
 */
#include "platform/os/display/LayoutStateFile.h"

#include "platform/os/RuntimeFolder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <sstream>

namespace zr::os::display {
namespace {

constexpr size_t kMaxStateBytes = 64 * 1024;
constexpr size_t kMaxCrtcs = 64;
constexpr size_t kMaxOutputs = 32;
constexpr int kMaxCoordinate = 1 << 16;

bool InRange(int v) { return v >= 0 && v < kMaxCoordinate; }

bool SafeName(const std::string& name)
{
    if (name.empty() || name.size() > 64)
        return false;
    // Blanks would split the name, which the parser reads as one word. Where char is signed, bytes
    // from 0x80 up are negative and are refused as well.
    for (char c : name)
        if (c <= ' ' || c == 0x7f)
            return false;
    return true;
}

}  // namespace

std::string FormatLayoutChange(const LayoutChange& c)
{
    std::ostringstream out;
    out << "pid " << c.pid << "\n";
    // The "-" holds the place of an empty display; without it the parser would take the next word,
    // "method", as the display.
    out << "display " << (c.display.empty() ? "-" : c.display) << "\n";
    out << "method " << static_cast<int>(c.method) << "\n";
    out << "name " << c.name << "\n";
    out << "output " << c.output << " " << c.mode << " " << (c.addedMode ? 1 : 0) << "\n";
    out << "screen " << c.before.width << " " << c.before.height << " " << c.before.mmWidth << " "
        << c.before.mmHeight << "\n";
    for (const CrtcConfig& crtc : c.before.crtcs) {
        // The output count precedes the ids, so the parser knows how many to read: a line ending
        // in "2 66 67" lists outputs 66 and 67.
        out << "crtc " << crtc.crtc << " " << crtc.mode << " " << crtc.x << " " << crtc.y << " "
            << crtc.width << " " << crtc.height << " " << crtc.rotation << " " << crtc.outputs.size();
        for (unsigned long output : crtc.outputs)
            out << " " << output;
        out << "\n";
    }
    out << "end\n";
    return out.str();
}

// Fills a local copy and assigns `change` at the end, so a rejected text leaves the caller's value
// untouched.
bool ParseLayoutChange(const std::string& text, LayoutChange* change)
{
    std::istringstream in(text);
    LayoutChange c;
    std::string key;
    int method = 0, added = 0;
    if (!(in >> key) || key != "pid" || !(in >> c.pid) || c.pid <= 0)
        return false;
    if (!(in >> key) || key != "display" || !(in >> c.display))
        return false;
    if (c.display == "-")
        c.display.clear();
    if (!(in >> key) || key != "method" || !(in >> method) || method < 1 || method > 2)
        return false;
    c.method = static_cast<VirtualMethod>(method);
    if (!(in >> key) || key != "name" || !(in >> c.name) || !SafeName(c.name))
        return false;
    if (!(in >> key) || key != "output" || !(in >> c.output >> c.mode >> added))
        return false;
    c.addedMode = added == 1;
    // The pixel size must be above 0, but a millimetre size of 0 is accepted.
    if (!(in >> key) || key != "screen" ||
        !(in >> c.before.width >> c.before.height >> c.before.mmWidth >> c.before.mmHeight) ||
        !InRange(c.before.width) || !InRange(c.before.height) || c.before.width == 0 ||
        c.before.height == 0 || !InRange(c.before.mmWidth) || !InRange(c.before.mmHeight))
        return false;
    while (in >> key && key == "crtc") {
        CrtcConfig crtc;
        size_t outputs = 0;
        // The limits are checked before the ids are read, so a huge count is refused at once; so
        // is a 65th crtc.
        if (!(in >> crtc.crtc >> crtc.mode >> crtc.x >> crtc.y >> crtc.width >> crtc.height >>
              crtc.rotation >> outputs) ||
            !InRange(crtc.x) || !InRange(crtc.y) || !InRange(crtc.width) || !InRange(crtc.height) ||
            outputs > kMaxOutputs || c.before.crtcs.size() >= kMaxCrtcs)
            return false;
        for (size_t i = 0; i < outputs; ++i) {
            unsigned long output = 0;
            if (!(in >> output))
                return false;
            crtc.outputs.push_back(output);
        }
        c.before.crtcs.push_back(crtc);
    }
    // A text cut short lacks this word: at the end of input `key` keeps its earlier value, such as
    // "crtc", and the text is refused.
    if (key != "end")
        return false;
    *change = std::move(c);
    return true;
}

std::string LayoutStateFilePath()
{
    const std::string folder = zr::os::RuntimeFolder();
    return folder.empty() ? std::string() : folder + "/ZRExtendScreen.layout";
}

bool WriteLayoutStateFile(const LayoutChange& change)
{
    const std::string path = LayoutStateFilePath();
    if (path.empty())
        return false;
    const std::string temporary = path + ".new";
    // A leftover from an interrupted write would make O_EXCL fail.
    unlink(temporary.c_str());
    const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    const std::string text = FormatLayoutChange(change);
    // The umask can remove bits from the mode given to open(), and the reader wants exactly 0600.
    bool ok = fchmod(fd, 0600) == 0;
    size_t done = 0;
    while (ok && done < text.size()) {
        const ssize_t n = write(fd, text.data() + done, text.size() - done);
        ok = n > 0;
        if (ok)
            done += static_cast<size_t>(n);
    }
    // The data is flushed before the rename gives it the final name, so a reader finds the old
    // file or the whole new one.
    ok = fsync(fd) == 0 && ok;
    close(fd);
    if (!ok || rename(temporary.c_str(), path.c_str()) != 0) {
        unlink(temporary.c_str());
        return false;
    }
    return true;
}

bool ReadLayoutStateFile(LayoutChange* change)
{
    const std::string path = LayoutStateFilePath();
    if (path.empty())
        return false;
    const int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat info {};
    std::string text;
    if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == getuid() &&
        (info.st_mode & 07777) == 0600 && static_cast<size_t>(info.st_size) <= kMaxStateBytes) {
        char buffer[4096];
        ssize_t n = 0;
        // The size is checked again, as the file may grow after fstat. The loop can pass the limit
        // by at most one buffer, and the return below then refuses the text.
        while (text.size() <= kMaxStateBytes && (n = read(fd, buffer, sizeof(buffer))) > 0)
            text.append(buffer, static_cast<size_t>(n));
    }
    close(fd);
    return !text.empty() && text.size() <= kMaxStateBytes && ParseLayoutChange(text, change);
}

void RemoveLayoutStateFile()
{
    const std::string path = LayoutStateFilePath();
    if (!path.empty())
        unlink(path.c_str());
}

}  // namespace zr::os::display

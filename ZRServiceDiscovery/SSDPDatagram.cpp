/*
 * Cuts the raw bytes of a datagram into non-empty lines, from which Classify picks the kind and
 * LineValue takes a value.
 */
#include "ZRServiceDiscovery/SSDPDatagram.h"

#include <cstring>

std::vector<std::string> SSDPDatagram::SplitLines(const char* data, std::size_t size)
{
    const void* zero = std::memchr(data, '\0', size);
    const std::size_t length = zero ? static_cast<const char*>(zero) - data : size;
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= length; ++i) {
        // At i == length the last line is closed without reading data[length]; in a CR LF pair the
        // LF finds i == start and adds nothing.
        if (i == length || data[i] == '\r' || data[i] == '\n') {
            if (i > start) {
                lines.emplace_back(data + start, i - start);
            }
            start = i + 1;
        }
    }
    return lines;
}

std::string SSDPDatagram::LineValue(const std::string& line)
{
    const std::size_t space = line.find(' ');
    return space == std::string::npos ? line : line.substr(space + 1);
}

SSDPDatagram::Kind SSDPDatagram::Classify(const std::vector<std::string>& lines)
{
    if (lines.empty()) {
        return Kind::Unreadable;
    }
    if (lines[0].find("M-SEARCH") != std::string::npos) {
        return Kind::Search;
    }
    if (lines[0].find("HTTP/1.1 200 OK") != std::string::npos) {
        return Kind::SearchResponse;
    }
    if (lines.size() < 3) {
        return Kind::Unreadable;
    }
    // Whatever is neither a search nor an answer counts as a notice, told apart by its third
    // non-empty line alone.
    return lines[2].find("LOCATION") != std::string::npos ? Kind::Alive : Kind::Bye;
}

#pragma once

#include <string>

// Datagrams as receivers send them, built line by line so that a test can
// pin each position the reader looks at.
namespace ssdptest {

inline const char* const kServiceType = "_pqmcast._tcp";

struct Announcement {
    std::string id = "receiver-1";
    std::string name = "Room 1";
    std::string location = "192.0.2.10:7000";
    std::string body = R"({"pv":"60","dv":"3","ps":"9f2c"})";
    std::string serviceType = kServiceType;
};

// Line 2 location, 3 service type, 4 id, 5 name, 6 body.
inline std::string SearchAnswer(const Announcement& a)
{
    return "HTTP/1.1 200 OK\r\n"
           "CACHE-CONTROL: max-age=10\r\n"
           "LOCATION: " + a.location + "\r\n"
           "ST: " + a.serviceType + "\r\n"
           "USN: " + a.id + "\r\n"
           "NAME: " + a.name + "\r\n"
           "BODY: " + a.body + "\r\n\r\n";
}

// Line 2 location, 4 service type, 5 id, 6 name, 7 body.
inline std::string AliveNotice(const Announcement& a)
{
    return "NOTIFY * HTTP/1.1\r\n"
           "HOST: 239.255.255.150:1990\r\n"
           "LOCATION: " + a.location + "\r\n"
           "NTS: ssdp:alive\r\n"
           "NT: " + a.serviceType + "\r\n"
           "USN: " + a.id + "\r\n"
           "NAME: " + a.name + "\r\n"
           "BODY: " + a.body + "\r\n\r\n";
}

// Line 3 service type, 4 id.
inline std::string ByeNotice(const std::string& id,
                             const std::string& serviceType = kServiceType)
{
    return "NOTIFY * HTTP/1.1\r\n"
           "HOST: 239.255.255.150:1990\r\n"
           "NTS: ssdp:byebye\r\n"
           "NT: " + serviceType + "\r\n"
           "USN: " + id + "\r\n\r\n";
}

// The answer with its body padded by spaces (JSON ignores them) to exactly
// `size` bytes; the padding goes before the closing brace.
inline std::string SearchAnswerOfSize(Announcement a, std::size_t size)
{
    const std::size_t bare = SearchAnswer(a).size();
    if (size > bare) {
        a.body.insert(a.body.size() - 1, size - bare, ' ');
    }
    return SearchAnswer(a);
}

}  // namespace ssdptest

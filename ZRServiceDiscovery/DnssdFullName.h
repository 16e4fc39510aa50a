#pragma once

#include <string>

// Reads DNS-SD full names ("Room\0321._pqmcast._tcp.local."), in which the
// instance label escapes dots and backslashes as "\." and "\\" and other
// bytes as three decimal digits ("\032" is a space).
class DnssdFullName {
public:
    // The first label, unescaped: the name the browse reports for the same
    // service. A name without an unescaped dot is all one label.
    static std::string InstanceName(const std::string& fullName);
};

#pragma once

#include <string>

// The MD5 digest of a text, as 32 lower-case hexadecimal digits. MD5 is
// what peers use for discovery-code digests and file checks; it is not a
// protection against a deliberate forgery.
class MD5 {
public:
    explicit MD5(const std::string& text);
    std::string toString() const { return hex_; }

private:
    std::string hex_;
};

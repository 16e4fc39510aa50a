#pragma once

#include <cstddef>
#include <string>
#include <vector>

// How the search variant reads a datagram: its text is the bytes up to the
// first zero byte; its lines are the non-empty runs between CR and LF
// characters, so empty lines do not shift the positions the handlers read.
// A line's value is the text after its first space (a line without a space
// is its own value); header names in front of values are never checked.
class SSDPDatagram {
public:
    enum class Kind {
        Unreadable,  // no first line, or a line the choice needs is missing
        Search,      // an M-SEARCH, ours included: never answered or recorded
        SearchResponse,
        Alive,
        Bye,
    };

    // The largest datagram read; longer ones are dropped whole.
    static constexpr std::size_t kMaxSize = 512;

    static std::vector<std::string> SplitLines(const char* data, std::size_t size);
    static std::string LineValue(const std::string& line);
    static Kind Classify(const std::vector<std::string>& lines);
};

#pragma once

#include "platform/ZRTools/PipeTypes.h"

#include <string>

// Packs and unpacks the update pipe's messages: a message is the key as a
// little-endian 32-bit integer followed by the payload; records travel as
// compact JSON objects. Unpacking a malformed record gives the empty
// record and a log line, never an exception.
class PipeDataMoudle {
public:
    std::string PackageData(DataKey key, const std::string& payload) const;
    // The message's key (DataKey::Invalid when it has none); `payload`
    // receives the rest.
    DataKey UnPackageData(const std::string& message, std::string& payload) const;

    std::string PackageStartConfigResponse(const StartConfig& config) const;
    StartConfig UnPackageStartConfigResponse(const std::string& payload) const;

    std::string PackagePQMOtaCheckResponse(const PQMOtaCheckDataResponse& response) const;
    PQMOtaCheckDataResponse UnPackagePQMOtaCheckResponse(const std::string& payload) const;

    std::string PackagePQMOtaDownLoadDataResponse(const PQMOtaDownLoadDataResponse& response) const;
    PQMOtaDownLoadDataResponse UnPackagePQMOtaDownLoadDataResponse(const std::string& payload) const;

    // A printable form of a message for log lines: its key and at most the
    // first 256 bytes of its payload.
    static std::string Describe(const std::string& message);
};

// Bytes from a pipe peer: frames cut apart, then every message unpacked as
// each record.
#include "platform/ZRTools/PipeDataMoudle.h"
#include "platform/ZRTools/PipeFrame.h"

#include <cstddef>
#include <cstdint>

// Return values are ignored, since the aim is to get through arbitrary bytes without a crash.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    PipeFrameReader reader;
    // Cutting the input lets a frame straddle two appends: 5 bytes arrive as 2, then 3.
    const size_t half = size / 2;
    reader.Append(reinterpret_cast<const char*>(data), half);
    PipeDataMoudle packer;
    PipeType type;
    std::string message;
    for (int round = 0; round < 2; ++round) {
        // Stops on an incomplete frame as well as on a broken stream.
        while (reader.Next(type, message) == PipeFrameReader::Result::Frame) {
            std::string payload;
            // The key is ignored, so each payload reaches all three unpackers whatever it claims
            // to be.
            packer.UnPackageData(message, payload);
            packer.UnPackageStartConfigResponse(payload);
            packer.UnPackagePQMOtaCheckResponse(payload);
            packer.UnPackagePQMOtaDownLoadDataResponse(payload);
            PipeDataMoudle::Describe(message);
        }
        reader.Append(reinterpret_cast<const char*>(data) + half, size - half);
    }
    return 0;
}

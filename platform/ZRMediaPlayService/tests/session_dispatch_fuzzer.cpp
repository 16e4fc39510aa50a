// Whatever a receiver sends after the link answer: the bytes are read as
// the session's reader reads them and every message is dispatched to the
// services and the client.
#include "YFProtocol/YFProtocol.h"
#include "platform/ZRMediaPlayService/FileTransferService.h"
#include "platform/ZRMediaPlayService/ReverseScreenService.h"
#include "platform/ZRMediaPlayService/SessionCore.h"
#include "platform/ZRMediaPlayService/SessionDispatcher.h"
#include "platform/ZRMediaPlayService/SessionWire.h"
#include "platform/ZRMediaPlayService/StreamPlayService.h"
#include "platform/ZRMediaPlayService/tests/RecordingMediaClient.h"
#include "shared/DataBuffer.h"
#include "shared/messages/SessionMessages.h"

#include <sys/socket.h>
#include <unistd.h>

#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    int pair[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair) != 0)
        return 0;
    close(pair[1]);
    RecordingMediaClient client;
    sockaddr_in peer{};
    peer.sin_family = AF_INET;
    auto core = std::make_shared<SessionCore>(pair[0], peer, &client);
    core->SetWorkingFlag(std::make_shared<std::atomic<bool>>(true));
    core->handShaking = true;
    auto stream = std::make_shared<StreamPlayService>(core);
    auto reverse = std::make_shared<ReverseScreenService>(core);
    auto files = std::make_shared<FileTransferService>(core);
    SessionDispatcher dispatcher(core);
    dispatcher.SetServices(stream, reverse, files);

    // A link answer first, so that the rest is not dropped as too early.
    auto answer = std::make_shared<SDK_Session::ConnectResponseMessage>();
    answer->cmdType = 1;
    answer->cmdNum = 101;
    dispatcher.Dispatch(answer);
    stream->StartPushing(false, 0);
    reverse->Start(5);

    size_t consumed = 0;
    for (const auto& message : YFProtocol::DeserializeAvailable(reinterpret_cast<const char*>(data), size, consumed))
        dispatcher.Dispatch(message);
    core->Close(nullptr);
    return 0;
}

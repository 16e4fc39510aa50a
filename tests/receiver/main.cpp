// The test receiver as a program, for trying a client by hand inside a
// network namespace:
//
//   scripts/netns-run build/default/bin/zr_test_receiver [options]
//
// It prints its codes, logs every message as a JSON line on standard
// output (and to --log FILE), and reads commands from standard input:
// silent, reset, close, grant, report, bitrate N, windows N, master 0|1,
// text WORDS, pictures, help, quit. Without standard input it runs until SIGINT or SIGTERM.
#include "tests/receiver/SsdpResponder.h"
#include "tests/receiver/TestReceiver.h"

#include "platform/ZRTools/MD5.h"

#include "shared/messages/AVStreamMessages.h"
#include "shared/messages/SessionMessages.h"
#include "tests/support/MakeMessage.h"

#include <csignal>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>

#include <pthread.h>
#include <unistd.h>

namespace {

void Usage()
{
    std::cout << "usage: zr_test_receiver [--address A] [--port-index 0..3] [--refuse | --limit]\n"
                 "                        [--silent-link] [--reset-link] [--name N] [--version V]\n"
                 "                        [--protocol P] [--flavor F] [--master] [--max-windows N]\n"
                 "                        [--no-seat | --refuse-stream] [--log FILE]\n"
                 "                        [--reverse-size WxH] [--reverse-fps N]\n"
                 "                        [--answer-search [--discovery-code DDDD]]\n";
}

SDK_Session::DeviceInfo SampleDevice(const std::string& name)
{
    SDK_Session::DeviceInfo device;
    device.identity = name + "-id";
    device.name = name;
    device.type = 2;
    device.protoVersion = 13;
    device.deviceVersion = "1.0";
    device.functions.push_back({4, 1});
    return device;
}

// One command line from standard input; false to quit.
bool RunCommand(TestReceiver& receiver, const std::string& line)
{
    std::istringstream words(line);
    std::string command;
    words >> command;
    if (command == "quit" || command == "exit")
        return false;
    if (command == "silent") {
        receiver.GoSilent();
    } else if (command == "reset") {
        receiver.Reset();
    } else if (command == "close") {
        receiver.CloseSession();
    } else if (command == "grant") {
        auto grant = MakeMessage<SDK_Session::ControlGrantMessage>(1, 112);
        grant->granted = true;
        grant->devices.push_back(SampleDevice("Phone"));
        receiver.Push(grant);
    } else if (command == "report") {
        auto report = MakeMessage<SDK_Session::DeviceReportMessage>(1, 114);
        report->connected = true;
        report->device = SampleDevice("Tablet");
        receiver.Push(report);
    } else if (command == "bitrate") {
        int bitRate = 0;
        words >> bitRate;
        receiver.PushBitRate(bitRate);
    } else if (command == "windows") {
        auto count = MakeMessage<SDK_Session::DisplayCountMessage>(1, 106);
        words >> count->numOfWindows;
        receiver.Push(count);
    } else if (command == "master") {
        auto mode = MakeMessage<SDK_Session::LockModeChangeMessage>(1, 118);
        int on = 0;
        words >> on;
        mode->lockMode = on != 0;
        receiver.Push(mode);
    } else if (command == "pictures") {
        // What arrived of the cast so far: frames, decoded frames and the
        // size of the last decoded one.
        size_t frames = 0, decoded = 0;
        int width = 0, height = 0;
        if (auto pictures = receiver.Media().Pictures()) {
            for (const auto& frame : pictures->Frames()) {
                ++frames;
                if (frame.decoded) {
                    ++decoded;
                    width = frame.width;
                    height = frame.height;
                }
            }
        }
        std::cout << "pictures " << frames << " " << decoded << " " << width << "x" << height << std::endl;
    } else if (command == "text") {
        auto text = MakeMessage<SDK_Session::UndefinedMessage>(1, 111);
        std::getline(words >> std::ws, text->message);
        receiver.Push(text);
    } else if (command == "help") {
        std::cout << "commands:\n"
                     "  grant          grant this PC control (master mode)\n"
                     "  report         send a device report (two devices)\n"
                     "  bitrate N      ask for N kbit/s\n"
                     "  windows N      say N windows are shown\n"
                     "  master 0|1     master mode off or on\n"
                     "  text WORDS     send a text notice\n"
                     "  pictures       print frames received, decoded, and their size\n"
                     "  close          close the link, as a receiver that ends it\n"
                     "  silent         stop answering (the link times out)\n"
                     "  reset          reset the link's connection\n"
                     "  quit           end the receiver (and the program beside it)\n"
                  << std::flush;
    } else if (!command.empty()) {
        std::cout << "unknown command: " << command << " (help lists the commands)" << std::endl;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    TestReceiver::Script script;
    script.echoLog = true;
    bool answerSearch = false;
    std::string discoveryCode;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) {
                Usage();
                std::exit(2);
            }
            return argv[++i];
        };
        if (option == "--address") script.address = value();
        else if (option == "--port-index") script.portIndex = std::atoi(value().c_str());
        else if (option == "--refuse") script.linkResult = 1;
        else if (option == "--limit") script.linkResult = 2;
        else if (option == "--silent-link") script.answerLink = false;
        else if (option == "--reset-link") script.resetOnLinkRequest = true;
        else if (option == "--name") script.receiverName = value();
        else if (option == "--version") script.serviceVersion = value();
        else if (option == "--protocol") script.protocolVersion = std::atoi(value().c_str());
        else if (option == "--flavor") script.flavor = value();
        else if (option == "--master") script.controlMode = 1;
        else if (option == "--max-windows") script.maxWindows = std::atoi(value().c_str());
        else if (option == "--no-seat") script.streamResult = 2;
        else if (option == "--refuse-stream") script.streamResult = 1;
        else if (option == "--log") script.logFile = value();
        else if (option == "--reverse-fps") script.reverseFramesPerSecond = std::atoi(value().c_str());
        else if (option == "--reverse-size") {
            const std::string size = value();
            script.reverseWidth = std::atoi(size.c_str());
            const size_t by = size.find('x');
            script.reverseHeight = by == std::string::npos ? 0 : std::atoi(size.c_str() + by + 1);
        }
        else if (option == "--answer-search") answerSearch = true;
        else if (option == "--discovery-code") discoveryCode = value();
        else {
            Usage();
            return 2;
        }
    }
    TestReceiver receiver(script);
    if (!receiver.Start())
        return 1;
    // Found by the receiver search too, with its discovery code's digest
    // (the middle 16 digits of its MD5) when it asks for one.
    SsdpResponder::Identity identity;
    identity.address = script.address;
    identity.port = receiver.Port();
    identity.id = script.receiverId;
    identity.name = script.receiverName;
    if (!discoveryCode.empty())
        identity.ps = MD5(discoveryCode).toString().substr(8, 16);
    SsdpResponder responder(identity);
    if (answerSearch && !responder.Start())
        return 1;
    std::cout << "code (nine characters): " << receiver.Code(TestReceiver::CodeForm::Hex) << "\n"
              << "code (six digits, for a PC at " << receiver.PcAddressForRelativeCodes()
              << "): " << receiver.Code(TestReceiver::CodeForm::Digits) << "\n"
              << "code (six characters): " << receiver.Code(TestReceiver::CodeForm::Letters) << "\n"
              << "listening on " << script.address << ":" << receiver.Port() << std::endl;
    // SIGINT and SIGTERM wait for sigwait below, once standard input is
    // gone (the program runs in the background of a shell).
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    std::string line;
    bool quit = false;
    while (!quit && std::getline(std::cin, line))
        quit = !RunCommand(receiver, line);
    if (!quit) {
        std::cout << "standard input closed; stop with Ctrl-C or kill " << getpid() << std::endl;
        int signal = 0;
        sigwait(&stopSignals, &signal);
    }
    responder.Stop();
    receiver.Stop();
    return 0;
}

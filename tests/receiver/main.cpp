// The test receiver as a program, for trying a client by hand inside a
// network namespace:
//
//   scripts/netns-run build/default/bin/zr_test_receiver [options]
//
// It prints its codes, logs every message as a JSON line on standard
// output (and to --log FILE), and reads commands from standard input:
// the commands `help` lists. Without standard input it runs until SIGINT
// or SIGTERM.
#include "tests/receiver/SsdpResponder.h"
#include "tests/receiver/TestReceiver.h"

#include "platform/ZRTools/MD5.h"

#include "shared/messages/AVStreamMessages.h"
#include "shared/messages/SessionMessages.h"
#include "tests/support/MakeMessage.h"
#include "shared/messages/MessageNumbers.h"

#include <csignal>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include <pthread.h>
#include <unistd.h>

namespace {

// Only prints; both callers end the program with status 2 themselves.
void Usage()
{
    std::cout << "usage: zr_test_receiver [--address A] [--port-index 0..3] [--refuse | --limit]\n"
                 "                        [--silent-link] [--reset-link] [--name N] [--version V]\n"
                 "                        [--protocol P] [--flavor F] [--master] [--max-windows N]\n"
                 "                        [--no-seat | --refuse-stream] [--log FILE]\n"
                 "                        [--reverse-size WxH] [--reverse-fps N]\n"
                 "                        [--answer-search [--discovery-code DDDD]]\n";
}

// The identity follows from the name ("Phone" gives "Phone-id"), so repeated calls with one name
// describe the same device. The pair in functions is type and state, in the order ParseDevice
// fills it.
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

// Keep this list in step with the branches of RunCommand, which does not read it. RunCommand also
// takes "exit" as another word for "quit".
void Help()
{
    std::cout << "commands:\n"
                 "  grant [DEVICE ...]       grant this PC control with these devices (a sample phone without)\n"
                 "  withdraw                 take the control grant back\n"
                 "  report [DEVICE] [left]   one device connected, or left (a sample tablet without)\n"
                 "                           DEVICE is identity|name|type|protoVersion|deviceVersion|type:state,...\n"
                 "                           e.g. phone1|Anna|2|13|1.0|5:1,3:0\n"
                 "  maximum N                the most windows shown at once, told in the next link answers\n"
                 "  offer photo|document NAME         offer a file to the PC\n"
                 "  cancel-offer photo|document NAME  take an offer back\n"
                 "  bitrate N                ask for N kbit/s\n"
                 "  windows N                say N windows are shown\n"
                 "  master 0|1               master mode off or on\n"
                 "  text WORDS               send a text notice\n"
                 "  pictures                 print frames received, decoded, and their size\n"
                 "  close                    close the link, as a receiver that ends it\n"
                 "  silent                   stop answering (the link times out)\n"
                 "  reset                    reset the link's connection\n"
                 "  help                     this list\n"
                 "  quit                     end the receiver (and the program beside it)\n"
              << std::flush;
}

// "identity|name|type|protoVersion|deviceVersion|type:state,type:state".
bool ParseDevice(const std::string& text, SDK_Session::DeviceInfo* device)
{
    // Splits at '|' first, then the sixth field at ',' and ':'. "phone1|Anna|2|13|1.0|5:1,3:0"
    // gives six fields and the functions {5, 1} and {3, 0}. Five fields are enough, and fields
    // after the sixth are ignored. An empty field in the middle counts, but an empty one at the
    // end does not: "a|b|2|13|" has four fields and is refused.
    std::vector<std::string> fields;
    std::istringstream parts(text);
    for (std::string field; std::getline(parts, field, '|');)
        fields.push_back(field);
    if (fields.size() < 5)
        return false;
    device->identity = fields[0];
    device->name = fields[1];
    // atoi turns text that is no number into 0, so such a field does not make the parse fail.
    device->type = std::atoi(fields[2].c_str());
    device->protoVersion = std::atoi(fields[3].c_str());
    device->deviceVersion = fields[4];
    if (fields.size() > 5) {
        std::istringstream functions(fields[5]);
        for (std::string function; std::getline(functions, function, ',');) {
            const size_t colon = function.find(':');
            // By now the device is partly filled, so a caller must drop it when the result is
            // false. Functions are appended, not replaced, so the caller must also pass a device
            // whose list is empty.
            if (colon == std::string::npos)
                return false;
            device->functions.push_back(
                {std::atoi(function.substr(0, colon).c_str()), std::atoi(function.substr(colon + 1).c_str())});
        }
    }
    return true;
}

// Every word but "document" counts as a photo here; RunCommand checks the kind before it calls
// this.
int FileSource(const std::string& kind) { return kind == "document" ? 102 : 101; }

// One command line from standard input; false to quit.
bool RunCommand(TestReceiver& receiver, const std::string& line)
{
    // The first word picks the branch, and each branch reads its own arguments from the rest of
    // the stream. Only "quit" and "exit" return false; unknown commands and wrong arguments print
    // a line and return true, so that a typing mistake does not end the receiver. A blank line
    // does nothing.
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
        std::vector<SDK_Session::DeviceInfo> devices;
        // Devices are separated by white space, so none of their fields can contain a space. One
        // that does not parse ends the command before anything is granted, even if those before it
        // were good.
        for (std::string text; words >> text;) {
            SDK_Session::DeviceInfo device;
            if (!ParseDevice(text, &device)) {
                std::cout << "not a device: " << text << std::endl;
                return true;
            }
            devices.push_back(device);
        }
        if (devices.empty())
            devices.push_back(SampleDevice("Phone"));
        receiver.GrantDevices(devices);
    } else if (command == "withdraw") {
        receiver.WithdrawGrant();
    } else if (command == "report") {
        // The words may come in either order, and the last device given wins. "report left" alone
        // therefore reports the sample tablet, "Tablet-id", as gone.
        SDK_Session::DeviceInfo device = SampleDevice("Tablet");
        bool connected = true;
        for (std::string text; words >> text;) {
            if (text == "left") {
                connected = false;
                continue;
            }
            // Starts from an empty device because ParseDevice appends functions; otherwise the
            // sample's {4, 1} would stay in the list beside the parsed ones.
            device = SDK_Session::DeviceInfo();
            if (!ParseDevice(text, &device)) {
                std::cout << "not a device: " << text << std::endl;
                return true;
            }
        }
        receiver.ReportDevice(device, connected);
    } else if (command == "maximum") {
        // Without a number this stays 0, and 0 is then passed on as it is.
        int maximum = 0;
        words >> maximum;
        receiver.SetMaxWindows(maximum);
        std::cout << "maximum " << maximum << " from the next link" << std::endl;
    } else if (command == "offer" || command == "cancel-offer") {
        std::string kind, name;
        words >> kind;
        // The name is the rest of the line after the blanks, so it may contain spaces: "offer
        // photo My cat.jpg" gives "My cat.jpg". With nothing left to read the name stays empty and
        // the usage line is printed.
        std::getline(words >> std::ws, name);
        if ((kind != "photo" && kind != "document") || name.empty()) {
            std::cout << "usage: " << command << " photo|document NAME" << std::endl;
            return true;
        }
        // The content offered is one line of text with the name in it, for a photo as well. Taking
        // an offer back passes the same name and source number, without the bytes.
        if (command == "offer")
            receiver.OfferFile(name, "Offered by the test receiver: " + name + "\n", FileSource(kind));
        else
            receiver.CancelFileOffer(name, FileSource(kind));
    } else if (command == "help") {
        Help();
    } else if (command == "bitrate") {
        int bitRate = 0;
        words >> bitRate;
        receiver.PushBitRate(bitRate);
    } else if (command == "windows") {
        // MakeMessage gets the type and number, and the branch fills in the rest before Push. The
        // result of Push is not looked at, so this function prints nothing of its own when no
        // client is linked.
        auto count = MakeMessage<SDK_Session::DisplayCountMessage>(MessageNumbers::Session::kType, MessageNumbers::Session::kDisplayCount);
        words >> count->numOfWindows;
        receiver.Push(count);
    } else if (command == "master") {
        auto mode = MakeMessage<SDK_Session::LockModeChangeMessage>(MessageNumbers::Session::kType, MessageNumbers::Session::kLockMode);
        int on = 0;
        words >> on;
        // Any number other than 0 switches the mode on; a missing one leaves it off.
        mode->lockMode = on != 0;
        receiver.Push(mode);
    } else if (command == "pictures") {
        // What arrived of the cast so far: frames, decoded frames and the
        // size of the last decoded one.
        size_t frames = 0, decoded = 0;
        int width = 0, height = 0;
        // Pictures() may be null, in which case the zeros above are printed: "pictures 0 0 0x0".
        // With three frames, two of them decoded and the later of those 1280 by 720, the line is
        // "pictures 3 2 1280x720".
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
        auto text = MakeMessage<SDK_Session::UndefinedMessage>(MessageNumbers::Session::kType, MessageNumbers::Session::kNoticeText);
        // Takes the rest of the line, so the spaces between the words are kept.
        std::getline(words >> std::ws, text->message);
        receiver.Push(text);
    } else if (!command.empty()) {
        std::cout << "unknown command: " << command << " (help lists the commands)" << std::endl;
    }
    return true;
}

}  // namespace

// Options fill the script, the receiver starts, and the search responder follows because its
// identity carries the receiver's port. Then commands are read until quit or the end of input. The
// status is 2 for wrong options, 1 when the receiver or a requested responder cannot start, and 0
// otherwise.
int main(int argc, char** argv)
{
    TestReceiver::Script script;
    script.echoLog = true;
    bool answerSearch = false;
    std::string discoveryCode;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        // Takes the argument after the option and moves the loop's own i past it, so that the
        // value is not read as an option next. When none follows, the program ends here with
        // status 2. The value is not checked, so one that begins with "--" is taken too.
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) {
                Usage();
                std::exit(2);
            }
            return argv[++i];
        };
        // Options that write the same field override each other, and the last one counts: --refuse
        // and --limit both set linkResult, --no-seat and --refuse-stream both set streamResult.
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
            // For "1280x720", atoi stops at the 'x' and gives 1280; the 'x' is at index 4, so the
            // height is read from index 5 and is 720. Without an 'x' the height is 0.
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
    // The receiver takes the script by value, so the local one can still be read below for the
    // identity and the printed address.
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
    // An MD5 is 32 hexadecimal digits, so this drops 8 at each end. Without a discovery code, ps
    // keeps its default.
    if (!discoveryCode.empty())
        identity.ps = MD5(discoveryCode).toString().substr(8, 16);
    SsdpResponder responder(identity);
    // The responder is started only on request, yet Stop is called on it at the end either way, so
    // Stop must also work on one that was not started.
    if (answerSearch && !responder.Start())
        return 1;
    // The six-digit form is relative to the PC's own address, so the address it fits is printed
    // with it. That is the value to give zr_link_driver as --own-ip.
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
    // quit is tested first, so that after a quit command no further line is waited for.
    while (!quit && std::getline(std::cin, line))
        quit = !RunCommand(receiver, line);
    // Only the end of input leads to the wait for a signal; a quit command goes straight on to the
    // shutdown.
    if (!quit) {
        std::cout << "standard input closed; stop with Ctrl-C or kill " << getpid() << std::endl;
        int signal = 0;
        sigwait(&stopSignals, &signal);
    }
    // The responder goes first, so that searches are not answered with the port of a receiver that
    // is already stopping.
    responder.Stop();
    receiver.Stop();
    return 0;
}

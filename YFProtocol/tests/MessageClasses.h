/*
 * Keeps a table that ties the textual name of a message class to its runtime type, a function that
 * makes an object of it and a test for membership. Tests go from a name to its row with
 * FindMessageClass, or from a decoded object back to a name with MessageClassName. Both lookups
 * scan the one table behind AllMessageClasses, which is built on first use and not changed
 * afterwards. The names have to agree with those in the command data file, because the tests
 * compare the two as plain strings.
 */
#pragma once

#include <memory>
#include <string>
#include <typeindex>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "shared/messages/AVFileMessages.h"
#include "shared/messages/AVStreamMessages.h"
#include "shared/messages/AirPlayMessages.h"
#include "shared/messages/ControlMessages.h"
#include "shared/messages/DesktopCastMessages.h"
#include "shared/messages/DesktopMessages.h"
#include "shared/messages/DocFileMessages.h"
#include "shared/messages/MessageHeader.h"
#include "shared/messages/MultiPictureMessages.h"
#include "shared/messages/PictureMessages.h"
#include "shared/messages/QuizMessages.h"
#include "shared/messages/SessionMessages.h"
#include "shared/messages/WebRTCMessages.h"

// Every message class by the name the command data file uses, so tests can
// check the class a decoder made and make objects of a named class.
namespace yfprotocol_test {

// One row of the table. The two function pointers hold instantiations of the templates below, so a
// loop over rows can create and test objects without knowing their static type. The type member
// identifies exactly one class, while isInstance also accepts derived classes.
struct MessageClass {
    std::string name;
    std::type_index type;
    std::shared_ptr<SDK_Message::MessageHeader> (*create)();
    // True for an object of the class or of a class derived from it.
    bool (*isInstance)(const SDK_Message::MessageHeader&);
};

// Message must be default constructible and derive from MessageHeader, or the conversion of the
// returned pointer does not compile. The command numbers stay as the constructor leaves them, so a
// caller sets cmdType and cmdNum before passing the object to Serialize.
template <class Message>
std::shared_ptr<SDK_Message::MessageHeader> CreateMessage()
{
    return std::make_shared<Message>();
}

template <class Message>
bool IsInstance(const SDK_Message::MessageHeader& message)
{
    // With MessageHeader the parameter type already settles the answer. Otherwise the cast is made
    // on the address, because a failed pointer cast gives null whereas a failed reference cast
    // would throw.
    if constexpr (std::is_same_v<Message, SDK_Message::MessageHeader>)
        return true;
    else
        return dynamic_cast<const Message*>(&message) != nullptr;
}

// The name is the argument exactly as spelled, so the namespace has to be written out:
// SDK_Quiz::ResultSubmitMessage gives "SDK_Quiz::ResultSubmitMessage". The comma is part of the
// macro, which is why the rows below have none of their own.
#define YF_TEST_MESSAGE_CLASS(cls) \
    MessageClass{#cls, std::type_index(typeid(cls)), &CreateMessage<cls>, &IsInstance<cls>},

inline const std::vector<MessageClass>& AllMessageClasses()
{
    // A static local of an inline function is one object for the whole program, so pointers to its
    // rows stay valid after the call returns. The first row is written by hand because its name,
    // "header only", is not the spelling of a class. A new message class needs a row here before
    // either lookup can find it.
    static const std::vector<MessageClass> classes = {
        MessageClass{"header only", std::type_index(typeid(SDK_Message::MessageHeader)),
                     &CreateMessage<SDK_Message::MessageHeader>, &IsInstance<SDK_Message::MessageHeader>},
        YF_TEST_MESSAGE_CLASS(SDK_Message::ResponseMessage)
        YF_TEST_MESSAGE_CLASS(SDK_Message::CloseResponseMessage)
        YF_TEST_MESSAGE_CLASS(SDK_Message::LcxServerResponseMessage)
        YF_TEST_MESSAGE_CLASS(SDK_Session::ConnectRequestMessage)
        YF_TEST_MESSAGE_CLASS(SDK_Session::ConnectResponseMessage)
        YF_TEST_MESSAGE_CLASS(SDK_Session::DisplayCountMessage)
        YF_TEST_MESSAGE_CLASS(SDK_Session::ScreenLockMessage)
        YF_TEST_MESSAGE_CLASS(SDK_Session::ModifyNameMessage)
        YF_TEST_MESSAGE_CLASS(SDK_Session::UndefinedMessage)
        YF_TEST_MESSAGE_CLASS(SDK_Session::ControlGrantMessage)
        YF_TEST_MESSAGE_CLASS(SDK_Session::DeviceReportMessage)
        YF_TEST_MESSAGE_CLASS(SDK_Session::DeviceRequestMessage)
        YF_TEST_MESSAGE_CLASS(SDK_Session::FullScreenMessage)
        YF_TEST_MESSAGE_CLASS(SDK_Session::MouseStateMessage)
        YF_TEST_MESSAGE_CLASS(SDK_Session::LockModeChangeMessage)
        YF_TEST_MESSAGE_CLASS(SDK_Session::FlexibleMessage)
        YF_TEST_MESSAGE_CLASS(SDK_Control::ControlRequestMessage)
        YF_TEST_MESSAGE_CLASS(SDK_Control::SocketPortMessage)
        YF_TEST_MESSAGE_CLASS(SDK_Control::KeyBoardTextMessage)
        YF_TEST_MESSAGE_CLASS(SDK_Control::CoordinateMessage)
        YF_TEST_MESSAGE_CLASS(SDK_Control::CursorMoveMessage)
        YF_TEST_MESSAGE_CLASS(SDK_Control::VolumeControlMessage)
        YF_TEST_MESSAGE_CLASS(SDK_Control::FunctionKeyMessage)
        YF_TEST_MESSAGE_CLASS(SDK_Control::TouchMessage)
        YF_TEST_MESSAGE_CLASS(SDK_Desktop::RDRequestMessage)
        YF_TEST_MESSAGE_CLASS(SDK_Desktop::RDResponseMessage)
        YF_TEST_MESSAGE_CLASS(SDK_Desktop::CastStartMessage)
        YF_TEST_MESSAGE_CLASS(SDK_Desktop::MarkStateMessage)
        YF_TEST_MESSAGE_CLASS(SDK_Desktop::MarkModeMessage)
        YF_TEST_MESSAGE_CLASS(SDK_AirPlay::BonjourRequestMessage)
        YF_TEST_MESSAGE_CLASS(SDK_AirPlay::BonjourResponseMessage)
        YF_TEST_MESSAGE_CLASS(SDK_AirPlay::ConnectStateMessage)
        YF_TEST_MESSAGE_CLASS(SDK_AVStream::DisplayModeMessage)
        YF_TEST_MESSAGE_CLASS(SDK_AVStream::DisplayDirectionMessage)
        YF_TEST_MESSAGE_CLASS(SDK_AVStream::TouchRequestMessage)
        YF_TEST_MESSAGE_CLASS(SDK_AVStream::RatioRequestMessage)
        YF_TEST_MESSAGE_CLASS(SDK_AVStream::PptStatusMessage)
        YF_TEST_MESSAGE_CLASS(SDK_AVStream::PreviewDisplayModeMessage)
        YF_TEST_MESSAGE_CLASS(SDK_AVStream::ViewClientMessage)
        YF_TEST_MESSAGE_CLASS(SDK_AVStream::MediaPortMessage)
        YF_TEST_MESSAGE_CLASS(SDK_AVStream::DisplaySizeMessage)
        YF_TEST_MESSAGE_CLASS(SDK_AVStream::TouchbackPortMessage)
        YF_TEST_MESSAGE_CLASS(SDK_AVStream::PptOperateMessage)
        YF_TEST_MESSAGE_CLASS(SDK_AVFile::FileInfoMessage)
        YF_TEST_MESSAGE_CLASS(SDK_AVFile::PlayProgressMessage)
        YF_TEST_MESSAGE_CLASS(SDK_AVFile::VolumeSettingMessage)
        YF_TEST_MESSAGE_CLASS(SDK_AVFile::PlayTimeMessage)
        YF_TEST_MESSAGE_CLASS(SDK_AVFile::PlayStateMessage)
        YF_TEST_MESSAGE_CLASS(SDK_Picture::PictrueUrlMessage)
        YF_TEST_MESSAGE_CLASS(SDK_Picture::DLResultMessage)
        YF_TEST_MESSAGE_CLASS(SDK_Picture::PictrueScaleMessage)
        YF_TEST_MESSAGE_CLASS(SDK_Picture::PictrueRotateMessage)
        YF_TEST_MESSAGE_CLASS(SDK_WebRTC::WebRTCStartMessage)
        YF_TEST_MESSAGE_CLASS(SDK_WebRTC::SdpDescriptionMessage)
        YF_TEST_MESSAGE_CLASS(SDK_WebRTC::SdpCandidateMessage)
        YF_TEST_MESSAGE_CLASS(SDK_WebRTC::RendererSizeMessage)
        YF_TEST_MESSAGE_CLASS(SDK_DocFile::DLRequestMessage)
        YF_TEST_MESSAGE_CLASS(SDK_DocFile::DLFileTransferMessage)
        YF_TEST_MESSAGE_CLASS(SDK_DesktopCast::DesktopCastMessage)
        YF_TEST_MESSAGE_CLASS(SDK_Quiz::ModeStateChangeMessage)
        YF_TEST_MESSAGE_CLASS(SDK_Quiz::ResultSubmitMessage)
        YF_TEST_MESSAGE_CLASS(SDK_Quiz::ResultAnnounceMessage)
        YF_TEST_MESSAGE_CLASS(SDK_Quiz::StuSelectResultMessage)
        YF_TEST_MESSAGE_CLASS(SDK_MultiPicture::CountResponseMessage)
        YF_TEST_MESSAGE_CLASS(SDK_MultiPicture::UploadRequestMessage)
        YF_TEST_MESSAGE_CLASS(SDK_MultiPicture::UploadResponseMessage)
        YF_TEST_MESSAGE_CLASS(SDK_MultiPicture::DownloadResponseMessage)
    };
    return classes;
}

#undef YF_TEST_MESSAGE_CLASS

// The match is exact and includes the namespace: "ScreenLockMessage" alone gives null, and callers
// check for that before using the row.
inline const MessageClass* FindMessageClass(const std::string& name)
{
    for (const MessageClass& cls : AllMessageClasses()) {
        if (cls.name == name)
            return &cls;
    }
    return nullptr;
}

// The name of the message's exact class.
inline std::string MessageClassName(const SDK_Message::MessageHeader& message)
{
    // Applied to a reference to a polymorphic object, typeid gives the dynamic type, so a derived
    // object is not reported under the name of its base.
    const std::type_index type(typeid(message));
    for (const MessageClass& cls : AllMessageClasses()) {
        if (cls.type == type)
            return cls.name;
    }
    // Reached when the object's own class has no row, even if a base class has one. The text
    // equals no name in the table, so a comparison with a listed name fails.
    return "unregistered class";
}

}  // namespace yfprotocol_test

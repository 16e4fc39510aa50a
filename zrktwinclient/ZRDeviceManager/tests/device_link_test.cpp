// The device list, its notices and the file offers in a main window driven
// by the real controller, linked to the test receiver in the test's own
// network namespace: what the receiver grants, reports and offers shows
// up, and what the user answers reaches the receiver.
#include "platform/Formkit/DPIHelper.h"
#include "platform/ZRMediaPlayService/SessionCore.h"
#include "platform/ZRTools/NetworkMonitor.h"
#include "platform/ZRTools/ScriptedNetworkInterfaces.h"
#include "tests/receiver/TestReceiver.h"
#include "ui_MainWindow.h"
#include "zrktwinclient/Controller/NormalAppController.h"
#include "zrktwinclient/ZRDeviceManager/ZRDeviceItem.h"
#include "zrktwinclient/ZRDeviceManager/ZRDeviceManagerDialog.h"
#include "zrktwinclient/ZRDeviceManager/ZRNotifyWindow.h"
#include "zrktwinclient/ZRDeviceManager/ZRRequestFrame.h"
#include "zrktwinclient/ZRDeviceManager/tests/DeviceTestSupport.h"
#include "zrktwinclient/stream/tests/StreamTestSupport.h"
#include "zrktwinclient/windows/MainWindow.h"
#include "zrktwinclient/windows/ZRGrantHints.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <json/value.h>

#include <memory>

namespace {

using namespace std::chrono_literals;

// Takes the place of the real window. Four of the view hooks write a word into views, so that a
// test can wait for them, and the others do nothing. The device list and the file offer windows
// come from MainWindow itself.
class DeviceWindow : public MainWindow {
public:
    explicit DeviceWindow(AppController* controller) : MainWindow(controller, nullptr) {}
    // Grows in the order of the calls and is not emptied, so a contains() check also matches an
    // earlier event. Each test starts with a new window and thus with an empty list.
    QStringList views;

    void OnChangeViewLinkError() override {}
    void OnChangeViewNotSupport5G() override {}
    void OnChangeViewLinkDHCPError() override {}
    void OnChangeViewLinkLimitExceed() override {}
    void OnChangeViewRetryPushStream() override {}
    void OnChangeViewStartPushStream() override {}
    void OnPushingStream() override {}
    void OnChangeViewSessionClosed() override { views << "SessionClosed"; }
    void OnChangeViewLinkSuccess() override { views << "LinkSuccess"; }
    void OnStreamPlayRespRefused() override {}
    void OnSetReceiverName(QString) override {}
    void OnSetNewestNetInfo(INetworkMonitor::NetInfoPack) override { views << "NetInfo"; }
    StreamControlPanel* GetStreamControlPanel() override { return nullptr; }
    void OnChangeViewServerAutoDisconect() override { views << "ServerClosed"; }
    void SetInputFocus() override {}
    // Lends the base window's form to the tests. The window keeps ownership, so the pointer must
    // not be kept past the controller's reset.
    Ui::ZRMainWindow* Form() const { return ui_.get(); }
};

// Builds a monitor whose only interface is a scripted wired eth0 with the given address, which
// keeps the result independent of the interfaces of the machine running the test.
std::shared_ptr<NetworkMonitor> WiredNetwork(const std::string& ownIp)
{
    auto script = std::make_shared<ScriptedNetworkInterfaces::Script>();
    script->interfaces = {ScriptedNetworkInterfaces::Interface("eth0", INetworkMonitor::NET_WIRED, ownIp)};
    return std::make_shared<NetworkMonitor>(std::vector<int>{-1, 1, 0},
                                            std::make_unique<ScriptedNetworkInterfaces>(script));
}

// Keeps the real controller and swaps three things: the network it sees, the window it creates and
// its answer about reconnecting.
class DeviceController : public NormalAppController {
public:
    DeviceController() : NormalAppController(WiredNetwork("127.0.0.9")) {}
    std::unique_ptr<MainWindow> CreateView() override { return std::make_unique<DeviceWindow>(this); }
    // With no reconnecting, a session the receiver closes stays closed while the test checks that
    // the list has been emptied.
    bool IsAutoReconnect() override { return false; }
    // The static cast holds because CreateView() makes nothing but a DeviceWindow. A null view
    // stays null, which init() checks before using it.
    DeviceWindow* Window() { return static_cast<DeviceWindow*>(GetView()); }
};

// The (1, 15) requests the receiver got: function type and state.
std::vector<std::pair<int, int>> RequestsReceived(TestReceiver& receiver)
{
    // Flattens the log in its own order, so one message with two functions gives two pairs. An
    // accepted function 5 arrives as {5, 17}.
    std::vector<std::pair<int, int>> got;
    for (const Json::Value& line : receiver.Log()) {
        // Directions are seen from the receiver: "in" is what the client sent. Lines the receiver
        // sent itself and other commands are passed over.
        if (line["direction"].asString() != "in" || line["cmdType"].asInt() != 1 || line["cmdNum"].asInt() != 15)
            continue;
        for (const Json::Value& function : line["payload"]["functions"])
            got.emplace_back(function["type"].asInt(), function["state"].asInt());
    }
    return got;
}

// Answers the save dialog, once it shows, with the name it proposes in
// the given folder; `chosen` gets the path.
void SaveInFolderLater(const QString& folder, std::shared_ptr<QString> chosen)
{
    // Call this before the click that opens the dialog, because a modal dialog can hold that click
    // until it is closed. The timer still fires in the dialog's own event loop.
    QTimer::singleShot(50, qApp, [folder, chosen] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<QFileDialog*>(widget);
            if (dialog && dialog->isVisible()) {
                // The folder is changed before the selection is read, so that the path handed to
                // the test lies inside that folder.
                dialog->setDirectory(folder);
                *chosen = dialog->selectedFiles().value(0);
                // QFileDialog declares accept() as protected, so it is called by name through the
                // meta-object system.
                QMetaObject::invokeMethod(dialog, "accept");
                return;
            }
        }
        // No visible dialog yet, so another look follows in 50 ms. The chain ends only when a
        // dialog has been found.
        SaveInFolderLater(folder, chosen);
    });
}

}  // namespace

// Each test gets its own configuration folder, receiver and controller, and its body starts only
// when the link is up.
class DeviceLinkTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ScopedConfigFolder> config_;
    std::unique_ptr<TestReceiver> receiver_;
    std::unique_ptr<DeviceController> controller_;

    DeviceWindow* Window() { return controller_->Window(); }
    ZRDeviceManagerDialog* Devices() { return Window()->DeviceManager(); }

private slots:
    void init()
    {
        // Made before the controller, so that the controller already starts with the test's own
        // configuration folder.
        config_ = std::make_unique<ScopedConfigFolder>();
        DPIHelper::SetDevicePixelRatioOverride(1.0);
        SessionCore::SetTiming(3000ms, 10000ms);
        receiver_ = std::make_unique<TestReceiver>(TestReceiver::Script());
        QVERIFY(receiver_->Start());
        controller_ = std::make_unique<DeviceController>();
        controller_->Start();
        QVERIFY(Window());
        // The link waits for the network information to reach the window. StartLink() is not
        // called before the controller knows its interface.
        QTRY_VERIFY_WITH_TIMEOUT(Window()->views.contains("NetInfo"), 5000);
        controller_->StartLink(receiver_->Code(TestReceiver::CodeForm::Hex), false);
        QTRY_VERIFY_WITH_TIMEOUT(Window()->views.contains("LinkSuccess"), 10000);
    }

    void cleanup()
    {
        // The controller goes while the receiver is still running, then the receiver is stopped.
        // The configuration folder goes last, after the objects that may still use it.
        controller_.reset();
        receiver_->Stop();
        receiver_.reset();
        // Objects given to deleteLater() are deleted here, with no need for a running event loop,
        // so none of them lives on into the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        DPIHelper::SetDevicePixelRatioOverride(0);
        config_.reset();
    }

    void grantedDevicesAnswerAndGoAgain()
    {
        QVERIFY(receiver_->GrantDevices({Device("phone", 2, {{5, 1}}, 13, "Anna's phone"), Device("pc", 3, {}),
                                         Device("cast", 9, {})}));
        QTRY_COMPARE_WITH_TIMEOUT(Devices()->DeviceCount(), 3, 5000);
        QVERIFY(Window()->Form()->deviceButton->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(Window()->GrantHints()->isVisible(), 5000);

        // Accepting the phone's request goes to the receiver as (1, 15).
        Window()->Form()->deviceButton->click();
        QVERIFY(Devices()->isVisible());
        // Frame(5) is the phone's row for function type 5, which was granted above with state 1.
        Devices()->DeviceItem("phone")->Frame(5)->Form().acceptButton->click();
        // The wait gives null on timeout. It has to come before the log is read below, since the
        // message takes time to arrive.
        QVERIFY(!receiver_->WaitForReceived(1, 15, 5000ms).isNull());
        // Comparing the whole list also shows that one click sent exactly one request: type 5 with
        // 17 in place of the state 1.
        QCOMPARE(RequestsReceived(*receiver_), (std::vector<std::pair<int, int>>{{5, 17}}));

        // A report of a new request raises a notice at the lower right.
        QVERIFY(receiver_->ReportDevice(Device("pc", 3, {{7, 1}}), true));
        QTRY_VERIFY_WITH_TIMEOUT(Devices()->NotifyWindow()->isVisible(), 5000);
        // The tip is compared with the text key itself, here the one for function type 7.
        QCOMPARE(Devices()->NotifyWindow()->Form().requestTipLabel->text(), QStringLiteral("request_camera"));

        // The receiver takes the grant back: list, hint and button go.
        QVERIFY(receiver_->WithdrawGrant());
        QTRY_COMPARE_WITH_TIMEOUT(Devices()->DeviceCount(), 0, 5000);
        QVERIFY(!Window()->GrantHints()->isVisible());
        QVERIFY(!Window()->Form()->deviceButton->isVisible());
        QVERIFY(!Devices()->isVisible());

        // Granted again, then the session closes: the list is cleared too.
        QVERIFY(receiver_->GrantDevices({Device("phone", 2, {})}));
        // The row must have arrived before the session is closed, otherwise the count of 0 below
        // would prove nothing.
        QTRY_COMPARE_WITH_TIMEOUT(Devices()->DeviceCount(), 1, 5000);
        receiver_->CloseSession();
        QTRY_COMPARE_WITH_TIMEOUT(Devices()->DeviceCount(), 0, 10000);
        QVERIFY(!Window()->GrantHints()->isVisible());
    }

    void photoOfferIsReceivedAndSaved()
    {
        QTemporaryDir folder;
        auto chosen = std::make_shared<QString>();
        const std::string bytes = "a picture from the receiver\n";
        QVERIFY(receiver_->OfferFile("../../holiday.jpg", bytes, 101));
        ZRNotifyWindow* photo = Window()->PhotoWindow();
        QTRY_VERIFY_WITH_TIMEOUT(photo->isVisible(), 5000);
        QCOMPARE(photo->Form().deviceNameLabel->text(), QStringLiteral("holiday.jpg"));
        // Armed before the accept button is clicked, as the click is what brings the save dialog
        // up.
        SaveInFolderLater(folder.path(), chosen);
        photo->Form().acceptButton->click();
        QVERIFY(!photo->isVisible());
        // The path is empty until the timer has answered the dialog, so it is tested before the
        // file is looked for.
        QTRY_VERIFY_WITH_TIMEOUT(!chosen->isEmpty() && QFile::exists(*chosen), 10000);
        // The receiver's name is only proposed as a base name.
        QCOMPARE(QFileInfo(*chosen).fileName(), QStringLiteral("holiday.jpg"));
        QFile saved(*chosen);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        // The file can exist before its content is complete, so the test waits for all 28 bytes
        // before reading.
        QTRY_COMPARE_WITH_TIMEOUT(saved.size(), qint64(bytes.size()), 5000);
        QCOMPARE(saved.readAll().toStdString(), bytes);
    }

    void documentOfferCancelledByTheReceiver()
    {
        QVERIFY(receiver_->OfferFile("notes.pdf", "notes\n", 102));
        ZRNotifyWindow* document = Window()->DocumentWindow();
        QTRY_VERIFY_WITH_TIMEOUT(document->isVisible(), 5000);
        // The cancellation repeats the name and the number 102 of the offer it takes back.
        QVERIFY(receiver_->CancelFileOffer("notes.pdf", 102));
        QTRY_COMPARE_WITH_TIMEOUT(document->Form().requestTipLabel->text(), QStringLiteral("document_transfer_cancel"),
                                  5000);
        QVERIFY(document->Form().requestTipLabel->styleSheet().contains(QStringLiteral("#FB4A39")));
        // It closes by itself a few seconds later.
        QTRY_VERIFY_WITH_TIMEOUT(!document->isVisible(), 10000);
    }
};

QTEST_MAIN(DeviceLinkTest)
#include "device_link_test.moc"

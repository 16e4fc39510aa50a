/*
 * Records what the controller tells its view, so that a test can wait for it and compare it.
 * Signals go through SignalRecorder, which turns them into text for Record, while overridden
 * virtual calls note their values directly. Texts, Count and WaitFor work on copies of the list
 * made under the mutex. WaitFor belongs on the GUI thread, whose event loop delivers the queued
 * signals.
 */
#include "zrktwinclient/Controller/tests/RecordingView.h"

#include <QCoreApplication>
#include <QMetaMethod>
#include <QThread>
#include <QVariant>

// Catches every signal of the view through one fake slot per signal, the
// way QSignalSpy does, so each delivery is seen on the thread it runs on.
class RecordingView::SignalRecorder : public QObject {
public:
    explicit SignalRecorder(RecordingView* view) : QObject(view), view_(view)
    {
        const QMetaObject* meta = &MainWindow::staticMetaObject;
        // Starts at methodOffset(), so signals inherited from base classes are left out.
        for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
            const QMetaMethod method = meta->method(i);
            if (method.methodType() != QMetaMethod::Signal)
                continue;
            // Fake slot numbers follow QObject's own methods. If QObject had 5, the third signal
            // would get 5 + 2 = 7, and qt_metacall would find it again as signals_[2].
            const int slot = QObject::staticMetaObject.methodCount() + static_cast<int>(signals_.size());
            signals_.push_back(method);
            // The recorder lives on the thread that made the view, so a signal emitted on another
            // thread is queued to that one.
            QMetaObject::connect(view, i, this, slot, Qt::AutoConnection);
        }
    }

    int qt_metacall(QMetaObject::Call call, int id, void** arguments) override
    {
        // Subtracts QObject's method count, which leaves the index into signals_; a negative id
        // was handled by QObject.
        id = QObject::qt_metacall(call, id, arguments);
        if (id < 0 || call != QMetaObject::InvokeMetaMethod)
            return id;
        if (id < static_cast<int>(signals_.size())) {
            const QMetaMethod& method = signals_[static_cast<size_t>(id)];
            QStringList values;
            for (int p = 0; p < method.parameterCount(); ++p) {
                const int type = method.parameterType(p);
                // arguments[0] is the place for a return value, so parameter p is at p + 1.
                const QVariant value(type, arguments[p + 1]);
                // A type without a text form, such as a message pointer, is recorded by its type
                // name.
                values << (value.canConvert<QString>() ? value.toString() : QString(QMetaType::typeName(type)));
            }
            view_->Record(QString::fromLatin1(method.name()) + "(" + values.join(",") + ")",
                          QThread::currentThread() == QCoreApplication::instance()->thread());
        }
        return -1;
    }

private:
    RecordingView* view_;
    std::vector<QMetaMethod> signals_;
};

RecordingView::RecordingView(AppController* controller) : QuietMainWindow(controller)
{
    recorder_ = new SignalRecorder(this);
}

void RecordingView::Record(const QString& text, bool onGuiThread)
{
    std::lock_guard<std::mutex> lock(mutex_);
    deliveries_.push_back({text, onGuiThread});
}

std::vector<RecordingView::Delivery> RecordingView::Deliveries()
{
    std::lock_guard<std::mutex> lock(mutex_);
    return deliveries_;
}

QStringList RecordingView::Texts()
{
    QStringList texts;
    for (const Delivery& delivery : Deliveries())
        texts << delivery.text;
    return texts;
}

int RecordingView::Count(const QString& prefix)
{
    int count = 0;
    for (const Delivery& delivery : Deliveries())
        count += delivery.text.startsWith(prefix);
    return count;
}

bool RecordingView::WaitFor(const QString& prefix, int count, std::chrono::milliseconds timeout)
{
    return ProcessEventsUntil([&] { return Count(prefix) >= count; }, timeout);
}

void RecordingView::Clear()
{
    std::lock_guard<std::mutex> lock(mutex_);
    deliveries_.clear();
}

// Called directly, not through a signal, so the calling thread is noted here.
void RecordingView::SetHighVersionReceiver(bool high)
{
    highVersion = high;
    highVersionOnGuiThread = QThread::currentThread() == QCoreApplication::instance()->thread();
    ++highVersionCalls;
}

void RecordingView::SetStreamWindowRect(int itype, long left, long top, long right, long bottom)
{
    std::lock_guard<std::mutex> lock(mutex_);
    lastWindowRect = {itype, int(left), int(top), int(right), int(bottom)};
}

void RecordingView::RegisterSessionService(std::shared_ptr<ISessionChannel> channel)
{
    MainWindow::RegisterSessionService(channel);
    ++registeredChannels;
}

#pragma once

#include <QCoreApplication>
#include <QTranslator>

// A translator that answers every key of the given contexts with a marked
// text, so a test sees which texts a language change refreshed.
class FakeTranslator : public QTranslator {
public:
    explicit FakeTranslator(QString prefix = "xx:") : prefix_(std::move(prefix)) {}

    bool isEmpty() const override { return false; }

    QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
                      int n = -1) const override
    {
        Q_UNUSED(context);
        Q_UNUSED(disambiguation);
        Q_UNUSED(n);
        const QString source = QString::fromUtf8(sourceText);
        if (source == "menu_quit")
            return prefix_ + "quit %1";
        return prefix_ + source;
    }

private:
    QString prefix_;
};

// Installs the translator for the lifetime of the guard; the language-change
// events that Qt posts to the windows are delivered at once.
class TranslatorGuard {
public:
    explicit TranslatorGuard(QTranslator* translator) : translator_(translator)
    {
        QCoreApplication::installTranslator(translator_);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    }
    ~TranslatorGuard()
    {
        QCoreApplication::removeTranslator(translator_);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    }

private:
    QTranslator* translator_;
};

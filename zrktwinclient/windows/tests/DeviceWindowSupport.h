#pragma once

#include "TestWindow.h"

#include "platform/Formkit/DPIHelper.h"
#include "platform/ZRTools/ZRConfigSys.h"

#include <QTemporaryDir>

// A test window that places its notification windows itself, as the
// program's windows do.
class PlacingWindow : public TestWindow {
public:
    void Place(int windowtype, int position) { MainWindow::PlaceNotifyWindow(windowtype, position); }
};

// Settings of the test's own in which the consent is already given, so
// the window shows no consent card; design pixels at ratio 1.
class AgreedSettings {
public:
    AgreedSettings()
    {
        qputenv("XDG_CONFIG_HOME", folder_.path().toLocal8Bit());
        ZRConfigSys::Unload();
        ZRConfigSys::SetAgreePrivacyPolicy(true);
        ZRConfigSys::SetAgreeTermsofService(true);
        DPIHelper::SetDevicePixelRatioOverride(1.0);
    }
    bool IsValid() const { return folder_.isValid(); }

private:
    QTemporaryDir folder_;
};

#pragma once

#include <QStackedWidget>

class AnimationLabel;
class QLabel;
class QPropertyAnimation;
class QVBoxLayout;

// The form of the dongle-mode picture area.
class Ui_DongleStateWidget {
public:
    QWidget* connectingPage = nullptr;
    QVBoxLayout* verticalLayout = nullptr;
    AnimationLabel* connectingAnimation = nullptr;
    QWidget* connectedPage = nullptr;
    QLabel* hand = nullptr;
    QWidget* failedPage = nullptr;
    QVBoxLayout* verticalLayout_3 = nullptr;
    QLabel* label_2 = nullptr;

    void setupUi(QStackedWidget* DongleStateWidget);
};

// The picture area of the dongle-mode window: page 0 connecting (moving
// dots), 1 connected (a hand that hops onto the dongle's button, the
// background swapped at every hop), 2 failed. Pictures only.
class DongleStateWidget : public QStackedWidget {
    Q_OBJECT

public:
    enum Page { Connecting = 0, Connected = 1, Failed = 2 };

    explicit DongleStateWidget(QWidget* parent = nullptr);
    ~DongleStateWidget() override;

    // Shows `page`; the connected page starts the hop from its first
    // picture, the others stop it.
    void SetState(int page);

    QPropertyAnimation* HopAnimation() const;
    QLabel* Hand() const;
    AnimationLabel* ConnectingAnimation() const;

public slots:
    void OnLoopChanged(int currentLoop);

private:
    struct Private;
    Private* d_;
};

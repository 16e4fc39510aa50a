// The code cells of the normal-mode window, the start of a link by code,
// and the worker thread with its reconnection offer.
#include "zrktwinclient/windows/ZRKTWinClient.h"

#include "ui_ZRKTWinClient.h"

#include "platform/ZRTools/OrbiskReport.h"
#include "platform/ZRTools/ZRConfigSys.h"
#include "platform/logging/Logger.h"
#include "zrktwinclient/windows/PinCodeLineEdit.h"
#include "zrktwinclient/windows/ZRSettingDialog.h"

#include <QEvent>

#include <chrono>
#include <thread>

// Turns typed cells into a link attempt and offers that attempt again after a break. The cells are
// chained by signals: a filled cell hands the caret to the next, a deletion hands it back, and the
// last cell of the current mode runs slot_inputFinish, which shows the linking page and lets
// StartConnect join and send the code. Meanwhile the worker loop in WorkingFunc probes while
// reconnectPending is set, and OnReconnection repeats the link from lastCode or selectedRecord, as
// fromList tells. The flags and counters that both threads touch are atomic.
void ZRKTWinClient::SetPinCodeMode(bool hex)
{
    ui->label_space_2->setVisible(hex);
    ui->number7->setVisible(hex);
    ui->number8->setVisible(hex);
    ui->number9->setVisible(hex);

    // Both possible ends and the whole nine-cell chain are cut first, whichever mode was on. Qt
    // keeps duplicate connections, so without this a second switch would make one keystroke fire
    // its slots twice.
    disconnect(ui->number6, &PinCodeLineEdit::TextFinishSgl, this, &ZRKTWinClient::slot_inputFinish);
    disconnect(ui->number9, &PinCodeLineEdit::TextFinishSgl, this, &ZRKTWinClient::slot_inputFinish);
    for (size_t k = 0; k + 1 < numberEdits.size(); ++k) {
        disconnect(numberEdits[k], &PinCodeLineEdit::TextFinishSgl, numberEdits[k + 1], &PinCodeLineEdit::ClearAndFocus);
        disconnect(numberEdits[k + 1], &PinCodeLineEdit::TextDeleteSgl, numberEdits[k], &PinCodeLineEdit::ClearAndFocus);
    }

    // With 6 cells, index 5 finishes the input and the loop links the pairs 0-1 to 4-5; with 9
    // cells, index 8 finishes it and the pairs run up to 7-8.
    const size_t cells = hex ? kHexCells : kSimpleCells;
    connect(numberEdits[cells - 1], &PinCodeLineEdit::TextFinishSgl, this, &ZRKTWinClient::slot_inputFinish);
    for (size_t k = 0; k + 1 < cells; ++k) {
        connect(numberEdits[k], &PinCodeLineEdit::TextFinishSgl, numberEdits[k + 1], &PinCodeLineEdit::ClearAndFocus);
        connect(numberEdits[k + 1], &PinCodeLineEdit::TextDeleteSgl, numberEdits[k], &PinCodeLineEdit::ClearAndFocus);
    }

    appliedHexMode = hex;
    UpdateSwitchTipText(hex);
}

void ZRKTWinClient::UpdateSwitchTipText(bool hex)
{
    ui->label_switchPin_text->setText(hex ? tr("home_link_change_simple_tips") : tr("home_link_change_advance_tips"));
}

void ZRKTWinClient::SetNumberLineEditFoucs()
{
    // An open settings or discovery code dialog keeps the keyboard focus.
    if ((settingDialog && !settingDialog->isHidden()) || (discoveryCodeDialog && !discoveryCodeDialog->isHidden()))
        return;
    // The caret never goes into a filled cell: the first empty one takes it.
    for (PinCodeLineEdit* cell : numberEdits) {
        if (cell->text().isEmpty()) {
            cell->setFocus(Qt::OtherFocusReason);
            return;
        }
        // Filled cells ahead of the first empty one stop accepting focus. When all are filled, the
        // loop ends without moving the caret.
        cell->setFocusPolicy(Qt::NoFocus);
    }
}

void ZRKTWinClient::ClearNumber()
{
    for (PinCodeLineEdit* cell : numberEdits)
        cell->clear();
}

void ZRKTWinClient::SetCellsEnabled(bool enabled)
{
    for (PinCodeLineEdit* cell : numberEdits)
        cell->setEnabled(enabled);
}

void ZRKTWinClient::ClearAndEnableCells()
{
    ClearNumber();
    SetCellsEnabled(true);
}

void ZRKTWinClient::FocusFirstCell() { ui->number1->setFocus(Qt::OtherFocusReason); }

// Joins all nine cells, hidden ones included, so text left in cells 7 to 9 would become part of a
// simple code.
QString ZRKTWinClient::JoinedCode() const
{
    QString code;
    for (const PinCodeLineEdit* cell : numberEdits)
        code += cell->text();
    return code;
}

void ZRKTWinClient::slot_inputStart()
{
    // Typing a new code withdraws a waiting reconnection offer, so the worker stops probing for
    // the old link.
    reconnectPending = false;
    ShowErrorTips(TipNeutral);
}

void ZRKTWinClient::slot_inputFinish()
{
    lastAliveTick = 0;
    ChangeViewLinking();
    StartConnect();
}

void ZRKTWinClient::StartConnect()
{
    const QString code = JoinedCode();
    // Kept because OnReconnection sends this code again, when the cells may hold something else;
    // fromList makes it choose the code over the list record.
    lastCode = code;
    fromList = false;
    LinkByCode(code.toStdString(), false);
    if (!IsRunning()) {
        ZRUtils::Thread::Start();
        ZRLOG(1, "ZRKTWinClient::StartConnect") << "Restart thread to work ";
    }
}

void ZRKTWinClient::OnCloseEditFousSgl()
{
    ui->number1->clearFocus();
    // Disabled as well as unfocused, so the cell cannot take the caret back until eventFilter sees
    // a FocusIn on one of the window's own watched widgets.
    ui->number1->setEnabled(false);
}

bool ZRKTWinClient::eventFilter(QObject* watched, QEvent* event)
{
    if (!formBuilt)
        return MainWindow::eventFilter(watched, event);
    const QEvent::Type type = event->type();
    if (watched == ui->switch_pin) {
        if (type == QEvent::MouseButtonRelease) {
            hexMode = !hexMode;
            ZRConfigSys::SetHexPincode(hexMode);
            ZRLOG(1, "ZRKTWinClient::eventFilter") << "Change pincode mode";
            SetPinCodeMode(hexMode);
            ChooseHexPincode(hexMode);
            // The typed length decides what a mode switch does: 8 characters are cleared, exactly
            // 6 start a link at once, and 4 stay for the user to complete.
            const int typed = JoinedCode().size();
            if (typed > kSimpleCells)
                ClearNumber();
            else if (typed == kSimpleCells)
                slot_inputFinish();
        } else if (type == QEvent::Enter || type == QEvent::Leave) {
            const bool hover = type == QEvent::Enter;
            // A style sheet rule on a dynamic property is not evaluated again by itself, hence the
            // Repolish calls below.
            ui->label_switchPin_arrrow->setProperty("hover", hover);
            ui->label_switchPin_text->setProperty("hover", hover);
            Repolish(ui->label_switchPin_arrrow);
            Repolish(ui->label_switchPin_text);
        }
    } else if (watched == ui->scrollArea) {
        // Receivers stand two to a row, so the scroll bar appears on hover from the fifth
        // receiver, that is, from the third row on.
        if (type == QEvent::Enter && itemCount > 4.0)
            ui->scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        else if (type == QEvent::Leave)
            ui->scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    // MainWindow watches widgets of its own through this same filter.
    const bool ownWatch = watched == ui->switch_pin || watched == ui->scrollArea || watched == ui->page_before_link;
    if (type == QEvent::FocusIn && ownWatch)
        ui->number1->setEnabled(true);
    return MainWindow::eventFilter(watched, event);
}

void ZRKTWinClient::Stop()
{
    ZRUtils::Thread::Stop();
}

void ZRKTWinClient::WorkingFunc()
{
    int limit = 5;
    int turns = 0;
    while (Working()) {
        if (reconnectPending) {
            // The counter moves by one a turn, and a failed probe adds 30. Counting from 0, probes
            // fall at 25, 75, 125, 175, 225 and 275; the last failure makes it 305, and the next
            // turn gives up.
            const int counter = ++reconnectCounter;
            if (counter > kProbeGiveUp) {
                reconnectPending = false;
                reconnectCounter = 0;
            } else if (counter % kProbeEveryTurns == 0) {
                if (ProbeReconnect()) {
                    // Cleared before the signal, so that the offer is made once and not again on
                    // later turns.
                    reconnectPending = false;
                    reconnectCounter = 0;
                    emit ReconnectionSgl();
                } else {
                    reconnectCounter += kFailedProbePenalty;
                }
            }
        }
        if (SessionAlive())
            lastAliveTick = TickCount();

        // Working() is read once a turn, so a stop is noticed after this sleep at the latest, plus
        // the time a probe takes.
        std::this_thread::sleep_for(std::chrono::milliseconds(kWorkerTurnMilliseconds));

        if (focusWatch) {
            ++turns;
            // The foreground is checked at turn 5, then at 7, 9 and so on, because the limit moves
            // up by 2 on the turn after each check. The first check that finds the window not in
            // front ends the watch.
            if (turns == limit && !windowInFront) {
                focusWatch = false;
                emit CloseEditFousSgl();
            }
            if (turns > limit)
                limit += 2;
        }
    }
}

void ZRKTWinClient::OnReconnection()
{
    const bool confirmed = AskUser(tr("connect_reconnect"), tr("reconnect_tips"), tr("cancel"), tr("reconnect_sure"));
    // The answer is reported whether the user accepts or declines.
    OrbiskReport::ConnectReconnect(confirmed);
    if (!confirmed)
        return;
    ZRLOG(1, "ZRKTWinClient::OnReconnection") << "Solt RecConnect";
    ChangeViewLinking();
    if (!fromList)
        LinkByCode(lastCode.toStdString(), true);
    else
        LinkByAddress(selectedRecord.ip, static_cast<uint16_t>(selectedRecord.port), false, true);
}

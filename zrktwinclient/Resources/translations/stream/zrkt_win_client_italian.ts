<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>ApplicationWindow</name>
    <message>
        <source>window_casting_tip</source>
        <translation>Trasmissione</translation>
    </message>
    <message>
        <source>label_casting_title</source>
        <translation>Trasmissione</translation>
    </message>
    <message>
        <source>content_screening</source>
        <translation>Trasmissione dello schermo</translation>
    </message>
    <message>
        <source>mirror_pause</source>
        <translation>Trasmissione in pausa</translation>
    </message>
    <message>
        <source>applicationwindow_full_screen</source>
        <translation>Schermo intero</translation>
    </message>
    <message>
        <source>applicationwindow_split_screen</source>
        <translation>Schermo diviso</translation>
    </message>
    <message>
        <source>applicationwindow_hover_pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>applicationwindow_hover_resume</source>
        <translation>Riprendi</translation>
    </message>
    <message>
        <source>applicationwindow_hover_switchwindow</source>
        <translation>Cambia</translation>
    </message>
    <message>
        <source>applicationwindow_touch</source>
        <translation>Tocco</translation>
    </message>
    <message>
        <source>applicationwindow_more</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>applicationwindow_hover_close</source>
        <translation>Interrompi</translation>
    </message>
</context>
<context>
    <name>ZRMirrorToolbarMore</name>
    <message>
        <source>ZRMirrorToolbarMore</source>
        <translation>Opzioni di trasmissione</translation>
    </message>
    <message>
        <source>applicationwindow_clarity</source>
        <translation>Nitidezza</translation>
    </message>
    <message>
        <source>mirror_ultra_high_quality</source>
        <translation>Ultra HD</translation>
    </message>
    <message>
        <source>mirror_high_quality</source>
        <translation>HD</translation>
    </message>
    <message>
        <source>mirror_low_quality</source>
        <translation>Fluida</translation>
    </message>
    <message>
        <source>applicationwindow_aspect_ratio</source>
        <translation>Mantieni proporzioni</translation>
    </message>
    <message>
        <source>applicationwindow_aspect_ratio_tip</source>
        <translation>Mostra l'immagine senza deformarla</translation>
    </message>
</context>
<context>
    <name>ZRWindowCaptureItem</name>
    <message>
        <source>computer_desktop</source>
        <translation>Desktop</translation>
    </message>
    <message>
        <source>extend_screen</source>
        <translation>Schermo esteso</translation>
    </message>
</context>
<context>
    <name>NormalStreamControlPanel</name>
    <message>
        <source>computer_desktop</source>
        <translation>Desktop</translation>
    </message>
    <message>
        <source>window</source>
        <translation>Finestre</translation>
    </message>
</context>
<context>
    <name>ZRNormalStreamContolPanel</name>
    <message>
        <source>app_name</source>
        <translation>QuorvelDorud</translation>
    </message>
    <message>
        <source>connect_linked</source>
        <translation>Connesso</translation>
    </message>
    <message>
        <source>mirror_title</source>
        <translation>Duplica sul grande schermo</translation>
    </message>
    <message>
        <source>mirror_content</source>
        <translation>Mostra il desktop o una singola finestra</translation>
    </message>
    <message>
        <source>start</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>reverse_sync_title</source>
        <translation>Mostra qui il grande schermo</translation>
    </message>
    <message>
        <source>reverse_sync_content</source>
        <translation>Vedi e controlla il ricevitore da questo PC</translation>
    </message>
    <message>
        <source>mirror_cancle</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>function_mirror</source>
        <translation>Avvia trasmissione</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>applicationwindow_close_tip</source>
        <translation>Questa finestra è stata chiusa. Scegline un'altra.</translation>
    </message>
    <message>
        <source>applicationwindow_nosupport_tip</source>
        <translation>Questa finestra non può essere trasmessa. Scegline un'altra.</translation>
    </message>
</context>
<context>
    <name>ZRStreamFloatWin</name>
    <message>
        <source>ZRStreamFloatWin</source>
        <translation>Metti in pausa la trasmissione</translation>
    </message>
</context>
</TS>

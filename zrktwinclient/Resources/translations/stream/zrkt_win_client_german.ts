<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>ApplicationWindow</name>
    <message>
        <source>window_casting_tip</source>
        <translation>Übertragung</translation>
    </message>
    <message>
        <source>label_casting_title</source>
        <translation>Übertragung</translation>
    </message>
    <message>
        <source>content_screening</source>
        <translation>Bildschirm wird übertragen</translation>
    </message>
    <message>
        <source>mirror_pause</source>
        <translation>Übertragung pausiert</translation>
    </message>
    <message>
        <source>applicationwindow_full_screen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>applicationwindow_split_screen</source>
        <translation>Geteilt</translation>
    </message>
    <message>
        <source>applicationwindow_hover_pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>applicationwindow_hover_resume</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>applicationwindow_hover_switchwindow</source>
        <translation>Wechseln</translation>
    </message>
    <message>
        <source>applicationwindow_touch</source>
        <translation>Touch</translation>
    </message>
    <message>
        <source>applicationwindow_more</source>
        <translation>Mehr</translation>
    </message>
    <message>
        <source>applicationwindow_hover_close</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>ZRMirrorToolbarMore</name>
    <message>
        <source>ZRMirrorToolbarMore</source>
        <translation>Übertragungsoptionen</translation>
    </message>
    <message>
        <source>applicationwindow_clarity</source>
        <translation>Bildqualität</translation>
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
        <translation>Flüssig</translation>
    </message>
    <message>
        <source>applicationwindow_aspect_ratio</source>
        <translation>Seitenverhältnis beibehalten</translation>
    </message>
    <message>
        <source>applicationwindow_aspect_ratio_tip</source>
        <translation>Bild ohne Verzerrung anzeigen</translation>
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
        <translation>Erweiterter Bildschirm</translation>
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
        <translation>Fenster</translation>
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
        <translation>Verbunden</translation>
    </message>
    <message>
        <source>mirror_title</source>
        <translation>Auf den großen Bildschirm spiegeln</translation>
    </message>
    <message>
        <source>mirror_content</source>
        <translation>Zeigen Sie Ihren Desktop oder ein einzelnes Fenster</translation>
    </message>
    <message>
        <source>start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>reverse_sync_title</source>
        <translation>Großen Bildschirm hier anzeigen</translation>
    </message>
    <message>
        <source>reverse_sync_content</source>
        <translation>Den Empfänger auf diesem PC sehen und bedienen</translation>
    </message>
    <message>
        <source>mirror_cancle</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>function_mirror</source>
        <translation>Übertragung starten</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>applicationwindow_close_tip</source>
        <translation>Dieses Fenster wurde geschlossen. Bitte wählen Sie ein anderes.</translation>
    </message>
    <message>
        <source>applicationwindow_nosupport_tip</source>
        <translation>Dieses Fenster kann nicht übertragen werden. Bitte wählen Sie ein anderes.</translation>
    </message>
</context>
<context>
    <name>ZRStreamFloatWin</name>
    <message>
        <source>ZRStreamFloatWin</source>
        <translation>Übertragung pausieren</translation>
    </message>
</context>
</TS>

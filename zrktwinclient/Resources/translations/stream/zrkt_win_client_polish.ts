<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>ApplicationWindow</name>
    <message>
        <source>window_casting_tip</source>
        <translation>Przesyłanie</translation>
    </message>
    <message>
        <source>label_casting_title</source>
        <translation>Przesyłanie</translation>
    </message>
    <message>
        <source>content_screening</source>
        <translation>Przesyłanie ekranu</translation>
    </message>
    <message>
        <source>mirror_pause</source>
        <translation>Przesyłanie wstrzymane</translation>
    </message>
    <message>
        <source>applicationwindow_full_screen</source>
        <translation>Pełny ekran</translation>
    </message>
    <message>
        <source>applicationwindow_split_screen</source>
        <translation>Podział</translation>
    </message>
    <message>
        <source>applicationwindow_hover_pause</source>
        <translation>Wstrzymaj</translation>
    </message>
    <message>
        <source>applicationwindow_hover_resume</source>
        <translation>Wznów</translation>
    </message>
    <message>
        <source>applicationwindow_hover_switchwindow</source>
        <translation>Przełącz</translation>
    </message>
    <message>
        <source>applicationwindow_touch</source>
        <translation>Dotyk</translation>
    </message>
    <message>
        <source>applicationwindow_more</source>
        <translation>Więcej</translation>
    </message>
    <message>
        <source>applicationwindow_hover_close</source>
        <translation>Zakończ</translation>
    </message>
</context>
<context>
    <name>ZRMirrorToolbarMore</name>
    <message>
        <source>ZRMirrorToolbarMore</source>
        <translation>Opcje przesyłania</translation>
    </message>
    <message>
        <source>applicationwindow_clarity</source>
        <translation>Jakość obrazu</translation>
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
        <translation>Płynnie</translation>
    </message>
    <message>
        <source>applicationwindow_aspect_ratio</source>
        <translation>Zachowaj proporcje</translation>
    </message>
    <message>
        <source>applicationwindow_aspect_ratio_tip</source>
        <translation>Pokazuj obraz bez rozciągania</translation>
    </message>
</context>
<context>
    <name>ZRWindowCaptureItem</name>
    <message>
        <source>computer_desktop</source>
        <translation>Pulpit</translation>
    </message>
    <message>
        <source>extend_screen</source>
        <translation>Ekran rozszerzony</translation>
    </message>
</context>
<context>
    <name>NormalStreamControlPanel</name>
    <message>
        <source>computer_desktop</source>
        <translation>Pulpit</translation>
    </message>
    <message>
        <source>window</source>
        <translation>Okna</translation>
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
        <translation>Połączono</translation>
    </message>
    <message>
        <source>mirror_title</source>
        <translation>Powiel na duży ekran</translation>
    </message>
    <message>
        <source>mirror_content</source>
        <translation>Pokaż pulpit lub jedno okno</translation>
    </message>
    <message>
        <source>start</source>
        <translation>Rozpocznij</translation>
    </message>
    <message>
        <source>reverse_sync_title</source>
        <translation>Pokaż tu duży ekran</translation>
    </message>
    <message>
        <source>reverse_sync_content</source>
        <translation>Oglądaj i steruj odbiornikiem z tego komputera</translation>
    </message>
    <message>
        <source>mirror_cancle</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>function_mirror</source>
        <translation>Rozpocznij przesyłanie</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>applicationwindow_close_tip</source>
        <translation>To okno zostało zamknięte. Wybierz inne.</translation>
    </message>
    <message>
        <source>applicationwindow_nosupport_tip</source>
        <translation>Tego okna nie można przesyłać. Wybierz inne.</translation>
    </message>
</context>
<context>
    <name>ZRStreamFloatWin</name>
    <message>
        <source>ZRStreamFloatWin</source>
        <translation>Wstrzymaj przesyłanie</translation>
    </message>
</context>
</TS>

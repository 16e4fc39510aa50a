<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
<context>
    <name>ApplicationWindow</name>
    <message>
        <source>window_casting_tip</source>
        <translation>Přenos</translation>
    </message>
    <message>
        <source>label_casting_title</source>
        <translation>Přenos</translation>
    </message>
    <message>
        <source>content_screening</source>
        <translation>Probíhá přenos obrazovky</translation>
    </message>
    <message>
        <source>mirror_pause</source>
        <translation>Přenos pozastaven</translation>
    </message>
    <message>
        <source>applicationwindow_full_screen</source>
        <translation>Celá obrazovka</translation>
    </message>
    <message>
        <source>applicationwindow_split_screen</source>
        <translation>Rozdělit</translation>
    </message>
    <message>
        <source>applicationwindow_hover_pause</source>
        <translation>Pozastavit</translation>
    </message>
    <message>
        <source>applicationwindow_hover_resume</source>
        <translation>Pokračovat</translation>
    </message>
    <message>
        <source>applicationwindow_hover_switchwindow</source>
        <translation>Přepnout</translation>
    </message>
    <message>
        <source>applicationwindow_touch</source>
        <translation>Dotyk</translation>
    </message>
    <message>
        <source>applicationwindow_more</source>
        <translation>Více</translation>
    </message>
    <message>
        <source>applicationwindow_hover_close</source>
        <translation>Ukončit</translation>
    </message>
</context>
<context>
    <name>ZRMirrorToolbarMore</name>
    <message>
        <source>ZRMirrorToolbarMore</source>
        <translation>Možnosti přenosu</translation>
    </message>
    <message>
        <source>applicationwindow_clarity</source>
        <translation>Kvalita obrazu</translation>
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
        <translation>Plynulé</translation>
    </message>
    <message>
        <source>applicationwindow_aspect_ratio</source>
        <translation>Zachovat poměr stran</translation>
    </message>
    <message>
        <source>applicationwindow_aspect_ratio_tip</source>
        <translation>Zobrazit obraz bez roztažení</translation>
    </message>
</context>
<context>
    <name>ZRWindowCaptureItem</name>
    <message>
        <source>computer_desktop</source>
        <translation>Plocha</translation>
    </message>
    <message>
        <source>extend_screen</source>
        <translation>Rozšířená obrazovka</translation>
    </message>
</context>
<context>
    <name>NormalStreamControlPanel</name>
    <message>
        <source>computer_desktop</source>
        <translation>Plocha</translation>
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
        <translation>Připojeno</translation>
    </message>
    <message>
        <source>mirror_title</source>
        <translation>Zrcadlit na velkou obrazovku</translation>
    </message>
    <message>
        <source>mirror_content</source>
        <translation>Zobrazte plochu nebo jedno okno</translation>
    </message>
    <message>
        <source>start</source>
        <translation>Spustit</translation>
    </message>
    <message>
        <source>reverse_sync_title</source>
        <translation>Zobrazit velkou obrazovku zde</translation>
    </message>
    <message>
        <source>reverse_sync_content</source>
        <translation>Sledujte a ovládejte přijímač z tohoto počítače</translation>
    </message>
    <message>
        <source>mirror_cancle</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>function_mirror</source>
        <translation>Spustit přenos</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>applicationwindow_close_tip</source>
        <translation>Toto okno bylo zavřeno. Vyberte jiné.</translation>
    </message>
    <message>
        <source>applicationwindow_nosupport_tip</source>
        <translation>Toto okno nelze přenášet. Vyberte jiné.</translation>
    </message>
</context>
<context>
    <name>ZRStreamFloatWin</name>
    <message>
        <source>ZRStreamFloatWin</source>
        <translation>Pozastavit přenos</translation>
    </message>
</context>
</TS>

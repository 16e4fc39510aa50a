<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi">
<context>
    <name>ApplicationWindow</name>
    <message>
        <source>window_casting_tip</source>
        <translation>Suoratoisto</translation>
    </message>
    <message>
        <source>label_casting_title</source>
        <translation>Suoratoisto</translation>
    </message>
    <message>
        <source>content_screening</source>
        <translation>Näyttöä suoratoistetaan</translation>
    </message>
    <message>
        <source>mirror_pause</source>
        <translation>Suoratoisto keskeytetty</translation>
    </message>
    <message>
        <source>applicationwindow_full_screen</source>
        <translation>Koko näyttö</translation>
    </message>
    <message>
        <source>applicationwindow_split_screen</source>
        <translation>Jaettu näyttö</translation>
    </message>
    <message>
        <source>applicationwindow_hover_pause</source>
        <translation>Tauko</translation>
    </message>
    <message>
        <source>applicationwindow_hover_resume</source>
        <translation>Jatka</translation>
    </message>
    <message>
        <source>applicationwindow_hover_switchwindow</source>
        <translation>Vaihda</translation>
    </message>
    <message>
        <source>applicationwindow_touch</source>
        <translation>Kosketus</translation>
    </message>
    <message>
        <source>applicationwindow_more</source>
        <translation>Lisää</translation>
    </message>
    <message>
        <source>applicationwindow_hover_close</source>
        <translation>Lopeta</translation>
    </message>
</context>
<context>
    <name>ZRMirrorToolbarMore</name>
    <message>
        <source>ZRMirrorToolbarMore</source>
        <translation>Suoratoiston asetukset</translation>
    </message>
    <message>
        <source>applicationwindow_clarity</source>
        <translation>Kuvanlaatu</translation>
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
        <translation>Sujuva</translation>
    </message>
    <message>
        <source>applicationwindow_aspect_ratio</source>
        <translation>Säilytä kuvasuhde</translation>
    </message>
    <message>
        <source>applicationwindow_aspect_ratio_tip</source>
        <translation>Näytä kuva venyttämättä</translation>
    </message>
</context>
<context>
    <name>ZRWindowCaptureItem</name>
    <message>
        <source>computer_desktop</source>
        <translation>Työpöytä</translation>
    </message>
    <message>
        <source>extend_screen</source>
        <translation>Laajennettu näyttö</translation>
    </message>
</context>
<context>
    <name>NormalStreamControlPanel</name>
    <message>
        <source>computer_desktop</source>
        <translation>Työpöytä</translation>
    </message>
    <message>
        <source>window</source>
        <translation>Ikkunat</translation>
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
        <translation>Yhdistetty</translation>
    </message>
    <message>
        <source>mirror_title</source>
        <translation>Peilaa suurelle näytölle</translation>
    </message>
    <message>
        <source>mirror_content</source>
        <translation>Näytä työpöytä tai yksittäinen ikkuna</translation>
    </message>
    <message>
        <source>start</source>
        <translation>Aloita</translation>
    </message>
    <message>
        <source>reverse_sync_title</source>
        <translation>Näytä suuri näyttö tässä</translation>
    </message>
    <message>
        <source>reverse_sync_content</source>
        <translation>Katso ja ohjaa vastaanotinta tältä tietokoneelta</translation>
    </message>
    <message>
        <source>mirror_cancle</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>function_mirror</source>
        <translation>Aloita suoratoisto</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>applicationwindow_close_tip</source>
        <translation>Tämä ikkuna on suljettu. Valitse toinen.</translation>
    </message>
    <message>
        <source>applicationwindow_nosupport_tip</source>
        <translation>Tätä ikkunaa ei voi suoratoistaa. Valitse toinen.</translation>
    </message>
</context>
<context>
    <name>ZRStreamFloatWin</name>
    <message>
        <source>ZRStreamFloatWin</source>
        <translation>Keskeytä suoratoisto</translation>
    </message>
</context>
</TS>

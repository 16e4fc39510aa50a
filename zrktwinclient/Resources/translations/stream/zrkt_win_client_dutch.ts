<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>ApplicationWindow</name>
    <message>
        <source>window_casting_tip</source>
        <translation>Casten</translation>
    </message>
    <message>
        <source>label_casting_title</source>
        <translation>Casten</translation>
    </message>
    <message>
        <source>content_screening</source>
        <translation>Scherm wordt gecast</translation>
    </message>
    <message>
        <source>mirror_pause</source>
        <translation>Casten gepauzeerd</translation>
    </message>
    <message>
        <source>applicationwindow_full_screen</source>
        <translation>Volledig scherm</translation>
    </message>
    <message>
        <source>applicationwindow_split_screen</source>
        <translation>Gesplitst</translation>
    </message>
    <message>
        <source>applicationwindow_hover_pause</source>
        <translation>Pauzeren</translation>
    </message>
    <message>
        <source>applicationwindow_hover_resume</source>
        <translation>Hervatten</translation>
    </message>
    <message>
        <source>applicationwindow_hover_switchwindow</source>
        <translation>Wisselen</translation>
    </message>
    <message>
        <source>applicationwindow_touch</source>
        <translation>Aanraken</translation>
    </message>
    <message>
        <source>applicationwindow_more</source>
        <translation>Meer</translation>
    </message>
    <message>
        <source>applicationwindow_hover_close</source>
        <translation>Stoppen</translation>
    </message>
</context>
<context>
    <name>ZRMirrorToolbarMore</name>
    <message>
        <source>ZRMirrorToolbarMore</source>
        <translation>Castopties</translation>
    </message>
    <message>
        <source>applicationwindow_clarity</source>
        <translation>Beeldkwaliteit</translation>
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
        <translation>Vloeiend</translation>
    </message>
    <message>
        <source>applicationwindow_aspect_ratio</source>
        <translation>Beeldverhouding behouden</translation>
    </message>
    <message>
        <source>applicationwindow_aspect_ratio_tip</source>
        <translation>Het beeld tonen zonder het uit te rekken</translation>
    </message>
</context>
<context>
    <name>ZRWindowCaptureItem</name>
    <message>
        <source>computer_desktop</source>
        <translation>Bureaublad</translation>
    </message>
    <message>
        <source>extend_screen</source>
        <translation>Uitgebreid scherm</translation>
    </message>
</context>
<context>
    <name>NormalStreamControlPanel</name>
    <message>
        <source>computer_desktop</source>
        <translation>Bureaublad</translation>
    </message>
    <message>
        <source>window</source>
        <translation>Vensters</translation>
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
        <translation>Verbonden</translation>
    </message>
    <message>
        <source>mirror_title</source>
        <translation>Spiegelen naar het grote scherm</translation>
    </message>
    <message>
        <source>mirror_content</source>
        <translation>Toon uw bureaublad of één venster</translation>
    </message>
    <message>
        <source>start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>reverse_sync_title</source>
        <translation>Het grote scherm hier tonen</translation>
    </message>
    <message>
        <source>reverse_sync_content</source>
        <translation>De ontvanger op deze pc bekijken en bedienen</translation>
    </message>
    <message>
        <source>mirror_cancle</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>function_mirror</source>
        <translation>Casten starten</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>applicationwindow_close_tip</source>
        <translation>Dit venster is gesloten. Kies een ander venster.</translation>
    </message>
    <message>
        <source>applicationwindow_nosupport_tip</source>
        <translation>Dit venster kan niet worden gecast. Kies een ander venster.</translation>
    </message>
</context>
<context>
    <name>ZRStreamFloatWin</name>
    <message>
        <source>ZRStreamFloatWin</source>
        <translation>Casten pauzeren</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
<context>
    <name>DongleClient</name>
    <message>
        <source>connect_auto</source>
        <translation>Automatické připojování k obrazovce…</translation>
    </message>
    <message>
        <source>screen_ready</source>
        <translation>Připraveno k přenosu</translation>
    </message>
    <message>
        <source>screen_dongletips</source>
        <translation>Stiskněte tlačítko na klíči a zobrazte tento počítač na obrazovce; podržením spustíte přenos.</translation>
    </message>
    <message>
        <source>connect_failed</source>
        <translation>Připojení se nezdařilo</translation>
    </message>
    <message>
        <source>screen_matchdongle</source>
        <translation>Zapojte klíč do obrazovky a znovu jej spárujte, pak jej zapojte zpět do tohoto počítače.</translation>
    </message>
    <message>
        <source>connect_reconnecting</source>
        <translation>Znovu se připojuje…</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>connect_failed_5g_unsupported</source>
        <translation>Obrazovka používá síť Wi-Fi 5 GHz, kterou bezdrátový adaptér tohoto počítače nepodporuje.</translation>
    </message>
    <message>
        <source>connect_iperror</source>
        <translation>Tento počítač nemá platnou síťovou adresu</translation>
    </message>
    <message>
        <source>connect_setdhcp</source>
        <translation>Nastavte síťový adaptér na automatické získání adresy (DHCP) a zkuste to znovu.</translation>
    </message>
    <message>
        <source>connect_maxconnect_fail</source>
        <translation>K přijímači je již připojen maximální počet zařízení.</translation>
    </message>
</context>
<context>
    <name>ZRDongleStreamContolPanel</name>
    <message>
        <source>screen_sharing</source>
        <translation>Probíhá přenos</translation>
    </message>
    <message>
        <source>mirror_quality</source>
        <translation>Kvalita obrazu</translation>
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
        <source>mirror_touch</source>
        <translation>Ovládání dotykem</translation>
    </message>
    <message>
        <source>mirror_always_control</source>
        <translation>Je-li zapnuto, dotyky na obrazovce ovládají tento počítač.</translation>
    </message>
    <message>
        <source>screen_keepratio</source>
        <translation>Zachovat poměr stran</translation>
    </message>
    <message>
        <source>screen_notsupport</source>
        <translation>Některé obrazovky toto nastavení nepodporují.</translation>
    </message>
    <message>
        <source>dongle_expand_mode</source>
        <translation>Rozšířená plocha</translation>
    </message>
</context>
</TS>

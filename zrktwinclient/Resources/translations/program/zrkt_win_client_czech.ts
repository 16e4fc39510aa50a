<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
<context>
    <name>QObject</name>
    <message>
        <source>menu_quit</source>
        <translation>Ukončit %1</translation>
    </message>
</context>
<context>
    <name>ZRKTWinClient</name>
    <message>
        <source>connect_linked</source>
        <translation>Připojeno</translation>
    </message>
    <message>
        <source>connect_break</source>
        <translation>Odpojit</translation>
    </message>
    <message>
        <source>desktop_connecting</source>
        <translation>Připojování…</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>home_connet_tips</source>
        <translation>Zadejte kód připojení zobrazený na velké obrazovce</translation>
    </message>
    <message>
        <source>home_link_change_advance_tips</source>
        <translation>Použít 9místný kód</translation>
    </message>
    <message>
        <source>home_link_change_simple_tips</source>
        <translation>Použít 6místný kód</translation>
    </message>
    <message>
        <source>connect_tips</source>
        <translation>Zadejte kód a připojte se</translation>
    </message>
    <message>
        <source>connect_error</source>
        <translation>Připojení se nezdařilo. Zkontrolujte kód a síť a zkuste to znovu.</translation>
    </message>
    <message>
        <source>connect_breaked</source>
        <translation>Připojení bylo přerušeno.</translation>
    </message>
    <message>
        <source>connect_maxconnect_fail</source>
        <translation>K přijímači je již připojen maximální počet zařízení.</translation>
    </message>
    <message>
        <source>client_search_tip</source>
        <translation>Nebo vyberte přijímač nalezený v této síti</translation>
    </message>
    <message>
        <source>connect_nonetwork_title</source>
        <translation>Žádné připojení k síti</translation>
    </message>
    <message>
        <source>connect_auto_enter</source>
        <translation>Připojte tento počítač k síti; zadávání kódu se vrátí samo.</translation>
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
        <source>settings_change_name</source>
        <translation>Název tohoto počítače</translation>
    </message>
    <message>
        <source>common_save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>tips</source>
        <translation>Upozornění</translation>
    </message>
    <message>
        <source>settings_name_master_save_tips</source>
        <translation>Od příštího připojení budou přijímače zobrazovat tento počítač pod novým názvem.</translation>
    </message>
    <message>
        <source>notify_servicediscovery_title</source>
        <translation>Zadejte zjišťovací kód přijímače</translation>
    </message>
    <message>
        <source>confirm</source>
        <translation>Potvrdit</translation>
    </message>
    <message>
        <source>connect_reconnect</source>
        <translation>Připojit znovu?</translation>
    </message>
    <message>
        <source>reconnect_sure</source>
        <translation>Připojit znovu</translation>
    </message>
    <message>
        <source>reconnect_tips</source>
        <translation>Přijímač je opět dostupný. Chcete se znovu připojit?</translation>
    </message>
    <message>
        <source>notify_mirror_and_sync_tip</source>
        <translation>Zobrazit i obrazovku přijímače?</translation>
    </message>
    <message>
        <source>notify_mirror_and_sync_label</source>
        <translation>Vaše obrazovka se zrcadlí. Zobrazení obrazovky přijímače na tomto počítači zrcadlení nepřeruší.</translation>
    </message>
</context>
<context>
    <name>ZRMainMenu</name>
    <message>
        <source>settings</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>about</source>
        <translation>O aplikaci</translation>
    </message>
</context>
<context>
    <name>ZRNotifyMsgDialog</name>
    <message>
        <source>ZRNotifyMsgDialog</source>
        <translation>Výzva</translation>
    </message>
    <message>
        <source>connect_reconnect</source>
        <translation>Připojit znovu?</translation>
    </message>
    <message>
        <source>reconnect_tips</source>
        <translation>Přijímač je opět dostupný. Chcete se znovu připojit?</translation>
    </message>
    <message>
        <source>notify_servicediscovery_wrong_tip</source>
        <translation>Nesprávný kód, zkuste to znovu</translation>
    </message>
    <message>
        <source>settings_change_name_tips</source>
        <translation>Přijímače zobrazí tento název, když se k nim tento počítač připojí.</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>reconnect_sure</source>
        <translation>Připojit znovu</translation>
    </message>
    <message>
        <source>settings_name_character_limit</source>
        <translation>Nejvýše %1 znaků</translation>
    </message>
</context>
<context>
    <name>ZRServiceDiscoveryItem</name>
    <message>
        <source>ZRServiceDiscoveryItem</source>
        <translation>Přijímač</translation>
    </message>
    <message>
        <source>hostname</source>
        <translation>Název přijímače</translation>
    </message>
    <message>
        <source>last_link_time</source>
        <translation>Naposledy připojeno</translation>
    </message>
</context>
<context>
    <name>ZRSystemTray</name>
    <message>
        <source>show_application</source>
        <translation>Zobrazit okno</translation>
    </message>
    <message>
        <source>hide_application</source>
        <translation>Skrýt okno</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>QObject</name>
    <message>
        <source>menu_quit</source>
        <translation>%1 afsluiten</translation>
    </message>
</context>
<context>
    <name>ZRKTWinClient</name>
    <message>
        <source>connect_linked</source>
        <translation>Verbonden</translation>
    </message>
    <message>
        <source>connect_break</source>
        <translation>Verbinding verbreken</translation>
    </message>
    <message>
        <source>desktop_connecting</source>
        <translation>Verbinden…</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>home_connet_tips</source>
        <translation>Voer de verbindingscode in die op het grote scherm staat</translation>
    </message>
    <message>
        <source>home_link_change_advance_tips</source>
        <translation>Code van 9 tekens gebruiken</translation>
    </message>
    <message>
        <source>home_link_change_simple_tips</source>
        <translation>Code van 6 tekens gebruiken</translation>
    </message>
    <message>
        <source>connect_tips</source>
        <translation>Typ de code om te verbinden</translation>
    </message>
    <message>
        <source>connect_error</source>
        <translation>Verbinden mislukt. Controleer de code en het netwerk en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>connect_breaked</source>
        <translation>De verbinding is verbroken.</translation>
    </message>
    <message>
        <source>connect_maxconnect_fail</source>
        <translation>Op de ontvanger zijn al zoveel apparaten aangesloten als toegestaan.</translation>
    </message>
    <message>
        <source>client_search_tip</source>
        <translation>Of kies een ontvanger die op dit netwerk is gevonden</translation>
    </message>
    <message>
        <source>connect_nonetwork_title</source>
        <translation>Geen netwerkverbinding</translation>
    </message>
    <message>
        <source>connect_auto_enter</source>
        <translation>Verbind deze pc met een netwerk; het invoeren van de code komt vanzelf terug.</translation>
    </message>
    <message>
        <source>connect_iperror</source>
        <translation>Deze pc heeft geen geldig netwerkadres</translation>
    </message>
    <message>
        <source>connect_setdhcp</source>
        <translation>Stel de netwerkadapter in op automatisch een adres verkrijgen (DHCP) en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>settings_change_name</source>
        <translation>Naam van deze pc</translation>
    </message>
    <message>
        <source>common_save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>tips</source>
        <translation>Let op</translation>
    </message>
    <message>
        <source>settings_name_master_save_tips</source>
        <translation>Ontvangers tonen deze pc vanaf de volgende verbinding onder de nieuwe naam.</translation>
    </message>
    <message>
        <source>notify_servicediscovery_title</source>
        <translation>Voer de detectiecode van de ontvanger in</translation>
    </message>
    <message>
        <source>confirm</source>
        <translation>Bevestigen</translation>
    </message>
    <message>
        <source>connect_reconnect</source>
        <translation>Opnieuw verbinden?</translation>
    </message>
    <message>
        <source>reconnect_sure</source>
        <translation>Opnieuw verbinden</translation>
    </message>
    <message>
        <source>reconnect_tips</source>
        <translation>De ontvanger is weer bereikbaar. Wilt u opnieuw verbinden?</translation>
    </message>
    <message>
        <source>notify_mirror_and_sync_tip</source>
        <translation>Ook het scherm van de ontvanger tonen?</translation>
    </message>
    <message>
        <source>notify_mirror_and_sync_label</source>
        <translation>Uw scherm wordt gespiegeld. Het scherm van de ontvanger op deze pc tonen laat het spiegelen doorgaan.</translation>
    </message>
</context>
<context>
    <name>ZRMainMenu</name>
    <message>
        <source>settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>about</source>
        <translation>Over</translation>
    </message>
</context>
<context>
    <name>ZRNotifyMsgDialog</name>
    <message>
        <source>ZRNotifyMsgDialog</source>
        <translation>Melding</translation>
    </message>
    <message>
        <source>connect_reconnect</source>
        <translation>Opnieuw verbinden?</translation>
    </message>
    <message>
        <source>reconnect_tips</source>
        <translation>De ontvanger is weer bereikbaar. Wilt u opnieuw verbinden?</translation>
    </message>
    <message>
        <source>notify_servicediscovery_wrong_tip</source>
        <translation>Onjuiste code, probeer het opnieuw</translation>
    </message>
    <message>
        <source>settings_change_name_tips</source>
        <translation>Ontvangers tonen deze naam wanneer deze pc verbinding maakt.</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>reconnect_sure</source>
        <translation>Opnieuw verbinden</translation>
    </message>
    <message>
        <source>settings_name_character_limit</source>
        <translation>Maximaal %1 tekens</translation>
    </message>
</context>
<context>
    <name>ZRServiceDiscoveryItem</name>
    <message>
        <source>ZRServiceDiscoveryItem</source>
        <translation>Ontvanger</translation>
    </message>
    <message>
        <source>hostname</source>
        <translation>Naam van de ontvanger</translation>
    </message>
    <message>
        <source>last_link_time</source>
        <translation>Laatst verbonden</translation>
    </message>
</context>
<context>
    <name>ZRSystemTray</name>
    <message>
        <source>show_application</source>
        <translation>Venster tonen</translation>
    </message>
    <message>
        <source>hide_application</source>
        <translation>Venster verbergen</translation>
    </message>
</context>
</TS>

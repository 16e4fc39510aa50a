<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>ZRRevresePlayClient</name>
    <message>
        <source>app_name</source>
        <translation>QuorvelDorud</translation>
    </message>
    <message>
        <source>revrese_exit_tip</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>revrese_touch_toast</source>
        <translation>Le grand écran a activé le contrôle tactile</translation>
    </message>
    <message>
        <source>revrese_touch_toast_close</source>
        <translation>Le grand écran a désactivé le contrôle tactile</translation>
    </message>
    <message>
        <source>revreseplay_notouch_tip</source>
        <translation>Le tactile n'est pas pris en charge ici. Utilisez la souris pour piloter le grand écran.</translation>
    </message>
</context>
</TS>

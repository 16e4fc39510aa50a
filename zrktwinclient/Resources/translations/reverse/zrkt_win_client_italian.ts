<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>ZRRevresePlayClient</name>
    <message>
        <source>app_name</source>
        <translation>QuorvelDorud</translation>
    </message>
    <message>
        <source>revrese_exit_tip</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>revrese_touch_toast</source>
        <translation>Il grande schermo ha attivato il controllo touch</translation>
    </message>
    <message>
        <source>revrese_touch_toast_close</source>
        <translation>Il grande schermo ha disattivato il controllo touch</translation>
    </message>
    <message>
        <source>revreseplay_notouch_tip</source>
        <translation>Il tocco non è supportato qui. Usa il mouse per controllare il grande schermo.</translation>
    </message>
</context>
</TS>

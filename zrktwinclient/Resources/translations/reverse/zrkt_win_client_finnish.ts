<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi">
<context>
    <name>ZRRevresePlayClient</name>
    <message>
        <source>app_name</source>
        <translation>QuorvelDorud</translation>
    </message>
    <message>
        <source>revrese_exit_tip</source>
        <translation>Poistu</translation>
    </message>
    <message>
        <source>revrese_touch_toast</source>
        <translation>Suuri näyttö otti kosketusohjauksen käyttöön</translation>
    </message>
    <message>
        <source>revrese_touch_toast_close</source>
        <translation>Suuri näyttö poisti kosketusohjauksen käytöstä</translation>
    </message>
    <message>
        <source>revreseplay_notouch_tip</source>
        <translation>Kosketusta ei tueta tässä. Ohjaa suurta näyttöä hiirellä.</translation>
    </message>
</context>
</TS>

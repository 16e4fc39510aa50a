<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
<context>
    <name>MainWindow</name>
    <message>
        <source>cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>confirm</source>
        <translation>Potvrdit</translation>
    </message>
    <message>
        <source>settings_confirm</source>
        <translation>Rozumím</translation>
    </message>
    <message>
        <source>desktop_ok</source>
        <translation>Beru na vědomí</translation>
    </message>
    <message>
        <source>notify_mirror_and_sync_tip</source>
        <translation>Zobrazit také obrazovku přijímače?</translation>
    </message>
    <message>
        <source>notify_mirror_and_sync_label</source>
        <translation>Vaše obrazovka se právě zrcadlí. Zobrazení obrazovky přijímače na tomto počítači nechá zrcadlení zároveň běžet.</translation>
    </message>
    <message>
        <source>master_request_cancel</source>
        <translation>Zrušit žádost</translation>
    </message>
    <message>
        <source>master_request_wait</source>
        <translation>Čeká se na schválení</translation>
    </message>
    <message>
        <source>master_request_tips</source>
        <translation>Přijímač je v režimu moderátora. Vaše žádost byla odeslána; počkejte, až ji moderátor schválí.</translation>
    </message>
    <message>
        <source>master_request_refuse</source>
        <translation>Moderátor vaši žádost zamítl.</translation>
    </message>
    <message>
        <source>networkerror_apply_again</source>
        <translation>Přenos nelze spustit kvůli potížím se sítí. Zkuste to znovu.</translation>
    </message>
    <message>
        <source>loading...</source>
        <translation>Načítání…</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>app_name</source>
        <translation>QuorvelDorud</translation>
    </message>
</context>
<context>
    <name>ZRMainWindow</name>
    <message>
        <source>app_name</source>
        <translation>QuorvelDorud</translation>
    </message>
    <message>
        <source>connect_break</source>
        <translation>Odpojit</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>AppController</name>
    <message>
        <source>mirror_maxdevice</source>
        <translation>Приймач уже показує %1 екрани — більше одночасно він показати не може.</translation>
    </message>
    <message>
        <source>maxdevice_tip</source>
        <translation>Приймач уже показує максимум екранів. Спробуйте знову, коли одна з трансляцій завершиться.</translation>
    </message>
    <message>
        <source>race_screen</source>
        <translation>Великий екран зайняв інший пристрій, тому вашу трансляцію зупинено.</translation>
    </message>
    <message>
        <source>receivedatatimeout_tip</source>
        <translation>Зображення з приймача перестало надходити, тому його вікно закрито.</translation>
    </message>
</context>
<context>
    <name>ZRKTWinClient</name>
    <message>
        <source>stream_start_failed_tip</source>
        <translation>Не вдалося почати трансляцію. Перевірте, чи вибраний екран або вікно ще доступні, і спробуйте знову.</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>AppController</name>
    <message>
        <source>mirror_maxdevice</source>
        <translation>Приёмник уже показывает %1 экрана — больше одновременно он показать не может.</translation>
    </message>
    <message>
        <source>maxdevice_tip</source>
        <translation>Приёмник уже показывает максимум экранов. Повторите попытку, когда одна из трансляций завершится.</translation>
    </message>
    <message>
        <source>race_screen</source>
        <translation>Большой экран занят другим устройством, поэтому ваша трансляция остановлена.</translation>
    </message>
    <message>
        <source>receivedatatimeout_tip</source>
        <translation>Изображение с приёмника перестало поступать, поэтому его окно закрыто.</translation>
    </message>
</context>
<context>
    <name>ZRKTWinClient</name>
    <message>
        <source>stream_start_failed_tip</source>
        <translation>Не удалось начать трансляцию. Проверьте, что выбранный экран или окно ещё доступны, и повторите попытку.</translation>
    </message>
</context>
</TS>

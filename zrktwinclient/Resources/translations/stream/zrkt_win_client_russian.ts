<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>ApplicationWindow</name>
    <message>
        <source>window_casting_tip</source>
        <translation>Трансляция</translation>
    </message>
    <message>
        <source>label_casting_title</source>
        <translation>Трансляция</translation>
    </message>
    <message>
        <source>content_screening</source>
        <translation>Идёт трансляция экрана</translation>
    </message>
    <message>
        <source>mirror_pause</source>
        <translation>Трансляция приостановлена</translation>
    </message>
    <message>
        <source>applicationwindow_full_screen</source>
        <translation>Во весь экран</translation>
    </message>
    <message>
        <source>applicationwindow_split_screen</source>
        <translation>Разделить</translation>
    </message>
    <message>
        <source>applicationwindow_hover_pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>applicationwindow_hover_resume</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>applicationwindow_hover_switchwindow</source>
        <translation>Сменить</translation>
    </message>
    <message>
        <source>applicationwindow_touch</source>
        <translation>Касание</translation>
    </message>
    <message>
        <source>applicationwindow_more</source>
        <translation>Ещё</translation>
    </message>
    <message>
        <source>applicationwindow_hover_close</source>
        <translation>Стоп</translation>
    </message>
</context>
<context>
    <name>ZRMirrorToolbarMore</name>
    <message>
        <source>ZRMirrorToolbarMore</source>
        <translation>Параметры трансляции</translation>
    </message>
    <message>
        <source>applicationwindow_clarity</source>
        <translation>Чёткость</translation>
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
        <translation>Плавно</translation>
    </message>
    <message>
        <source>applicationwindow_aspect_ratio</source>
        <translation>Сохранять пропорции</translation>
    </message>
    <message>
        <source>applicationwindow_aspect_ratio_tip</source>
        <translation>Показывать изображение без растяжения</translation>
    </message>
</context>
<context>
    <name>ZRWindowCaptureItem</name>
    <message>
        <source>computer_desktop</source>
        <translation>Рабочий стол</translation>
    </message>
    <message>
        <source>extend_screen</source>
        <translation>Расширенный экран</translation>
    </message>
</context>
<context>
    <name>NormalStreamControlPanel</name>
    <message>
        <source>computer_desktop</source>
        <translation>Рабочий стол</translation>
    </message>
    <message>
        <source>window</source>
        <translation>Окна</translation>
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
        <translation>Подключено</translation>
    </message>
    <message>
        <source>mirror_title</source>
        <translation>Дублировать на большой экран</translation>
    </message>
    <message>
        <source>mirror_content</source>
        <translation>Покажите рабочий стол или одно окно</translation>
    </message>
    <message>
        <source>start</source>
        <translation>Начать</translation>
    </message>
    <message>
        <source>reverse_sync_title</source>
        <translation>Показать большой экран здесь</translation>
    </message>
    <message>
        <source>reverse_sync_content</source>
        <translation>Просмотр и управление приёмником с этого ПК</translation>
    </message>
    <message>
        <source>mirror_cancle</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>function_mirror</source>
        <translation>Начать трансляцию</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>applicationwindow_close_tip</source>
        <translation>Это окно закрыто. Выберите другое.</translation>
    </message>
    <message>
        <source>applicationwindow_nosupport_tip</source>
        <translation>Это окно нельзя транслировать. Выберите другое.</translation>
    </message>
</context>
<context>
    <name>ZRStreamFloatWin</name>
    <message>
        <source>ZRStreamFloatWin</source>
        <translation>Приостановить трансляцию</translation>
    </message>
</context>
</TS>

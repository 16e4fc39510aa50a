<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>ApplicationWindow</name>
    <message>
        <source>window_casting_tip</source>
        <translation>Трансляція</translation>
    </message>
    <message>
        <source>label_casting_title</source>
        <translation>Трансляція</translation>
    </message>
    <message>
        <source>content_screening</source>
        <translation>Триває трансляція екрана</translation>
    </message>
    <message>
        <source>mirror_pause</source>
        <translation>Трансляцію призупинено</translation>
    </message>
    <message>
        <source>applicationwindow_full_screen</source>
        <translation>На весь екран</translation>
    </message>
    <message>
        <source>applicationwindow_split_screen</source>
        <translation>Розділити</translation>
    </message>
    <message>
        <source>applicationwindow_hover_pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>applicationwindow_hover_resume</source>
        <translation>Продовжити</translation>
    </message>
    <message>
        <source>applicationwindow_hover_switchwindow</source>
        <translation>Змінити</translation>
    </message>
    <message>
        <source>applicationwindow_touch</source>
        <translation>Дотик</translation>
    </message>
    <message>
        <source>applicationwindow_more</source>
        <translation>Більше</translation>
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
        <translation>Параметри трансляції</translation>
    </message>
    <message>
        <source>applicationwindow_clarity</source>
        <translation>Чіткість</translation>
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
        <translation>Зберігати пропорції</translation>
    </message>
    <message>
        <source>applicationwindow_aspect_ratio_tip</source>
        <translation>Показувати зображення без розтягування</translation>
    </message>
</context>
<context>
    <name>ZRWindowCaptureItem</name>
    <message>
        <source>computer_desktop</source>
        <translation>Робочий стіл</translation>
    </message>
    <message>
        <source>extend_screen</source>
        <translation>Розширений екран</translation>
    </message>
</context>
<context>
    <name>NormalStreamControlPanel</name>
    <message>
        <source>computer_desktop</source>
        <translation>Робочий стіл</translation>
    </message>
    <message>
        <source>window</source>
        <translation>Вікна</translation>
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
        <translation>Під'єднано</translation>
    </message>
    <message>
        <source>mirror_title</source>
        <translation>Дублювати на великий екран</translation>
    </message>
    <message>
        <source>mirror_content</source>
        <translation>Покажіть робочий стіл або одне вікно</translation>
    </message>
    <message>
        <source>start</source>
        <translation>Почати</translation>
    </message>
    <message>
        <source>reverse_sync_title</source>
        <translation>Показати великий екран тут</translation>
    </message>
    <message>
        <source>reverse_sync_content</source>
        <translation>Перегляд і керування приймачем з цього ПК</translation>
    </message>
    <message>
        <source>mirror_cancle</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>function_mirror</source>
        <translation>Почати трансляцію</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>applicationwindow_close_tip</source>
        <translation>Це вікно закрито. Виберіть інше.</translation>
    </message>
    <message>
        <source>applicationwindow_nosupport_tip</source>
        <translation>Це вікно не можна транслювати. Виберіть інше.</translation>
    </message>
</context>
<context>
    <name>ZRStreamFloatWin</name>
    <message>
        <source>ZRStreamFloatWin</source>
        <translation>Призупинити трансляцію</translation>
    </message>
</context>
</TS>

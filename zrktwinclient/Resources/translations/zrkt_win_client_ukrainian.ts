<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>MainWindow</name>
    <message>
        <source>cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>confirm</source>
        <translation>Підтвердити</translation>
    </message>
    <message>
        <source>settings_confirm</source>
        <translation>Добре</translation>
    </message>
    <message>
        <source>desktop_ok</source>
        <translation>Зрозуміло</translation>
    </message>
    <message>
        <source>notify_mirror_and_sync_tip</source>
        <translation>Показати також екран приймача?</translation>
    </message>
    <message>
        <source>notify_mirror_and_sync_label</source>
        <translation>Ваш екран транслюється. Якщо показати екран приймача на цьому ПК, трансляція триватиме одночасно.</translation>
    </message>
    <message>
        <source>master_request_cancel</source>
        <translation>Скасувати запит</translation>
    </message>
    <message>
        <source>master_request_wait</source>
        <translation>Очікування схвалення</translation>
    </message>
    <message>
        <source>master_request_tips</source>
        <translation>Приймач у режимі ведучого. Ваш запит надіслано; зачекайте, доки ведучий його схвалить.</translation>
    </message>
    <message>
        <source>master_request_refuse</source>
        <translation>Ведучий відхилив ваш запит.</translation>
    </message>
    <message>
        <source>networkerror_apply_again</source>
        <translation>Не вдалося почати трансляцію через проблему з мережею. Спробуйте ще раз.</translation>
    </message>
    <message>
        <source>loading...</source>
        <translation>Завантаження…</translation>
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
        <translation>Від'єднатися</translation>
    </message>
</context>
</TS>

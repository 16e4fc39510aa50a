<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>ZRCheckUpdateDialog</name>
    <message>
        <source>about_updates_not_checked</source>
        <translation>更新サーバーが設定されていないため、更新は確認されません</translation>
    </message>
</context>
</TS>

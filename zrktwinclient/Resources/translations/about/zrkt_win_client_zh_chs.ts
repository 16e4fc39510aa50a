<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>ZRCheckUpdateDialog</name>
    <message>
        <source>about_updates_not_checked</source>
        <translation>未设置更新服务器，不检查更新</translation>
    </message>
</context>
</TS>

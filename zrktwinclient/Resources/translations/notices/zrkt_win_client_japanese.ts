<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>AppController</name>
    <message>
        <source>mirror_maxdevice</source>
        <translation>受信機はすでに %1 台の画面を表示しています。同時に表示できるのはここまでです。</translation>
    </message>
    <message>
        <source>maxdevice_tip</source>
        <translation>受信機は表示できる最大数の画面をすでに表示しています。いずれかが終了してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>race_screen</source>
        <translation>別のデバイスが大画面を使い始めたため、キャストが停止しました。</translation>
    </message>
    <message>
        <source>receivedatatimeout_tip</source>
        <translation>受信機からの画面が届かなくなったため、表示を閉じました。</translation>
    </message>
</context>
<context>
    <name>ZRKTWinClient</name>
    <message>
        <source>stream_start_failed_tip</source>
        <translation>キャストを開始できませんでした。選択した画面またはウィンドウがまだあることを確認して、もう一度お試しください。</translation>
    </message>
</context>
</TS>

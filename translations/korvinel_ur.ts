<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ur">
<context>
    <name>Alert</name>
    <message>
        <source>Bead click</source>
        <translatorcomment>ڈیسک ٹاپ کی آوازوں کی ترتیبات میں اس آواز کا نام: گنتارے کا ایک منکا سرکانے کی آواز</translatorcomment>
        <translation>منکا سرکانے کی آواز</translation>
    </message>
</context>
<context>
    <name>BoardSurface</name>
    <message>
        <source>Rod %1</source>
        <translatorcomment>ہر سلاخ کے نیچے ہندسے والے لیبل کا نام، جسے اسکرین ریڈر پڑھتا ہے؛ %1 دائیں سے سلاخ کا نمبر (سلاخ 1 اکائی ہے)</translatorcomment>
        <translation>سلاخ %1</translation>
    </message>
    <message>
        <source>The value of rod %1, counting from the right</source>
        <translatorcomment>ہندسے والے لیبل کی وضاحت، جسے اسکرین ریڈر پڑھتا ہے</translatorcomment>
        <translation>دائیں سے سلاخ %1 کی قدر</translation>
    </message>
    <message>
        <source>Counting frame</source>
        <translatorcomment>اس جگہ کا نام جہاں گنتارا بنا ہے، جسے اسکرین ریڈر پڑھتا ہے</translatorcomment>
        <translation>گنتارا</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>&amp;Hide Answers</source>
        <translatorcomment>کنارے کا بٹن: سلاخوں کے نیچے کے ہندسے چھپاتا ہے تاکہ بچہ صرف منکوں سے عدد پڑھنا سیکھے۔ بٹن میں دو چھوٹی سطریں آتی ہیں</translatorcomment>
        <translation>جواب
&amp;چھپائیں</translation>
    </message>
    <message>
        <source>&amp;View Answers</source>
        <translatorcomment>کنارے کا بٹن: سلاخوں کے نیچے کے ہندسے پھر سے دکھاتا ہے</translatorcomment>
        <translation>جواب
&amp;دکھائیں</translation>
    </message>
    <message>
        <source>Hexa&amp;Decimal</source>
        <translatorcomment>کنارے کا بٹن: سلاخوں اور مجموعے کو اساس 16 (ہیکسا ڈیسیمل) میں دکھاتا ہے</translatorcomment>
        <translation>اسا&amp;س 16</translation>
    </message>
    <message>
        <source>&amp;Base 10</source>
        <translatorcomment>کنارے کا بٹن جو اساس 16 میں نظر آتا ہے: اساس 10 پر واپس لاتا ہے</translatorcomment>
        <translation>&amp;اساس 10</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translatorcomment>چھوٹا بٹن: سب منکے اپنی جگہ پر، نیا گنتارا۔ اس میں ایک چھوٹا لفظ آتا ہے</translatorcomment>
        <translation>&amp;نیا</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translatorcomment>چھوٹا بٹن: خدا حافظ کہہ کر پروگرام بند کرتا ہے۔ اس میں ایک چھوٹا لفظ آتا ہے</translatorcomment>
        <translation>&amp;بند</translation>
    </message>
    <message>
        <source>Base 10</source>
        <translatorcomment>عدد والے خانے کے اوپر چھوٹی تحریر: ابھی عشری نظام (اساس 10) ہے۔ جگہ تنگ ہے، اس لیے مختصر لفظ «عشری»</translatorcomment>
        <translation>عشری</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translatorcomment>عدد والے خانے کے اوپر چھوٹی تحریر: ابھی اساس 16 ہے</translatorcomment>
        <translation>اساس 16</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translatorcomment>مینو بار کا واحد مینو۔ رسائی کی کلید لفظ کا ایک اردو حرف ہے، جیسے عربی میں؛ اسے اردو کی بورڈ پر Alt کے ساتھ دبایا جاتا ہے</translatorcomment>
        <translation>&amp;فائل</translation>
    </message>
    <message>
        <source>New</source>
        <translatorcomment>«فائل» مینو کا آئٹم: نیا، خالی گنتارا کھولتا ہے (F1)</translatorcomment>
        <translation>نیا</translation>
    </message>
    <message>
        <source>Exit</source>
        <translatorcomment>«فائل» مینو کا آئٹم: خدا حافظ کہہ کر پروگرام بند کرتا ہے (F2)</translatorcomment>
        <translation>بند کریں</translation>
    </message>
    <message>
        <source>Rod %1 upper beads</source>
        <translatorcomment>ہر سلاخ کے اوپر چھوٹے بٹن کا نام، جسے اسکرین ریڈر پڑھتا ہے؛ ہر اوپر والے منکے کی قدر 5 ہے</translatorcomment>
        <translation>سلاخ %1 کے اوپر والے منکے</translation>
    </message>
    <message>
        <source>Rod %1 lower beads</source>
        <translatorcomment>ہر سلاخ کے نیچے چھوٹے بٹن کا نام، جسے اسکرین ریڈر پڑھتا ہے؛ ہر نیچے والے منکے کی قدر 1 ہے</translatorcomment>
        <translation>سلاخ %1 کے نیچے والے منکے</translation>
    </message>
    <message>
        <source>Total</source>
        <translatorcomment>نیچے دائیں عدد والے خانے کا نام، جسے اسکرین ریڈر پڑھتا ہے؛ اس میں تمام سلاخوں کا مجموعہ ہے</translatorcomment>
        <translation>مجموعہ</translation>
    </message>
    <message>
        <source>The sum of all rods. Type a decimal number and press HexaDecimal to see it in hexadecimal</source>
        <translatorcomment>عدد والے خانے کی وضاحت؛ ”اساس 16“ وہی ہے جو اس بٹن پر لکھا ہے</translatorcomment>
        <translation>تمام سلاخوں کا مجموعہ۔ اساس 10 کا کوئی عدد لکھیں اور ”اساس 16“ دبائیں تو وہ اساس 16 میں نظر آئے گا</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>OK</source>
        <translatorcomment>براؤزر والے صفحے پر الوداع کے ڈبے کا واحد بٹن</translatorcomment>
        <translation>ٹھیک ہے</translation>
    </message>
    <message>
        <source>Korvinel has ended.</source>
        <translatorcomment>الوداع کے بعد براؤزر والے صفحے پر نظر آتا ہے</translatorcomment>
        <translation>Korvinel بند ہو گیا ہے۔</translation>
    </message>
    <message>
        <source>Start again</source>
        <translatorcomment>الوداع کے بعد براؤزر والے صفحے کا بٹن: نیا گنتارا کھولتا ہے</translatorcomment>
        <translation>دوبارہ شروع کریں</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>&quot;RTL&quot; for a language written from right to left (Arabic), &quot;LTR&quot; for every other language</extracomment>
        <translatorcomment>اردو دائیں سے بائیں لکھی جاتی ہے: مینو، الوداع کا ڈبہ اور تحریریں اسی سمت میں چلتی ہیں، مگر گنتارا اور ہندسے الٹے نہیں ہوتے</translatorcomment>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>Shell</name>
    <message>
        <source>Good Bye!</source>
        <translatorcomment>پروگرام بند ہونے سے پہلے الوداع کے الفاظ</translatorcomment>
        <translation>خدا حافظ!</translation>
    </message>
</context>
<context>
    <name>SpokenFeedback</name>
    <message numerus="yes">
        <source>%n of 2 upper beads at the beam</source>
        <comment>a bead button&apos;s deck, as the eye sees it</comment>
        <translatorcomment>اسکرین ریڈر پڑھتا ہے: اس سلاخ کے دو اوپر والے منکوں میں سے کتنے درمیانی پٹی پر ہیں۔ اعداد 0-9 کے ہندسوں میں ہی رہتے ہیں</translatorcomment>
        <translation>
            <numerusform>اوپر والے 2 منکوں میں سے %n پٹی پر</numerusform>
            <numerusform>اوپر والے 2 منکوں میں سے %n پٹی پر</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of 5 lower beads at the beam</source>
        <comment>a bead button&apos;s deck, as the eye sees it</comment>
        <translatorcomment>اسکرین ریڈر پڑھتا ہے: اس سلاخ کے پانچ نیچے والے منکوں میں سے کتنے درمیانی پٹی پر ہیں</translatorcomment>
        <translation>
            <numerusform>نیچے والے 5 منکوں میں سے %n پٹی پر</numerusform>
            <numerusform>نیچے والے 5 منکوں میں سے %n پٹی پر</numerusform>
        </translation>
    </message>
    <message>
        <source>Moves one bead worth %1 on rod %2 from the right: towards the beam, then back</source>
        <translatorcomment>منکے والے بٹن کا اشارہ (ماؤس رکھنے پر نظر آتا ہے)؛ %1 کی قدر 5 یا 1، %2 سلاخ کا نمبر</translatorcomment>
        <translation>دائیں سے سلاخ %2 پر %1 قدر کا ایک منکا سرکاتا ہے: پٹی کی طرف، پھر واپس</translation>
    </message>
    <message>
        <source>%1, rod %2: %3</source>
        <comment>a bead press: the deck as the eye sees it, the rod, its label</comment>
        <translatorcomment>منکے والا بٹن دبانے کے بعد کا جملہ: %1 «پٹی پر کتنے منکے» والا جملہ، %2 سلاخ کا نمبر، %3 سلاخ کے نیچے کا ہندسہ</translatorcomment>
        <translation>%1، سلاخ %2: %3</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a bead press that ended hexadecimal mode: what it says, then the mode it is in now</comment>
        <translatorcomment>اساس 16 میں منکے والا بٹن دبانا: %1 وہی جملہ، %2 «عشری»</translatorcomment>
        <translation>%1، %2</translation>
    </message>
    <message>
        <source>Answers shown</source>
        <translatorcomment>«جواب دکھائیں» دبانے کے بعد پڑھا جاتا ہے</translatorcomment>
        <translation>جواب دکھائے جا رہے ہیں</translation>
    </message>
    <message>
        <source>Answers hidden</source>
        <translatorcomment>«جواب چھپائیں» دبانے کے بعد پڑھا جاتا ہے</translatorcomment>
        <translation>جواب چھپے ہوئے ہیں</translation>
    </message>
    <message>
        <source>%1, total %2</source>
        <comment>a mode switch: the mode, then the number in the box</comment>
        <translatorcomment>اساس بدلنے کے بعد پڑھا جاتا ہے: %1 «عشری» یا «اساس 16»، %2 خانے کا عدد</translatorcomment>
        <translation>%1، مجموعہ %2</translation>
    </message>
</context>
</TS>
